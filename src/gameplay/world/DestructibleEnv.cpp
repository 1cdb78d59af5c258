/*
 * Runs crushable scenery and the grid that switches it on and off around the local player. At its
 * start an object enters the cell it stands in and goes inactive; about ten times a second the
 * pool then shows the near cells and hides those that have fallen out of range. Once shown, an
 * object may walk or watch for its own fall, depending on its move mode, and Break swaps it for
 * its death effect. It stays listed under its first cell even if it moves, and Remove finds it by
 * that stored cell.
 */
#include "gameplay/world/DestructibleEnv.h"

#include "gameplay/battle/Factory.h"
#include "gameplay/battle/Game.h"
#include "platform/core/Random.h"
#include "platform/core/Saturated.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace qv {

namespace {

constexpr float kWalkStepTime = 0.07f;
constexpr float kShortestWalk = 0.5f;
constexpr int kTurnPercent = 3;

constexpr float kTreeReach = 4;
constexpr float kTreeTilt = 45;
constexpr float kTowerCheckTime = 0.2f;
constexpr float kFallenTowerHeight = 4.5f;

constexpr float kEffectTime = 5;
constexpr float kTowerEffectTime = 8;
constexpr float kTrashTime = 10;
constexpr float kPoolPeriod = 0.1f;

vec3 RandomHeading() {
    Random& random = Random::Shared();
    return Normalized(vec3{random.Range(-1.0f, 1.0f), 0, random.Range(-1.0f, 1.0f)});
}

void PutToSleep(const SceneObject& object) {
    if (auto* body = object.Get<RigidBody>())
        body->Sleep();
}

// Integer division drops the remainder, so whole coordinates x 37 and z 124 give cell (3, 12). It
// rounds toward zero, so -9 to 9 all give index 0.
ivec2 PoolCellOf(vec3 position) {
    return ivec2(Saturated(position.x), Saturated(position.z)) / DestructibleEnvPoolObj::iCellSize;
}

} // namespace

void DestructibleEnv::WhenStarted() {
    if (Game::Instance().DestructibleEnvPool().Add(*this))
        Object().SetActive(false);
}

// The pool may be released before the scenery is, and must not be asked for after that.
void DestructibleEnv::WhenDestroyed() {
    if (!Game::Instance().DestructibleEnvPoolObjReleased())
        Game::Instance().DestructibleEnvPool().Remove(*this);
}

void DestructibleEnv::WhenEnabled() {
    if (m_bRest || m_eMoveMode == MoveMode::NONE || m_eMoveMode == MoveMode::TREE)
        PutToSleep(Object());
    if (m_eMoveMode == MoveMode::RANDOM_WALK)
        StartRoutine(Walk());
    else if (m_eMoveMode == MoveMode::TREE)
        StartRoutine(WatchTree());
    else if (m_eMoveMode == MoveMode::WATER_TOWER)
        StartRoutine(WatchTower());
}

Routine DestructibleEnv::Walk() {
    Random& random = Random::Shared();
    const vec3 start = Object().Position();
    vec3 direction = Face(RandomHeading());
    float turnTime = Time::Now();
    co_await Wait::NextFrame();
    for (;;) {
        co_await Wait::Seconds(kWalkStepTime);
        // The speed is a length per step, not per second: 0.1 every 0.07 seconds makes roughly 1.4
        // units a second.
        Object().SetPosition(Object().Position() + direction * m_fSpeed);
        // No new turn is considered for half a second after the last one. Without this, a walker
        // still beyond its range would turn round again on its next step.
        if (Time::Now() - turnTime <= kShortestWalk)
            continue;
        if (HasStrayed(start, m_fMoveDist)) {
            co_await Wait::Seconds(random.Range(2, 5));
            direction = Face(-direction);
            turnTime = Time::Now();
        }
        // The draw is a whole number from 0 to 99, so 0, 1 and 2 lead to a pause and a new
        // heading.
        if (random.Range(0, 100) < kTurnPercent) {
            co_await Wait::Seconds(random.Range(1.0f, 3.0f));
            direction = Face(RandomHeading());
            turnTime = Time::Now();
        }
    }
}

Routine DestructibleEnv::WatchTree() {
    const vec3 start = Object().Position();
    const vec3 up = Object().Up();
    const float period = Random::Shared().Range(0.3f, 0.5f);
    co_await Wait::NextFrame();
    // The tilt is measured against the tree's own starting pose, not the vertical, so a tree
    // placed aslant does not count as fallen.
    do {
        co_await Wait::Seconds(period);
    } while (!HasStrayed(start, kTreeReach) && AngleBetween(up, Object().Up()) <= kTreeTilt);
    Break(kEffectTime);
}

