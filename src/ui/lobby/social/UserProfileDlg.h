#pragma once

#include "netclient/lobby/AccountOperations.h"
#include "platform/scene/Template.h"
#include "platform/widgets/TextField.h"

namespace qv {

class SelectCharacterScreen;

/// Asks the lobby for a new player name. The name changes only when the lobby has accepted it.
class ChangeNameDlg final : public Component {
public:
    /// Whether the name may be sent.
    static bool PreprocessText(std::string_view name);
    void OnPressOk();

    Handle<SceneObject> m_errorInvalidName;
    Handle<SceneObject> m_errorInvalidSym;
    Handle<TextField> m_input;
    Handle<SceneObject> m_buttonOk;
    Handle<SceneObject> m_buttonCancel;
    Handle<SceneObject> m_waiting;
    Handle<SceneObject> m_noPriceText;
    Handle<SelectCharacterScreen> m_owner;
    QV_REQUIRED(m_errorInvalidName, m_errorInvalidSym, m_input, m_buttonOk, m_buttonCancel, m_waiting, m_noPriceText,
                m_owner)

private:
    /// The lobby's codes.
    enum class Verdict { Accepted, InvalidSymbols, InvalidName };

    void WhenEnabled() override;
    void Reset();
    void SetWaiting(bool waiting);
    void ShowVerdict(Verdict verdict);
    void OnTryChangeNameResult(const std::string& name, Verdict verdict);
};

/// The player's name and VIP time, and the link of the account with the platform's game services.
class UserProfileDlg final : public Component {
public:
    void OnPressChangeName() { m_changeNameDlg->SetActive(true); }
    void OnPressChangeNameClose() { m_changeNameDlg->SetActive(false); }
    void OnPressSynchGooglePlay();
    void OnPressCloseSelectAcc() { m_selectAccountDlg->SetActive(false); }

    Handle<SceneObject> m_changeNameDlg;
    /// Offers the other accounts that are linked to the same platform user.
    Handle<SceneObject> m_selectAccountDlg;
    Handle<SceneObject> m_accountsList;
    /// A button with a label.
    Template<Button> m_accountListPref;
    Handle<SceneObject> m_googleOk;
    Handle<Label> m_vipTime;
    Handle<Label> m_playerName;
    QV_REQUIRED(m_changeNameDlg, m_selectAccountDlg, m_accountsList, m_accountListPref, m_googleOk, m_vipTime,
                m_playerName)

private:
    void EachFrame() override;
    void OnSignedIn(bool success);
    void OnLinked(MMO::Client::Cl2Rc_TrySaveLoadAcc::Handler& handler, MMO::Common::EOpRet result);
};

} // namespace qv
