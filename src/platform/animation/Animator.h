#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/core/Reusable.h"
#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace platform {

/// Names a parameter of an animator. Made from the name's text, at compile time where that is a literal.
struct AnimatorParam {
    std::uint32_t hash = 2166136261u;

    constexpr AnimatorParam() = default;
    constexpr AnimatorParam(const char* name) : AnimatorParam(std::string_view(name)) {}
    constexpr explicit AnimatorParam(std::string_view name) {
        for (const char letter : name)
            hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619u;
    }
    friend constexpr bool operator==(AnimatorParam, AnimatorParam) = default;
};

class Animator;

struct AnimationState {
    std::string name;
    /// Without a clip the state lets the layers beneath show.
    AnimationClipPtr clip;
    /// When to play it. A state with neither this nor a trigger is reached only through Animator::Play. It may read
    /// the animator's parameters, states and layer weights, and nothing else: it is asked again only once one of
    /// those that it read has changed.
    std::function<bool(const Animator&)> when{};
    /// Starts the state afresh, and is used up by that. With `when` as well, both must hold.
    std::string trigger{};
    /// Seconds of cross-fade into this state.
    float fade = 0.15f;
    /// The playback speed; 1 without it.
    std::function<float(const Animator&)> speed{};
    /// States listed after this one wait until its clip has played through once.
    bool playsOut = false;

    /// The `when` of a layer's last state, the one to fall back to.
    static bool Always(const Animator&) { return true; }
};

/// Each frame a layer plays the first of its states whose condition holds, so list the urgent ones first. While
/// none holds it stays as it is. It moves only the joints that its current clips have keys for.
struct AnimationLayer {
    std::vector<AnimationState> states;
    float weight = 1;
    /// Adds to the layers beneath (a recoil) instead of replacing them (a weapon pose).
    bool additive = false;
};

/// What an animator can play, lowest layer first. Built once and shared by all animators of a kind.
struct AnimationGraph {
    std::vector<AnimationLayer> layers;
};

/// Plays an AnimationGraph on the descendants of its object, found by name; "" is the object itself. Joints that
/// do not exist are passed over. Every joint that any clip names is written in every frame, on or off screen,
/// between the updates and the late updates, so a late update may turn such a joint further without the turns
/// adding up. Deactivating the object sends the layers back to their start and keeps the parameters.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    /// The joints and their rest pose are taken when the animator next runs.
    void SetGraph(std::shared_ptr<const AnimationGraph> graph);

    // Parameters need no declaration; one that was never set reads as zero.
    void SetFloat(AnimatorParam param, float value);
    void SetInt(AnimatorParam param, int value) { SetFloat(param, static_cast<float>(value)); }
    void SetBool(AnimatorParam param, bool value) { SetInt(param, value ? 1 : 0); }
    /// A flag that stays set until a state with that trigger starts.
    void SetTrigger(AnimatorParam param) { SetBool(param, true); }
    void ResetTrigger(AnimatorParam param) { SetBool(param, false); }
    float Float(AnimatorParam param) const;
    int Int(AnimatorParam param) const { return static_cast<int>(Float(param)); }
    bool Bool(AnimatorParam param) const { return Float(param) != 0; }

    /// Layers that the graph lacks are ignored, and read as 0.
    void SetLayerWeight(std::size_t layer, float weight);
    float LayerWeight(std::size_t layer) const;

    /// Cuts to the start of the named state. False when no layer has it.
    bool Play(std::string_view state);
    /// Empty before the layer has entered a state.
    std::string_view CurrentState(std::size_t layer = 0) const;

    /// Moves time on and poses the joints. The engine does this every frame; call it to pose a model at once.
    void Advance(float seconds);

    /// The name of each clip event that a layer's current state passes.
    Signal<const std::string&> onEvent;
    /// Runs in every advance once the joints are posed, before the events: for what works from the fresh pose, such
    /// as limbs that reach for where the clips have put the hands, while those joints are still in the caches.
    Callback<> afterPose;

    /// The events that fell due in an advance, by name; the clip keeps the name alive while listeners run, and nothing
    /// is copied.
    using DueEvents = std::vector<std::pair<AnimationClipPtr, const std::string*>>;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    struct Rig;
    struct Joint;
    struct Layer;
    struct Blending;
    struct Work;
    struct Parameter {
        AnimatorParam id;
        float value;
        std::uint64_t changedAt;
    };

    static std::shared_ptr<const Rig> RigOf(const std::shared_ptr<const AnimationGraph>& graph);
    static Reusable<Work>& Works();
    void BindJoints();
    bool Unchanged(const Layer& layer, std::size_t asked) const;
    void ChooseState(Layer& layer);
    void AdvanceLayer(Layer& layer, float seconds, DueEvents& events) const;
    void FindHidden(std::vector<Blending>& joints) const;
    void BlendLayer(std::size_t index, std::vector<Blending>& joints) const;
    void ApplyPose(const std::vector<Blending>& joints) const;

    std::shared_ptr<const AnimationGraph> m_graph;
    std::shared_ptr<const Rig> m_rig;
    std::vector<Parameter> m_parameters;
    std::vector<Layer> m_layers;
    std::vector<Joint> m_joints;
    bool m_bound = false;
    /// Counts the changes of parameters, states and layer weights, and so dates them.
    std::uint64_t m_changes = 0;
    std::uint64_t m_layersChangedAt = 0;
    /// The layer whose conditions are being asked, which notes what they read.
    mutable Layer* m_choosing = nullptr;
};

} // namespace platform