Routine DestructibleEnv::WatchTower() {
    co_await Wait::NextFrame();
    do {
        co_await Wait::Seconds(kTowerCheckTime);
    } while (Object().Position().y >= kFallenTowerHeight);
    Break(kTowerEffectTime);
}

void DestructibleEnv::WhenTriggerEntered(Collider& other) {
    if (other.Object().Tag() != "Player")
        return;
    if (m_eMoveMode != MoveMode::TRASH) {
        Break(kEffectTime);
    } else if (!m_deathEffect) {
        Object().Destroy(kTrashTime);
    } else if (const SceneObject* remains = Break(kTrashTime)) {
        PutToSleep(*remains);
    }
}

vec3 DestructibleEnv::Face(vec3 direction) {
    Object().SetRotation(Facing(direction));
    return direction;
}

bool DestructibleEnv::HasStrayed(vec3 from, float distance) const {
    const vec3 way = glm::abs(Object().Position() - from);
    return way.x > distance || way.z > distance;
}

SceneObject* DestructibleEnv::Break(float effectTime) {
    // Several triggers, or a trigger and a watcher, can reach this for one object; the check keeps
    // it to a single effect.
    if (!m_deathEffect || Object().IsDoomed())
        return nullptr;
    // Position and rotation are read after this call, so the object has to outlast it.
    Object().Destroy();
    return Factory::Instance().SpawnEffect(m_deathEffect, Object().Position(), Object().Rotation(), effectTime);
}

void DestructibleEnvPoolObj::WhenStarted() {
    CallEvery(kPoolPeriod, kPoolPeriod, &DestructibleEnvPoolObj::UpdateCells);
}

std::unique_ptr<DestructibleEnvPoolObj::Cell>* DestructibleEnvPoolObj::SlotAt(ivec2 index) {
    // Clamping alters an index just when one of its axes lies outside 0 to 99.
    if (glm::clamp(index, 0, kGridSide - 1) != index)
        return nullptr;
    return &m_arAllDestructible[std::size_t(index.x) * kGridSide + std::size_t(index.y)];
}

bool DestructibleEnvPoolObj::Add(DestructibleEnv& env) {
    const ivec2 index = PoolCellOf(env.Object().Position());
    std::unique_ptr<Cell>* slot = SlotAt(index);
    if (!slot)
        return false;
    if (!*slot)
        *slot = std::make_unique<Cell>(Cell{index.x, index.y});
    Cell& cell = **slot;
    // The exchange yields the old flag, so a cell joins the walked list once, with its first
    // object, and stays there even when emptied.
    if (!std::exchange(cell.m_bIsActive, true))
        m_arActiveCells.push_back(&cell);
    cell.m_arObjects.emplace_back(env);
    env.SetCellPos(index.x, index.y);
    return true;
}

void DestructibleEnvPoolObj::Remove(const DestructibleEnv& env) {
    // An object that Add refused keeps the default cell (0, 0); comparing addresses then finds no
    // match there.
    if (const auto* slot = SlotAt({env.CellPosX(), env.CellPosY()}); slot && *slot)
        std::erase_if((*slot)->m_arObjects, [&](const auto& listed) { return listed.Get() == &env; });
}

void DestructibleEnvPoolObj::UpdateCells() {
    if (!Game::Instance().LocalPlayer())
        return;
    const ivec2 centre = PoolCellOf(Game::Instance().LocalPlayerPos());
    const auto isNear = [centre](const Cell& cell) {
        // With the player in column 20, columns 13 to 27 count as near.
        return std::abs(cell.x - centre.x) < iCameraSize && std::abs(cell.y - centre.y) < iCameraSize;
    };
    for (const Cell* cell : m_arCurrFrameActiveCells)
        if (!isNear(*cell))
            EnabledCell(*cell, false);
    m_arCurrFrameActiveCells.clear();
    // Near cells are enabled on every pass, not just on arrival, so an object added to a cell
    // already in view appears at the next pass.
    for (Cell* cell : m_arActiveCells) {
        if (isNear(*cell)) {
            EnabledCell(*cell, true);
            m_arCurrFrameActiveCells.push_back(cell);
        }
    }
}

void DestructibleEnvPoolObj::EnabledCell(const Cell& cell, bool bEnable) {
    for (const Handle<DestructibleEnv>& env : cell.m_arObjects)
        if (env)
            env->Object().SetActive(bEnable);
}

} // namespace qv
