/*
 * Builds the social page, with channels and friends on the left and the open conversation on the
 * right. The parts meet in one ChatView: the channel entries and the friend list hold it, and the
 * header and the message area fill its fields. That is why AddSocialPage creates it before the
 * side column, and the friend list before the header, whose buttons call both. While the
 * conversation is switched off, a hint takes its place.
 */
#include "content/screens/common/Localized.h"
#include "content/screens/common/Translated.h"
#include "content/screens/social/SocialParts.h"
#include "ui/lobby/social/FriendList.h"

namespace qv::content {
namespace {

constexpr float kSideWidth = 360;
constexpr float kEntryHeight = 60;
constexpr float kPanelPadding = 16;

/// The highlight of the entry whose chat is open, and the arrow of all others.
template <class Entry>
void AddSelectionMarks(const UiNode& button, Entry& entry) {
    // Serves channel entries and friend rows alike; an entry type just needs the fields m_active
    // and m_noactive. It is called before the icon and the name are added, so that the highlight
    // lies behind them.
    const auto chosen = button.Card("Chosen", theme::kSlate).Hidden();
    chosen.Shape("Rim", theme::RoundedOutline(), theme::kAccent);
    entry.m_active = chosen;
    entry.m_noactive = button.Icon("Arrow", Glyph::Next, 18).At(Anchor::Right, {14, 0}).Tint(theme::kMutedText);
}

Ui<Label> AddChannelEntry(const UiNode& column, ChatView& chat, bool ofClan) {
    const auto button = column.Button(ofClan ? "ClanChannel" : "GlobalChannel", {}, Look::Card).Height(52);
    auto& entry = button.Add<ChannelItemView>();
    entry.m_chatView = chat;
    entry.m_ofClan = ofClan;
    entry.m_activationBtn = button.OnClick(&entry, &ChannelItemView::OnPress);
    AddSelectionMarks(button, entry);
    button.Icon("Icon", ofClan ? Glyph::Clan : Glyph::Globe, 28).At(Anchor::Left, {18, 0});
    return Translated(button.Text("Name", ofClan ? "CLANS.CLAN" : "SOCIAL.GLOBAL_CHANNEL", TextStyle::Strong))
        .Fill({64, 0, 40, 0});
}

Ui<> AddChannels(const UiNode& side, ChatView& chat) {
    const auto column = side.Column("Channels", 8).FitContent();
    Localized(column.Text("Title", "SOCIAL.CHAT_CHANNELS", TextStyle::Caption));
    AddChannelEntry(column, chat, false);
    AddChannelEntry(column, chat, true);
    return column;
}

void BuildFriendRow(SceneObject& root, FriendList& list) {
    const auto button = UiNode::Becoming(root).Button({}, {}, Look::Card);
    auto& row = button.Add<FriendListItem>();
    AddSelectionMarks(button.OnClick(&row, &FriendListItem::OnPress), row);
    // The invite button is a child of the highlight, so it shows on the chosen row alone and needs
    // no switching of its own. AddSelectionMarks has to run first, as it sets m_active.
    Ui<>(*row.m_active)
        .IconButton("Invite", Glyph::Plus, Look::Positive)
        .At(Anchor::Right, {6, 0}, vec2(theme::kTouchSize))
        .OnClick(&list, &FriendList::OnPressInviteToBattle);

    const auto face = button.Group("Face").At(Anchor::Left, {10, 0}, {42, 42});
    // Two portraits lie in the same place, one for each state, and the row keeps both so that it
    // can swap them.
    row.m_online = AddPortrait(face.Group("Online"), 42, theme::kGood);
    const auto offline = AddPortrait(face.Group("Offline"), 42, theme::kWell);
    // Relies on the first child of a portrait being its picture; a change to the order in
    // AddPortrait would tint something else here.
    Ui<Image>(*offline.Object().Children().front()).Tint(theme::kSlate);
    row.m_offline = offline;
    row.m_noReadedMsg = face.Badge("Unread").Hidden();
    row.m_name = button.Text("Name", {}, TextStyle::Strong).Fill({64, 0, 60, 0});
}

FriendList& AddFriendList(const UiNode& side, ChatView& chat) {
    Localized(side.Text("Title", "SOCIAL.CHAT_FRIEND_LIST_HEADER", TextStyle::Caption)).Align(Anchor::BottomLeft);
    const auto rows = side.Group("Friends").Flex().GridList("FriendList", {0, kEntryHeight}, 1, 8).Fill({0, 0, -18, 0});
    auto& list = rows.Add<FriendList>();
    list.m_content = rows.Inside();
    list.m_chatView = chat;
    // The builder is kept in the list and runs long after this function has returned, so it holds
    // a handle by value and looks the list up when a row is made.
    list.m_friendListItemPref = {"FriendRow",
                                 [list = Handle<FriendList>(list)](SceneObject& root) { BuildFriendRow(root, *list); }};
    return list;
}

void AddConversationHeader(const UiNode& column, ChatView& chat, FriendList& friends) {
    const auto header = column.Row("Conversation").Height(theme::kControlHeight);
    AddPortrait(header, 48);
    chat.m_header = header.Hidden();
    chat.m_headerChatName = header.Text("Name", {}, TextStyle::Heading).Flex();
    Localized(header.Button("InviteToGroup", Glyph::Plus, "BUTTON.ADD_TO_GROUP", Look::Positive))
        .Width(270)
        .OnClick(&chat, &ChatView::OnPressAddToGroup);
    // Removing and closing go to the friend list, while the invitation to a group goes to the
    // chat.
    header.IconButton("RemoveFriend", Glyph::Trash, Look::Danger).OnClick(&friends, &FriendList::OnPressRemoveFriend);
    header.IconButton("CloseConversation", Glyph::Close).OnClick(&friends, &FriendList::OnPressCloseSelection);
}

/// Shows an object for as long as the one that carries this is hidden.
class StandIn final : public Component {
public:
    explicit StandIn(Handle<SceneObject> other) : m_other(other) {}

private:
    void WhenEnabled() override { m_other->SetActive(false); }
    // This also runs when a parent is hidden, for example with the whole page. The object's own
    // switch is then still on, and the other object is left alone; it comes back just when the
    // conversation itself was switched off.
    void WhenDisabled() override {
        if (!Object().IsActive())
            m_other->SetActive(true);
    }

