/*
 * Runs the profile page: renaming the player, showing VIP time, and linking the account to Google
 * Play. A rename is checked locally, sent, and taken over once the lobby accepts it. Linking is a
 * chain in which each step starts the next on success: sign in, send the user id, then offer the
 * other accounts found. Choosing one of those stores its token and goes back through the sign-in
 * scene.
 */
#include "ui/lobby/social/UserProfileDlg.h"

#include "gameplay/app/LocalStorage.h"
#include "gameplay/app/SceneNames.h"
#include "gameplay/battle/Game.h"
#include "platform/core/Text.h"
#include "platform/scene/Scenes.h"
#include "platform/services/GameServices.h"
#include "ui/lobby/common/LobbyClient.h"
#include "ui/lobby/main/SelectCharacterScreen.h"

namespace qv {
namespace {

// The token is saved before the disconnect and the scene change, so it is already in storage when
// sign-in starts.
void SwitchAccount(const std::string& accessToken) {
    LocalStorage::Instance().m_accessToken = accessToken;
    LocalStorage::Instance().Save();
    RcClient::Instance().Disconnect();
    Scenes::Load(SceneNames::kSignIn);
}

std::string VipTimeText(const Reseption::Account& account) {
    if (!account.IsVip())
        return "No";
    // VIP status through the clan alone has no end to count down to.
    return account.VipEndSecondsTime() > 0 ? Game::Time2Str(account.VipEndSecondsTime()) : "Clan";
}

} // namespace

bool ChangeNameDlg::PreprocessText(std::string_view name) {
    using namespace std::string_view_literals;
    constexpr std::size_t kLongestName = 12;
    // The sv suffix matters: the list begins with a NUL, and built from a plain C string it would
    // be empty and forbid nothing.
    constexpr std::string_view kForbidden = "\0\"',./\\`|"sv;
    // A name of 12 units passes and one of 13 fails; "a.b" fails because of the dot.
    return !name.empty() && text::Length16(name) <= kLongestName && name.find_first_of(kForbidden) == name.npos;
}

void ChangeNameDlg::WhenEnabled() {
    Reset();
    m_input->Focus();
}

void ChangeNameDlg::Reset() {
    m_noPriceText->SetActive(true);
    m_input->Object().SetActive(true);
    // Accepted matches neither error, so this hides both texts.
    ShowVerdict(Verdict::Accepted);
    SetWaiting(false);
}

void ChangeNameDlg::SetWaiting(bool waiting) {
    m_buttonOk->SetActive(!waiting);
    m_buttonCancel->SetActive(!waiting);
    m_input->SetInteractable(!waiting);
    m_waiting->SetActive(waiting);
}

void ChangeNameDlg::ShowVerdict(Verdict verdict) {
    m_errorInvalidSym->SetActive(verdict == Verdict::InvalidSymbols);
    m_errorInvalidName->SetActive(verdict == Verdict::InvalidName);
}

void ChangeNameDlg::OnPressOk() {
    using MMO::Client::Cl2Rc_TryChangeName;
    const std::string name = m_input->Text();
    // An empty or overlong name gets the same error as a forbidden character.
    if (!PreprocessText(name))
        return ShowVerdict(Verdict::InvalidSymbols);

    // Hides OK and locks the input until the answer, so a second request cannot be sent from here
    // meanwhile.
    SetWaiting(true);
    const auto onAnswer = [this, name](Cl2Rc_TryChangeName::Handler& handler, MMO::Common::EOpRet result) {
        // Must precede the verdict, since it hides the error texts. If the request itself failed,
        // the dialog just returns to input with no error shown.
        Reset();
        if (result == MMO::Common::EOpRet::SUCCESS)
            OnTryChangeNameResult(name, Verdict(handler.Response().m_iErrorCode));
    };
    Cl2Rc_TryChangeName::SendRequest(LobbyClient(), name, {this, onAnswer});
}

void ChangeNameDlg::OnTryChangeNameResult(const std::string& name, Verdict verdict) {
    if (verdict != Verdict::Accepted)
        return ShowVerdict(verdict);
    // Stored before the owner is told, so that anything reading UserName() from then on gets the
    // new name.
    LobbyClient().SetUserName(name);
    m_owner->OnChangePlayerName();
    m_owner->OnCloseChangeNameDlg();
}

void UserProfileDlg::EachFrame() {
    m_vipTime->SetText(VipTimeText(LobbyClient()));
    m_playerName->SetText(LobbyClient().UserName());
}

void UserProfileDlg::OnPressSynchGooglePlay() {
    // Google Play services are activated before the sign-in is asked for. A failed sign-in ends
    // the chain without a message.
    GameServices::Instance().Activate();
    GameServices::Instance().Authenticate({this, &UserProfileDlg::OnSignedIn});
}

void UserProfileDlg::OnSignedIn(bool success) {
    if (success)
        MMO::Client::Cl2Rc_TrySaveLoadAcc::SendRequest(LobbyClient(), MMO::Common::EAccSynchType::GOOGLE_PLAY,
                                                       GameServices::Instance().LocalUserId(),
                                                       {this, &UserProfileDlg::OnLinked});
}

void UserProfileDlg::OnLinked(MMO::Client::Cl2Rc_TrySaveLoadAcc::Handler& handler, MMO::Common::EOpRet result) {
    if (result != MMO::Common::EOpRet::SUCCESS)
        return;
    const auto& answer = handler.Response();
    const bool linked = answer.m_error == 0;
    // Emptied before the early return, so choices from an earlier attempt neither remain nor
    // double up.
    m_accountsList->DestroyChildren();
    m_googleOk->SetActive(linked);
    // Linked with no other accounts is a finished success: the mark is on and there is nothing to
    // choose.
    if (!linked || !answer.m_otherAccounts || answer.m_otherAccounts->empty())
        return;

    m_selectAccountDlg->SetActive(true);
    for (const auto& [accessToken, description] : *answer.m_otherAccounts) {
        Button& choice = m_accountListPref.Instantiate(m_accountsList.Get());
        Handle<Label>(choice.Object().GetInChildren<Label>())->SetText(description.value_or(""));
        // The button keeps its own copy of the token, because it is pressed after the answer has
        // been handled.
        choice.onClick.Add([token = accessToken] { SwitchAccount(token); });
    }
}

} // namespace qv
