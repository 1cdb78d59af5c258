/*
 * Moves questions from the lobby client's task list to the dialog. A question leaves the list when
 * it is shown, and its guid is kept so that the answer can name it; answering then brings up the
 * next one.
 */
#include "ui/lobby/main/ServerQuestionMessage.h"

#include "platform/scene/SceneObject.h"
#include "platform/widgets/Label.h"
#include "ui/lobby/common/LobbyClient.h"

namespace qv {

void ServerQuestionMessage::ShowWaiting() {
    if (!Object().IsActive())
        ShowNext();
}

void ServerQuestionMessage::ShowNext() {
    auto& tasks = LobbyClient().Tasks();
    if (tasks.empty()) {
        // Hiding the dialog is also what lets ShowWaiting open it for the next question.
        Object().SetActive(false);
        return;
    }
    Show(tasks.front().m_text.value_or(""), tasks.front().m_guid.value_or(""));
    tasks.erase(tasks.begin());
}

void ServerQuestionMessage::Show(std::string_view text, std::string guid) {
    m_message->SetText(text);
    m_guid = std::move(guid);
    Object().SetActive(true);
}

void ServerQuestionMessage::Answer(bool yes) {
    MMO::Client::Cl2Rc_ServerQuestionResult::SendRequest(LobbyClient(), m_guid, yes);
    ShowNext();
}

} // namespace qv