    Handle<SceneObject> m_other;
};

Ui<> AddNoChatHint(const UiNode& panel) {
    const Ui<> hint = panel.Group("NoChat");
    hint.Icon("Icon", Glyph::Chat, 120).At(Anchor::Centre, {0, 40}).Tint(theme::kCard);
    Localized(hint.Text("Text", "SOCIAL.SELECT_CHANNEL", TextStyle::Heading))
        .At(Anchor::Centre, {0, -56}, {600, 40})
        .Align(Anchor::Centre)
        .Tint(theme::kMutedText);
    return hint;
}

} // namespace

UiPage AddSocialPage(const UiNode& parent) {
    const UiPage page = parent.Page("Social", "SOCIAL.HEADER");
    Localized(page.title);
    auto& social = page.root.Hidden().Add<SocialDlg>();
    page.back.OnClick(&social, &SocialDlg::OnPressExit);

    const auto side = page.body.Panel("Side").Left(kSideWidth).Column("Entries", 10).Fill(kPanelPadding);
    const auto panel = page.body.Panel("ChatPanel").Fill({kSideWidth + kPanelPadding, 0, 0, 0});
    const Ui<> hint = AddNoChatHint(panel);
    const auto column = panel.Column("ChatView").Fill(kPanelPadding);
    // The hint has to exist by now, since StandIn keeps a handle to it and uses it unchecked. Both
    // are children of the same panel.
    column.Add<StandIn>(hint);
    auto& chat = column.Add<ChatView>();
    social.m_chat = column;
    social.m_channels = AddChannels(side, chat);
    // The friend list is built as an argument, so it is ready before the header needs it, and
    // after the channels, which places it below them.
    AddConversationHeader(column, chat, AddFriendList(side, chat));
    AddChatBody(column.Group("Body").Flex(), chat);

    // Under the page's root and after its body, so that the menu and the ban dialog also cover the
    // side column.
    AddChatDialogs(page.root, chat);
    Localized(page.corner.Button("FindFriend", Glyph::Search, "SOCIAL.FIND_FRIEND"))
        .Width(320)
        .Shows(AddFriendSearch(page.root));
    return page;
}

} // namespace qv::content
