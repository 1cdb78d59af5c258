#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace platform {
class Label;
}

namespace qv {

/// The dialog that puts the lobby's yes-or-no questions to the player, one at a time and in order of arrival.
class ServerQuestionMessage final : public Component {
public:
    /// Takes the first waiting question, unless one is on display.
    void ShowWaiting();
    void Show(std::string_view text, std::string guid);
    void OnPressOk() { Answer(true); }
    void OnPressCancel() { Answer(false); }

    Handle<Label> m_message;
    QV_REQUIRED(m_message)

private:
    void ShowNext();
    void Answer(bool yes);

    std::string m_guid;
};

} // namespace qv
