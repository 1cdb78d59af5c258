/*
 * Spawns the optional effect for three seconds where the object stands, then calls OnStart.
 */
#include "gameplay/battle/InteractorView.h"

#include "gameplay/battle/Factory.h"

namespace qv {

void InteractorView::WhenStarted() {
    constexpr float kEffectTime = 3;
    if (m_effect)
        Factory::Instance().SpawnEffect(m_effect, Object().Position(), Object().Rotation(), kEffectTime);
    OnStart();
}

} // namespace qv
