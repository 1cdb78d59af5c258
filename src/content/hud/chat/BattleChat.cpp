/*
 * Adds the chat window, the temporary message pop-ups and the emoji panel to the display and
 * connects each to its component. InGameChat sits with the pop-ups, outside the window, so hiding
 * the window does not switch it off. The chat window and the emoji panel share one corner, and
 * both start hidden.
 */
#include "content/hud/chat/BattleChat.h"

#include "content/hud/HudPlaces.h"
#include "content/models/Emoji.h"
#include "content/screens/social/SocialParts.h"
#include "ui/battle/chat/EmojiDlg.h"
#include "ui/battle/chat/InGameChat.h"

namespace qv::content {
namespace {

/// Just below the row of buttons.
const vec2 kWindowCorner{16, 84};

void AddEmojiPanel(const HudPlaces& places) {
    constexpr int kColumns = 4;
    constexpr float kCell = 68;
    constexpr float kPadding = 8;
    const std::vector<std::string_view> tags = EmojiTags();
    // Rounds the rows up so that a partly filled one gets its full height: 9 tags give (9 + 3) / 4
    // = 3 rows and a panel of 4 * 68 + 16 = 288 by 3 * 68 + 16 = 220.
    const vec2 cells(kColumns, (int(tags.size()) + kColumns - 1) / kColumns);
    const auto panel = places.windows.Panel("Emojis").At(Anchor::TopLeft, kWindowCorner, cells * kCell + 2 * kPadding);
    const auto grid = panel.Hidden().Grid("Grid", vec2(kCell), kColumns, 0).Fill(kPadding);
    for (const std::string_view tag : tags) {
        const auto choice = grid.Button(std::string(tag), {}, Look::Bare);
        auto& item = choice.Add<EmojiItemView>();
        item.m_name = tag;
        item.m_emoji = choice.Icon("Picture", EmojiSprite(tag), 56);
    }

    const auto button = places.buttons.IconButton("Emoji", Glyph::Smile, Look::Glass);
    auto& emoji = button.Add<EmojiDlg>();
    button.OnClick(&emoji, &EmojiDlg::OnPressOpenDlg);
    emoji.m_dialogView = panel;
    emoji.m_btnImage = button.Inside();
    emoji.m_openBtnColor = theme::kAccent;
    emoji.m_closeBtnColor = kWhite;
    emoji.m_lockBtnColor = kWhite.WithAlpha(0.3f);
}

void BuildPopUp(SceneObject& root) {
    const auto row = UiNode::Becoming(root).Card({}, theme::kPanel.WithAlpha(0.7f), 10).Size(400, 39);
    auto& view = row.Add<InGameMessageView>();
    view.m_bg = row;
    // The name ends at 10 + 108 = 118, so the message, which starts at 122, keeps a gap of 4.
    view.m_name = row.Text("Name", {}, TextStyle::Strong).FontSize(18).Left(108, {10, 0}).Tint(theme::kFriend);
    view.m_message = row.Text("Message", {}).FontSize(18).Fill({122, 1, 8, 1}).Wrapped();
}

void AddChatWindow(const UiNode& parent, InGameChat& chat) {
    // Small enough to leave the reticle and the left thumb's controls free.
    const auto window = parent.Panel("ChatWindow").At(Anchor::TopLeft, kWindowCorner, {590, 272}).Hidden();
    chat.m_chat = window;
    chat.m_chatView = window.Add<InGameChatView>();
    AddChatBody(window.Group("Body").Fill(12), *chat.m_chatView);
}

} // namespace

void AddBattleChat(const HudPlaces& places) {
    auto& chat = places.popUps.Add<InGameChat>();
    const auto popUps = places.popUps.Column("ChatPopUps", 4);
    // One column fills both fields, so a pop-up added to the content is stacked by the column
    // itself.
    chat.m_tempMessagesGO = chat.m_tempMessagesContent = popUps;
    chat.m_tempMessagePrefab = {"ChatPopUp", BuildPopUp};
    AddChatWindow(places.windows, chat);
    AddEmojiPanel(places);
    // Added after the emoji button, which therefore comes first in the row.
    chat.m_chatButton = places.buttons.IconButton("Chat", Glyph::Chat, Look::Glass)
                            .OnClick(&chat, &InGameChat::OnChatButtonClick)
                            .Hidden();
}

} // namespace qv::content
