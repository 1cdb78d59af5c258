#pragma once

#include "gameplay/NetNames.h"
#include "platform/scene/Template.h"
#include "platform/widgets/Widget.h"

#include <map>

namespace qv::UI::MiniMap {

/// The proximity radar: a blip for each living avatar near the local player, world x to the right and z upwards.
class RadarView : public Component {
public:
    /// In world units.
    static constexpr float kRange = 200;

    /// The avatar's blip. One that exists keeps the look it was made with.
    Widget& GetElement(int itemId, const Template<Widget>& prefab);

    Template<Widget> m_friendPref;
    Template<Widget> m_enamyPref;
    /// Its pivot is the local player.
    Handle<SceneObject> m_elementsRoot;
    QV_REQUIRED(m_friendPref, m_enamyPref, m_elementsRoot)
    /// What kRange measures on the radar.
    float m_size = 100;

private:
    void WhenEnabled() override;
    void WhenDisabled() override { StopRoutines(); }

    Routine Repeat(float period, void (RadarView::*action)());
    void Refresh();
    void DropOneStaleBlip();
    void Drop(int itemId);

    std::map<int, Handle<Widget>> m_cash;
};

} // namespace qv::UI::MiniMap
