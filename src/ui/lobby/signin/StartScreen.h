#pragma once

#include "gameplay/app/RcClient.h"
#include "platform/scene/Component.h"

namespace platform {
class Label;
}

namespace qv {

/// The sign-in screen: it checks that this client is still accepted, connects to the lobby, signs in with the install's
/// access identifier and loads the main screen. A lost lobby connection always ends up here.
class StartScreen final : public Component {
public:
    /// Made and stored on first use. It is all that stands for the account: never log it.
    static std::string AccessToken();

    void OnPressRefrash();
    void OnPressUpdate();

    Handle<SceneObject> m_wifiErrorDlg;
    Handle<SceneObject> m_versionErrorDlg;
    Handle<Label> m_serverWorksText;
    QV_REQUIRED(m_wifiErrorDlg, m_versionErrorDlg, m_serverWorksText)

private:
    void WhenStarted() override;
    Routine SignIn();
    Routine WatchNetwork();
    void CheckRouter();
    void CheckMessage();
    void Login();
    void RcClient_OnChangeConnectState(ERcConnectState state);
    void Login_Response(MMO::Client::Login::Handler& handler, MMO::Common::EOpRet ret);
    void RestartScene();
    void ShowADS();
};

/// On a button: opens a mail to the support that already holds the recent log and a description of the device.
class Support final : public Component {
public:
    /// For the query of a mail link, in which a plus sign does not stand for a space.
    static std::string MyEscapeURL(std::string_view text);

    void OnClick() const;

    std::string Mail;
    std::string m_strSubject;
    std::string m_strBody;

private:
    void WhenStarted() override;
};

} // namespace qv
