/*
 * Turns a click into a path over the grid and moves the object along it. A click replaces the path
 * and restarts the cell index; each frame then draws and walks the path once its search has
 * completed without error and while cells remain.
 */
#include "gameplay/hex/Actor.h"

#include "gameplay/hex/DebugLines.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"

namespace qv {

void Actor::WhenStarted() {
    m_seeker.emplace(*m_greed);
    m_lines = Object().Add<Hex::DebugLines>(kWhite);
}

void Actor::EachFrame() {
    if (m_seeker && Input::WasPointerPressed())
        FollowClick();
    if (m_path && m_path->Complite() && !m_path->Error() && m_iCurrCell < m_path->Cells().size()) {
        DrawPath();
        Walk();
    }
}

void Actor::FollowClick() {
    constexpr float kClickReach = 2000;
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    const Ray ray = camera->ScreenPointToRay(Input::PointerPosition());
    const auto hit = Physics::CastRay(ray.origin, ray.direction, kClickReach);
    if (!hit)
        return;
    const Hex::CellPtr from = m_greed->GetCell(Object().Position());
    const Hex::CellPtr to = m_greed->GetCell(hit->point);
    // A hit outside the grid drops the present path, whereas a click that hits nothing leaves it
    // running.
    m_path = from && to ? m_seeker->FindPath(from, to, false) : nullptr;
    m_iCurrCell = 0;
}

void Actor::DrawPath() const {
    const std::vector<vec3>& way = m_path->Way();
    for (std::size_t i = 1; i < way.size(); ++i)
        m_lines->Add(way[i - 1], way[i]);
}

void Actor::Walk() {
    const Hex::CellPtr& target = m_path->Cells()[m_iCurrCell];
    const Hex::CellPtr current = m_greed->GetCell(Object().Position());
    if (current == target) {
        ++m_iCurrCell;
    } else if (current) {
        // The heading runs from centre to centre, not from the object itself, so the object keeps
        // its sideways offset and stops on entering the last cell.
        const vec3 heading = Normalized(target->WorldPos() - current->WorldPos());
        Object().SetPosition(Object().Position() + heading * m_fSpeed * Time::Delta());
    }
}

} // namespace qv
