#pragma once

#include "content/ui/Ui.h"

namespace qv {
class ChatPanel;
class ChatView;
class SelectCharacterScreen;
} // namespace qv

// The pieces of the social screens. Pages and dialogs are returned hidden.
namespace qv::content {

/// Fills `area` with a chat's input field, send button and rows.
void AddChatBody(const UiNode& area, ChatPanel& chat);
/// The menu on a sender's name, and the ban dialog behind it.
void AddChatDialogs(const UiNode& parent, ChatView& chat);

/// Channels and friends beside the chat. Its back button closes it, and may be bound to more.
UiPage AddSocialPage(const UiNode& parent);
Ui<> AddFriendSearch(const UiNode& parent);
void AddRequestPopUps(const UiNode& parent);
Ui<> AddGroupPanel(const UiNode& parent);

Ui<> AddClansPage(const UiNode& parent);
Ui<> AddTopPlayersDialog(const UiNode& parent);
Ui<> AddProfileDialog(const UiNode& parent, SelectCharacterScreen& screen);

/// A tile with a person on it.
inline Ui<Image> AddPortrait(const UiNode& parent, float size, Color color = theme::kBlue) {
    const auto portrait = parent.Card("Portrait", color, size / 5).Size(size, size);
    portrait.Icon("Icon", Glyph::Person, size * 0.66f);
    return portrait;
}

} // namespace qv::content
