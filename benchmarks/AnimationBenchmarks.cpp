#include "EngineFrames.h"
#include "content/models/character/CharacterAnimations.h"
#include "content/models/character/CharacterRig.h"

namespace qv {
namespace {

/// Turns the aim bone after the animation and reads the hand, as a weapon does.
class Aiming : public Component {
public:
    content::CharacterRig rig;
    vec3 m_hand{0};

private:
    void LateFrame() override {
        rig.aimBone->SetLocalRotation(rig.aimBone->LocalRotation() * AroundAxis(-12, {0, 1, 0}));
        m_hand = rig.hand->Position();
    }
};

/// Stands for the rest of a battle's frame, which leaves little of the animators' data in the caches.
void EvictCaches() {
    static std::vector<std::uint64_t> s_other(std::size_t(4) << 20);
    for (std::uint64_t& word : s_other)
        ++word;
    benchmark::ClobberMemory();
}

/// Fifty characters walking, running and standing with the weapon poses, the animators' share of a battle; with
/// cold caches at 1.
void AnimatedCharacters(benchmark::State& state) {
    Time::SetSource(std::make_unique<ManualClock>());
    Engine engine;
    for (int i = 0; i < 50; ++i) {
        SceneObject& avatar = SceneObject::Create("Avatar");
        Aiming& aiming = avatar.Add<Aiming>();
        aiming.rig = content::BuildCharacter(avatar.AddChild("Character"), 0);
        Animator& animator = *aiming.rig.animator;
        animator.SetBool("Grounded_b", true);
        animator.SetFloat("Speed_f", float(i % 3) * 3.5f);
        animator.SetInt("WeaponType_int", 1 + i % 9);
        animator.SetBool("Shoot_b", i % 7 == 0);
    }
    MeasureEngineFrames(state, engine, 100, state.range(0) != 0 ? EvictCaches : nullptr);
}
BENCHMARK(AnimatedCharacters)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qv
