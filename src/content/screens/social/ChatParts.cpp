/*
 * Builds the chat's message list with its entry field, the menu that belongs to a sender's name,
 * and the ban dialog. AddChatBody stores the list's content node and BuildMessageRow in the panel,
 * so rows are made later, when messages need them. AddChatDialogs works under a parent of its own,
 * which lets the menu and the ban dialog cover more than the chat. Components are created before
 * the buttons that report to them.
 */
#include "content/screens/common/Localized.h"
#include "content/screens/common/ScreenParts.h"
#include "content/screens/common/Translated.h"
#include "content/screens/social/SocialParts.h"
#include "ui/lobby/social/ChatView.h"

namespace qv::content {
namespace {

// One choice in the ban dialog: hours is handed to Ban, name becomes the name of the button's
// object, and caption is the key of its text. A new line in the table below adds a button; a week
// is 24 * 7 = 168 hours.
struct BanTerm {
    int hours;
    const char* name;
    const char* caption;
};

constexpr BanTerm kBanTerms[] = {
    {1, "1 hour", "SOCIAL.BAN_HOUR"}, {24, "1 day", "SOCIAL.BAN_DAY"}, {24 * 7, "1 week", "SOCIAL.BAN_WEEK"}};

/// Name, message and time have a column each, so that no message can pass for another sender's line.
void BuildMessageRow(SceneObject& root) {
    // In a row 640 wide the sender takes 0 to 164 and the message 168 to 560, which leaves 80 for
    // the time. The message's margins are derived from these two widths, so the columns stay apart
    // when a width changes.
    constexpr float kNameWidth = 164;
    constexpr float kTimeWidth = 72;
    const auto row = UiNode::Becoming(root).Card({}, theme::kCard, 10).Size(640, theme::kTouchSize);
    auto& view = row.Add<MessageView>();
    view.m_bg = row;

    const auto sender = row.Button("Sender", {}, Look::Bare).At(Anchor::TopLeft, {}, {kNameWidth, theme::kTouchSize});
    view.m_buttonCkickToName = sender;
    view.m_name = sender.Text("Name", {}, TextStyle::Strong).FontSize(20).Tint(theme::kFriend).Fill({14, 0, 4, 0});
    view.m_message =
        row.Text("Message", {}).Top(28, {kNameWidth + 4, MessageView::kPadding / 2, kTimeWidth + 8, 0}).AutoHeight();

    // Lies just below the row's initial height of kTouchSize, so a row that shows its link has to
    // be made taller.
    const auto link = row.Button("Link", {}, Look::Bare).Top(theme::kTouchSize, {kNameWidth + 4, 0, kTimeWidth + 8, 0});
    link.Icon("Icon", Glyph::Globe, 22).At(Anchor::Left).Tint(theme::kAccent);
    link.Text("Address", {}).Fill({30, 0, 0, 0}).Tint(theme::kAccent);
    view.m_linkButton = link.Hidden();

    view.m_time = row.Text("Time", {}, TextStyle::Caption)
                      .FontSize(16)
                      .At(Anchor::TopRight, {10, 5}, {kTimeWidth - 10, 22})
                      .Align(Anchor::Right);
    const auto account = row.Text("Account", {}, TextStyle::Caption).At(Anchor::TopRight, {10, 26}, {kTimeWidth, 17});
    view.m_level = account.FontSize(13).Tint(theme::kMutedText.WithAlpha(0.6f)).Align(Anchor::Right);
    account->SetFit(Label::Fit::Shrink, 10);
}

Ui<> AddNameMenu(const UiNode& parent, ChatView& chat) {
    // The menu's root is a button as large as its parent, so a press beside the box closes the
    // menu. Without a transition the scrim keeps its tint while it is pointed at or pressed.
    const auto scrim = parent.Button("NameMenu", {}, Look::Bare).Fill().Tint(theme::kScrim);
    scrim->transition = Control::Transition::None;
    scrim.OnClick(&chat, &ChatView::OnPressExitFromMenu);

    const auto box = scrim.Column("Box", 10).Size(420, 0).Padding(20).FitContent();
    // Floating takes the face out of the column's flow, so it fills the box behind the entries
    // instead of becoming one of them.
    box.Card("Face", theme::kDialog, 20).Fill().Floating();
    const auto head = box.Group("Head").Height(60);
    AddPortrait(head, 48).At(Anchor::Left);
    chat.m_menuUserName = head.Text("UserName", {}, TextStyle::Heading).Fill({62, 0, 56, 0});
    head.IconButton("Close", Glyph::Close, Look::Bare).At(Anchor::Right).OnClick(&chat, &ChatView::OnPressExitFromMenu);

    Translated(box.Button("Reply", Glyph::Chat, "SOCIAL.REPLY")).OnClick(&chat, &ChatView::OnPressTurnTo);
    Localized(box.Button("AddFriend", Glyph::AddFriend, "BUTTON.ADD_TO_FRIEND"))
        .OnClick(&chat, &ChatView::OnPressInviteToFriend);
    Translated(box.Button("InviteToClan", Glyph::Clan, "SOCIAL.INVITE_TO_CLAN"))
        .OnClick(&chat, &ChatView::OnPressInviteToClan);
    chat.m_menuBan =
        Translated(box.Button("Ban", Glyph::Lock, "SOCIAL.BAN", Look::Danger)).OnClick(&chat, &ChatView::OnPressBan);
    return scrim.Hidden();
}

ChatBanHammerDlg& AddBanDialog(const UiNode& parent) {
    const UiDialog dialog = parent.Dialog("BanDialog", "SOCIAL.CHAT_BAN", {760, 420});
    Translated(dialog.title);
    auto& ban = FadingIn(dialog.root).Hidden().Add<ChatBanHammerDlg>();
    dialog.close.OnClick(&ban, &ChatBanHammerDlg::Exit);

    AddPortrait(dialog.body, 56, theme::kDanger).At(Anchor::TopLeft, {0, 4});
    ban.m_userName = dialog.body.Text("UserName", {}, TextStyle::Heading).Top(56, {70, 4, 0, 0});
    const auto quote = dialog.body.Card("Quote", theme::kWell).Fill({0, 76, 0, 4});
    ban.m_quote = quote.Text("Text", {}).Fill({16, 12}).Wrapped().Align(Anchor::TopLeft);

    // Side by side, so that a double press on the first cannot land on a term.
    const Ui<> bar = dialog.buttons.Group("Bar").Height(64).Flex();
    Translated(bar.Button("Arm", Glyph::Lock, "SOCIAL.BAN", Look::Danger))
        .Left(220)
        .OnClick(&ban, &ChatBanHammerDlg::OnActivateBanHammer);
    const auto terms = bar.Row("Terms").Fill({220 + 2 * theme::kGap, 0, 0, 0});
    // Here ban refers to the component and not to a local, so the callback may hold it by
    // reference after this function returns; hours is copied. The button for one week calls
    // Ban(168).
    for (const BanTerm& term : kBanTerms)
        Translated(terms.Button(term.name, term.caption, Look::Primary))
            .Height(64)
            .Flex()
            .OnClick(&ban, [&ban, hours = term.hours] { ban.Ban(hours); });
    ban.m_buttons = terms;
    return ban;
}

} // namespace

void AddChatBody(const UiNode& area, ChatPanel& chat) {
    // The field is on top: next to the newest message, and clear of an on-screen keyboard.
    const auto entry = area.Row("Entry").Top(theme::kControlHeight);
    chat.m_input = Localized(entry.Field<Chat::Input>("Input", "SOCIAL.CHAT_INPUT_MSG")).Flex();
    entry.IconButton("Send", Glyph::Send, Look::Primary).Width(88).OnClick(&chat, &ChatPanel::OnSubmitMessage);

    const auto list = area.List("Messages", 4).Fill({0, theme::kControlHeight + theme::kGap, -10, 0});
    chat.m_messagesList = list.Inside();
    chat.m_scrollbar = list;
    chat.m_messagePref = {"MessageRow", BuildMessageRow};
    chat.m_firstMessageBg = theme::kCard.WithAlpha(0.55f);
    chat.m_secondMessageBg = theme::kCard.WithAlpha(0.25f);
}

void AddChatDialogs(const UiNode& parent, ChatView& chat) {
    chat.m_menu = AddNameMenu(parent, chat);
    // Added after the name menu, so the ban dialog lies over it.
    chat.m_banHammerDlg = AddBanDialog(parent);
}

} // namespace qv::content
