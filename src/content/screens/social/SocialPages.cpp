/*
 * Attaches the social controls to two screens that are already built, and stores the new widgets
 * in the screens' own fields. Each overload makes the social page first, because its root becomes
 * the list view of the friends dialog and is also what the screen keeps as its social dialog. The
 * two button helpers build what both screens share, and the callers then bind the handlers of
 * their own screen.
 */
#include "content/screens/social/SocialPages.h"

#include "content/screens/common/Localized.h"
#include "content/screens/common/Translated.h"
#include "content/screens/main/MainScreen.h"
#include "content/screens/matchmaking/MatchmakingScreen.h"
#include "content/screens/social/SocialParts.h"
#include "ui/lobby/social/FriendList.h"

namespace qv::content {
namespace {

constexpr float kSocialButtonSize = 72;

Ui<Button> AddChatButton(const UiNode& bar) {
    const auto button = bar.IconButton("Chat", Glyph::Chat, Look::Secondary).Size(kSocialButtonSize, kSocialButtonSize);
    button.Add<ActiveIfNotReadMsg>().m_content = button.Badge("Unread");
    return button;
}

Ui<Button> AddFriendsButton(const UiNode& bar, const UiNode& page) {
    const auto button = bar.Button("Friends", {}, Look::Quiet).Size(0, kSocialButtonSize).Flex();
    auto& friends = button.Add<FriendsDlg>();
    // The dialog component sits on the button itself and its click handler is bound here, so the
    // friends button opens its list on both screens without help from the caller.
    button.OnClick(&friends, &FriendsDlg::OnPressOpenList).Icon("Icon", Glyph::Friends, 36).At(Anchor::Left, {14, 0});
    Localized(button.Text("Title", "SOCIAL.CHAT_FRIEND_LIST_HEADER", TextStyle::Strong)).Top(30, {62, 6, 10, 0});
    friends.m_onlineStatus =
        button.Text("Online", {}, TextStyle::Caption).Tint(theme::kText).FontSize(17).Bottom(24, {62, 0, 10, 7});
    friends.m_unreadableMessage = button.Badge("Unread").Hidden();
    friends.m_listView = page.Object();
    return button;
}

} // namespace

void AddSocialPages(const MainScreen& main) {
    SelectCharacterScreen* screen = main.screen.Get();
    const UiPage social = AddSocialPage(main.pages);
    // Both fields refer to the same page root.
    screen->m_socialDlg = social.root;
    screen->m_social = social.root;
    social.back.OnClick(screen, &SelectCharacterScreen::OnPressBackSocialBtn);
    screen->m_chatButton = AddChatButton(main.socialBar).OnClick(screen, &SelectCharacterScreen::OnPressShowSocialBtn);
    // Binds the main screen's handler after OnPressOpenList, which AddFriendsButton has bound
    // already; the matchmaking screen adds none.
    AddFriendsButton(main.socialBar, social.root).OnClick(screen, &SelectCharacterScreen::OnPressOpenFb);

    screen->m_clansDlg = AddClansPage(main.pages);
    Translated(main.MenuButton("Clans", Glyph::Clan, "CLANS.TITLE"))
        .OnClick(screen, &SelectCharacterScreen::OnPressOpenClansDlg);
    Translated(main.MenuButton("Top", Glyph::Trophy, "PROFILE.RANKING")).Shows(AddTopPlayersDialog(main.dialogs));
    main.profile.Shows(AddProfileDialog(main.dialogs, *screen));

    // At the top of the sidebar, by the start controls, where it hides neither the character's head nor its hat.
    AddGroupPanel(main.sidebar);
    AddRequestPopUps(main.popups);
}

void AddSocialPages(const MatchmakingScreen& search) {
    const UiPage social = AddSocialPage(search.dialogs);
    search.lobby->m_socialDlg = social.root;
    search.lobby->m_chatButton =
        AddChatButton(search.socialBar).OnClick(search.lobby.Get(), &Lobby::OnPressOpenSocialDlg);
    AddFriendsButton(search.socialBar, social.root);
}

} // namespace qv::content
