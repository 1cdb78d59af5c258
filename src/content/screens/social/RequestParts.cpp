/*
 * Builds the friend search with its player card, the pop-ups that ask for an answer to a request,
 * and the panel of the current group. A search goes from the field to FindFriendDlg, whose results
 * are rows made by BuildFoundPlayer; a press on a row passes its account to the one card that the
 * rows share. The pop-ups and the group panel get their fade from AddFade, which hides them at
 * once, so they are built ahead and wait out of view.
 */
#include "content/screens/common/Localized.h"
#include "content/screens/common/ScreenParts.h"
#include "content/screens/common/Translated.h"
#include "content/screens/social/SocialParts.h"
#include "ui/lobby/social/FriendRequests.h"
#include "ui/lobby/social/GroupDlg.h"

// How players find each other and team up.
namespace qv::content {
namespace {

// A row for the title and the leave button, and one for the four slots.
constexpr float kGroupPanelHeight = 8 + 52 + 6 + 52 + 8;

UserInfoDlg& AddPlayerCard(const UiNode& parent) {
    const UiDialog dialog = parent.Dialog("PlayerCard", "SOCIAL.PLAYER", {520, 340});
    Translated(dialog.title);
    auto& card = FadingIn(dialog.root).Hidden().Add<UserInfoDlg>();
    dialog.close.OnClick(&card, &UserInfoDlg::OnPressExit);
    // The spinner and the details below share the body, and the card holds both, so that it can
    // show one in place of the other.
    card.m_wait = dialog.body.Spinner("Waiting");

    const Ui<> details = dialog.body.Group("Details");
    card.m_complite = details;
    AddPortrait(details, 112).At(Anchor::Left, {8, 0});
    // The portrait ends at 8 + 112 = 120, which leaves 24 units before the lines.
    const auto lines = details.Column("Lines", 4).Fill({144, 0, 0, 0}).Align(Anchor::Left);
    card.m_name = lines.Text("Name", {}, TextStyle::Title);
    const auto level = lines.Row("LevelLine", 8).Height(32);
    Localized(level.Text("Caption", "LABLE.LEVEL", TextStyle::Caption)).AutoWidth();
    card.m_level = level.Text("Level", {}, TextStyle::Heading).Width(80).Tint(theme::kGold);
    card.m_online = lines.Text("Online", {}, TextStyle::Caption).Tint(theme::kGood);

    card.m_buttonAddFriend =
        Localized(dialog.buttons.Button("AddFriend", Glyph::AddFriend, "BUTTON.ADD_TO_FRIEND", Look::Positive))
            .Size(320, 64)
            .OnClick(&card, &UserInfoDlg::OnPressAddToFriend);
    return card;
}

void BuildFoundPlayer(SceneObject& root, UserInfoDlg& card) {
    const auto button = UiNode::Becoming(root).Button({}, {}, Look::Card).Height(60);
    auto& item = button.Add<FindFriendItem>();
    AddPortrait(button, 42).At(Anchor::Left, {10, 0});
    item.m_name = button.Text("Name", {}, TextStyle::Strong).Fill({64, 0, 44, 0});
    button.Icon("Arrow", Glyph::Next, 18).At(Anchor::Right, {14, 0}).Tint(theme::kMutedText);
    // The account is read when the row is pressed, not now, since the row is built before it is
    // given a player. Both references are to components, so they outlast this function.
    button.OnClick(&card, [&card, &item] { card.Open(item.AccId); });
}

SteppedFade& AddFade(const Ui<CanvasGroup>& group) {
    auto& fade = group.Add<SteppedFade>();
    fade.m_canvasGroup = group;
    // Comes after the canvas group is set, because that group is what the fade acts on.
    fade.Hide();
    return fade;
}

// Box is the component that answers the request. It needs m_fade, m_frienName, OnPressOk and
// OnPressCancel, but no common base, so a further kind of request takes just one more call.
template <class Box>
void AddRequest(const UiNode& column, std::string name, Glyph glyph, std::string_view textKey) {
    const auto root = column.Fader(std::move(name)).Height(104);
    const auto face = root.Card("Face", theme::kDialog, 16);
    // Without this a press on the bare face of the pop-up would go through to what lies behind it.
    face->catchesPointers = true;
    face.Shape("Rim", theme::RoundedOutline(16), theme::kAccent);
    face.Card("Tile", theme::kBlue, 14).At(Anchor::Left, {16, 0}, {72, 72}).Icon("Icon", glyph, 44);

    auto& box = root.Add<Box>();
    box.m_fade = AddFade(root);
    // Set here and not in AddFade, because the group panel uses that helper too and leaves this as
    // it is.
    box.m_fade->m_switchesPointers = true;
    box.m_frienName = face.Text("Name", {}, TextStyle::Heading).Top(36, {104, 16, 176, 0});
    Localized(face.Text("Text", textKey)).Tint(theme::kMutedText).FontSize(20).Bottom(32, {104, 0, 176, 18});
    // Takes 16 + 152 = 168 units from the right, and the texts stop at 176, so a long name does
    // not run under the buttons.
    const auto answers = face.Row("Answers").Right(152, 16).Align(Anchor::Right);
    answers.IconButton("Accept", Glyph::Check, Look::Positive).Size(76, 64).OnClick(&box, &Box::OnPressOk);
    answers.IconButton("Decline", Glyph::Close).Size(64, 64).OnClick(&box, &Box::OnPressCancel);
}

GroupSlot& AddGroupSlot(const UiNode& row) {
    const Ui<> place = row.Group("Slot").Height(52).Flex();
    // The states lie on top of each other in one place, and the slot keeps a handle to each so
    // that it can show the one that applies.
    const auto addState = [&](std::string name, Color color, Glyph glyph) {
        const auto state = place.Card(std::move(name), color, 10);
        state.Icon("Icon", glyph, 18).At(Anchor::Top, {0, 5});
        return state;
    };
    auto& slot = place.Add<GroupSlot>();
    const auto vacant = place.Shape("Free", theme::RoundedOutline(10), theme::kLine);
    vacant.Icon("Icon", Glyph::Person, 26).Tint(theme::kLine);
    slot.m_stateFree = vacant;
    slot.m_stateNoReady = addState("Waiting", theme::kCard, Glyph::Clock);
    slot.m_stateReady = addState("Prepared", theme::kGood.Shaded(0.75f), Glyph::Check);
    // Added after the three states, so it is drawn over whichever is showing. It takes 24 to 50 of
    // the 52 units, just below the icons, which end at 5 + 18 = 23.
    slot.m_name = place.Text("Name", {}, TextStyle::Strong).FontSize(18).Bottom(26, {4, 2}).Align(Anchor::Centre);
    return slot;
}

} // namespace

Ui<> AddFriendSearch(const UiNode& parent) {
    const UiDialog dialog = parent.Dialog("FriendSearch", "SOCIAL.CHAT_FRIEND_LIST_HEADER", {600, 540});
    Localized(dialog.title);
    dialog.close.Hides(dialog.root);
    auto& search = FadingIn(dialog.root).Hidden().Add<FindFriendDlg>();

    const auto entry = dialog.body.Fill(UiDialog::kWithoutButtons).Row("Entry").Top(theme::kControlHeight, {0, 4});
    search.m_input = Localized(entry.Field("Query", "CHANGE_NAME.PLACEHOLDER")).Flex();
    search.m_input->onEntered.Add(&search, &FindFriendDlg::OnPressFind);
    entry.IconButton("Find", Glyph::Search, Look::Primary).Width(88).OnClick(&search, &FindFriendDlg::OnPressFind);

    const auto addNotice = [&](std::string name, std::string_view text) {
        return dialog.body.Text(std::move(name), text)
            .Fill({40, 72})
            .Wrapped()
            .Align(Anchor::Centre)
            .Tint(theme::kMutedText);
    };
    // In view from the start, when the query is still empty, whereas the other notice begins
    // hidden. Both use the same place.
    search.m_tooShort = Localized(addNotice("TooShort", "LABLE.FIND_FRIEND_ERR"));
    search.m_nobodyFound = Translated(addNotice("NobodyFound", "SOCIAL.NOBODY_FOUND")).Hidden();
    search.m_results = dialog.body.List("Results").Fill({0, 76, -18, 0}).Inside();
    // The card is built once, while the capture is set up, and not for each row. It goes under the
    // parent after the search dialog, so it opens on top of it. The handle is held by value
    // because the builder is kept after this function returns.
    search.m_itemPref = {"FoundPlayer", [card = Handle<UserInfoDlg>(AddPlayerCard(parent))](SceneObject& root) {
                             BuildFoundPlayer(root, *card);
                         }};
    return dialog.root;
}

void AddRequestPopUps(const UiNode& parent) {
    // Low, where they cover neither the character's face nor a field that is being typed in.
    const auto column = parent.Column("Requests").At(Anchor::Bottom, {0, 136}, {540, 220});
    // Two boxes of 104 take 208 of the column's 220 units, so both requests can be on screen at
    // once.
    AddRequest<FriendRequestMessageBox>(column, "FriendRequest", Glyph::AddFriend, "MSG.ADD_FRIEND");
    AddRequest<GroupRequestMessageBox>(column, "GroupRequest", Glyph::Friends, "MSG.ADD_TO_GROUP");
}

Ui<> AddGroupPanel(const UiNode& parent) {
    // The outer group keeps its height of 8 + 52 + 6 + 52 + 8 = 126 and is what the caller gets.
    // The fade sits on the child, so the neighbours do not move when the panel appears or goes.
    const Ui<> place = parent.Group("GroupPlace").Height(kGroupPanelHeight);
    const auto root = place.Fader("Group").Fill();
    const auto face = root.Card("Face", theme::kPanel, 14).Column("Rows", 6).Padding(8);
    const auto head = face.Row("Head", 6).Height(52).Padding({10, 0, 0, 0});
    Localized(head.Text("Title", "LABLE.GROUP", TextStyle::Caption)).Flex();

    auto& group = root.Add<GroupDlg>();
    group.m_fade = AddFade(root);
    // Added this late because it needs the GroupDlg as its target. The title before it stretches
    // and so pushes it to the right end.
    head.IconButton("LeaveGroup", Glyph::Exit, Look::Danger).Size(52, 52).OnClick(&group, &GroupDlg::OnPressExitGroup);
    const auto row = face.Row("Slots", 6).Height(52);
    // The loop takes its handles by reference to fill them in place; the size of m_arSlots alone
    // decides how many slots share the row.
    for (Handle<GroupSlot>& slot : group.m_arSlots)
        slot = AddGroupSlot(row);
    return place;
}

} // namespace qv::content
