#pragma once

#include "platform/scene/Component.h"

namespace qv {

/// Lets a fallen member of a group watch the team mates who fight on.
class GroupDeathUI : public Component {
public:
    void OnNextPlayer_Click() { Follow(m_currentPlayerNum + 1); }
    void OnPrevPlayer_Click() { Follow(m_currentPlayerNum - 1); }

private:
    void WhenStarted() override { Follow(0); }
    /// Past either end of the living team mates it goes on at the other.
    void Follow(int index);
    void FindTeamMates();

    int m_currentPlayerNum = 0;
    /// An avatar without an object has an empty entry.
    std::vector<Handle<SceneObject>> m_avatars;
};

} // namespace qv
