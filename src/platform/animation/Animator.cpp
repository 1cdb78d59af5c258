#include "platform/animation/Animator.h"

#include "platform/core/RunLocal.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"

#include <algorithm>
#include <bit>

namespace platform {
namespace {

/// Good enough for the small steps between neighbouring poses, and much cheaper than a spherical blend.
quat Blend(quat from, quat to, float share) {
    return glm::normalize(from * (1 - share) + (glm::dot(from, to) < 0 ? -to : to) * share);
}

JointPose Blend(const JointPose& from, const JointPose& to, float share) {
    if (share >= 1)
        return to;
    return {glm::mix(from.offset, to.offset, share), Blend(from.rotation, to.rotation, share),
            glm::mix(from.scale, to.scale, share)};
}

JointPose Combine(const JointPose& base, const JointPose& added) {
    return {base.offset + added.offset, base.rotation * added.rotation, base.scale * added.scale};
}

} // namespace

/// What all animators of a graph share: the joints that its clips name, and where each track goes.
struct Animator::Rig {
    struct Keyed {
        std::string_view name;
        bool moves = false;
        bool turns = false;
        bool scales = false;
    };

    explicit Rig(const AnimationGraph& graph);

    std::vector<Keyed> joints;
    /// By layer and state, the joint of each of the state's tracks.
    std::vector<std::vector<std::vector<std::uint16_t>>> tracks;
    /// By layer and state, the state's trigger.
    std::vector<std::vector<AnimatorParam>> triggers;
};

struct Animator::Joint {
    Handle<SceneObject> object;
    JointPose rest;
};

/// A joint's pose while an advance works it out.
struct Animator::Blending {
    JointPose pose;
    /// The mean of the current layer's clips so far, and their summed weight.
    JointPose layerPose;
    float layerShare = 0;
    /// The lowest layer that shows in this frame's pose: one above replaces the joint whole.
    std::size_t shownFrom = 0;
};

/// What an advance works in. Kept between advances, so that a steady frame allocates nothing.
struct Animator::Work {
    DueEvents events;
    std::vector<Blending> joints;
};

Animator::Rig::Rig(const AnimationGraph& graph) {
    for (const AnimationLayer& layer : graph.layers) {
        auto& layerTracks = tracks.emplace_back();
        auto& layerTriggers = triggers.emplace_back();
        for (const AnimationState& state : layer.states) {
            layerTriggers.emplace_back(state.trigger);
            auto& stateTracks = layerTracks.emplace_back();
            if (!state.clip)
                continue;
            for (const AnimationClip::Track& track : state.clip->Tracks()) {
                auto joint = std::ranges::find(joints, track.joint, &Keyed::name);
                if (joint == joints.end())
                    joint = joints.insert(joint, {track.joint});
                joint->moves |= !track.offset.empty();
                joint->turns |= !track.angles.empty();
                joint->scales |= !track.scale.empty();
                stateTracks.push_back(static_cast<std::uint16_t>(joint - joints.begin()));
            }
        }
    }
}

std::shared_ptr<const Animator::Rig> Animator::RigOf(const std::shared_ptr<const AnimationGraph>& graph) {
    using Known = std::pair<std::weak_ptr<const AnimationGraph>, std::shared_ptr<const Rig>>;
    static RunLocal<std::vector<Known>> s_rigs;
    std::erase_if(*s_rigs, [](const Known& known) { return known.first.expired(); });
    for (const auto& [known, rig] : *s_rigs)
        if (known.lock() == graph)
            return rig;
    return s_rigs->emplace_back(graph, std::make_shared<const Rig>(*graph)).second;
}

Reusable<Animator::Work>& Animator::Works() {
    static RunLocal<Reusable<Work>> s_works;
    return *s_works;
}

struct Animator::Layer {
    struct Playback {
        std::size_t state = 0;
        /// Counts on past 1 in a loop.
        double phase = 0;
        float weight = 0;
    };

    const AnimationState& StateOf(const Playback& playback) const { return source->states[playback.state]; }

    const AnimationLayer* source;
    float weight;
    /// The current state comes last; those before it are fading out.
    std::vector<Playback> playing;

    /// What the last choice read: the conditions are asked again only once any of it has changed.
    struct Choice {
        bool known = false;
        /// Read a state or a layer weight, or a parameter before it was set.
        bool readsLayers = false;
        /// Read a parameter beyond those that `parameters` can mark.
        bool readsAll = false;
        /// One bit for each parameter read, by its place.
        std::uint64_t parameters = 0;
        /// How many states were asked, which the current state may limit while it plays out.
        std::size_t asked = 0;
        std::uint64_t madeAt = 0;
    } choice;
};

Animator::Animator() = default;

Animator::~Animator() = default;

void Animator::SetGraph(std::shared_ptr<const AnimationGraph> graph) {
    m_graph = std::move(graph);
    m_rig = m_graph ? RigOf(m_graph) : nullptr;
    m_layers.clear();
    m_joints.clear();
    m_bound = false;
    if (m_graph)
        for (const AnimationLayer& layer : m_graph->layers) {
            // Room for a state and the few that fade out behind it, so that a change of state allocates nothing.
            m_layers.push_back({&layer, layer.weight});
            m_layers.back().playing.reserve(8);
        }
}

void Animator::SetFloat(AnimatorParam param, float value) {
    const auto found = std::ranges::find(m_parameters, param, &Parameter::id);
    if (found == m_parameters.end()) {
        m_parameters.push_back({param, value, ++m_changes});
        m_layersChangedAt = m_changes;
    } else {
        if (found->value != value)
            found->changedAt = ++m_changes;
        found->value = value;
    }
}

float Animator::Float(AnimatorParam param) const {
    const auto found = std::ranges::find(m_parameters, param, &Parameter::id);
    if (m_choosing) {
        Layer::Choice& choice = m_choosing->choice;
        if (found == m_parameters.end())
            choice.readsLayers = true;
        else if (const auto place = found - m_parameters.begin(); place < 64)
            choice.parameters |= std::uint64_t(1) << place;
        else
            choice.readsAll = true;
    }
    return found != m_parameters.end() ? found->value : 0;
}

void Animator::SetLayerWeight(std::size_t layer, float weight) {
    if (layer < m_layers.size() && m_layers[layer].weight != Clamp01(weight)) {
        m_layers[layer].weight = Clamp01(weight);
        m_layersChangedAt = ++m_changes;
    }
}

float Animator::LayerWeight(std::size_t layer) const {
    if (m_choosing)
        m_choosing->choice.readsLayers = true;
    return layer < m_layers.size() ? m_layers[layer].weight : 0;
}

bool Animator::Play(std::string_view state) {
    for (Layer& layer : m_layers) {
        const auto& states = layer.source->states;
        if (const auto found = std::ranges::find(states, state, &AnimationState::name); found != states.end()) {
            layer.playing = {{static_cast<std::size_t>(found - states.begin()), 0, 1}};
            m_layersChangedAt = ++m_changes;
            return true;
        }
    }
    return false;
}

std::string_view Animator::CurrentState(std::size_t layer) const {
    if (m_choosing)
        m_choosing->choice.readsLayers = true;
    if (layer >= m_layers.size() || m_layers[layer].playing.empty())
        return {};
    return m_layers[layer].StateOf(m_layers[layer].playing.back()).name;
}

void Animator::Advance(float seconds) {
    if (!std::exchange(m_bound, true))
        BindJoints();
    // The joints lie apart in memory: have them fetched while the pose is worked out. What setting a transform
    // reads lies in an object's first few cache lines; a fetch that misses it costs little and never fails. The
    // states that the layers play, and the parameters that choose them, are wanted first.
    __builtin_prefetch(m_parameters.data());
    for (const Layer& layer : m_layers)
        __builtin_prefetch(layer.playing.data(), 1);
    for (const Joint& joint : m_joints)
        if (const SceneObject* object = joint.object.Get())
            for (std::size_t line = 0; line < 3; ++line)
                __builtin_prefetch(reinterpret_cast<const char*>(object) + line * 64, 1);
    // A listener may advance another animator: each advance borrows its own.
    Reusable<Work>::Loan work = Works().Borrow();
    work->events.clear();
    for (Layer& layer : m_layers) {
        ChooseState(layer);
        AdvanceLayer(layer, seconds, work->events);
    }
    work->joints.assign(m_joints.size(), {});
    FindHidden(work->joints);
    for (std::size_t index = 0; index < m_layers.size(); ++index)
        if (m_layers[index].weight > 0)
            BlendLayer(index, work->joints);
    ApplyPose(work->joints);
    Guarded([this] { afterPose(); });
    for (const auto& [clip, name] : work->events)
        onEvent.RaiseGuarded(*name);
    work->events.clear();
}

void Animator::WhenEnabled() {
    Engine::On(Phase::Animation).Add(this, [this] { Advance(Time::Delta()); });
}

void Animator::WhenDisabled() {
    Engine::On(Phase::Animation).Remove(this);
    for (Layer& layer : m_layers)
        layer.playing.clear();
    m_layersChangedAt = ++m_changes;
}

void Animator::BindJoints() {
    if (!m_rig)
        return;
    for (const Rig::Keyed& joint : m_rig->joints) {
        SceneObject* object = joint.name.empty() ? &Object() : Object().FindChild(joint.name);
        Joint& bound = m_joints.emplace_back(Joint{object, {}});
        if (object)
            bound.rest = {object->LocalPosition(), object->LocalRotation(), object->LocalScale()};
    }
}

bool Animator::Unchanged(const Layer& layer, std::size_t asked) const {
    const Layer::Choice& choice = layer.choice;
    if (!choice.known || choice.readsAll || choice.asked != asked ||
        (choice.readsLayers && m_layersChangedAt > choice.madeAt))
        return false;
    for (std::uint64_t read = choice.parameters; read != 0; read &= read - 1)
        if (m_parameters[static_cast<std::size_t>(std::countr_zero(read))].changedAt > choice.madeAt)
            return false;
    return true;
}

// The conditions read only the animator, so while nothing they read has changed they would choose as before. A
// trigger that the choice uses up, and the state it enters, count as changes after it.
void Animator::ChooseState(Layer& layer) {
    const auto& states = layer.source->states;
    const Layer::Playback* current = layer.playing.empty() ? nullptr : &layer.playing.back();
    const bool holds = current && layer.StateOf(*current).playsOut && current->phase < 1;
    const std::size_t asked = holds ? current->state + 1 : states.size();
    if (Unchanged(layer, asked))
        return;
    layer.choice = {.asked = asked, .madeAt = m_changes};
    struct Choosing {
        Choosing(const Animator& animator, Layer& layer) : animator(animator) { animator.m_choosing = &layer; }
        ~Choosing() { animator.m_choosing = nullptr; }
        const Animator& animator;
    } choosing(*this, layer);

    const std::vector<AnimatorParam>& triggers = m_rig->triggers[static_cast<std::size_t>(&layer - m_layers.data())];
    for (std::size_t index = 0; index < asked; ++index) {
        const AnimationState& state = states[index];
        const bool hasTrigger = !state.trigger.empty();
        if (hasTrigger ? !Bool(triggers[index]) : !state.when)
            continue;
        if (state.when && !state.when(*this))
            continue;
        if (hasTrigger)
            ResetTrigger(triggers[index]);
        if (hasTrigger || !current || current->state != index) {
            layer.playing.push_back({index, 0, current ? 0.0f : 1.0f});
            m_layersChangedAt = ++m_changes;
        }
        break;
    }
    layer.choice.known = true;
}

void Animator::AdvanceLayer(Layer& layer, float seconds, DueEvents& events) const {
    if (layer.playing.empty())
        return;
    Layer::Playback& current = layer.playing.back();
    const double before = current.phase;
    const float fade = layer.StateOf(current).fade;
    const float weight = fade > 0 ? std::min(current.weight + seconds / fade, 1.0f) : 1;
    const float kept = weight < 1 ? (1 - weight) / (1 - current.weight) : 0;
    for (Layer::Playback& playback : layer.playing) {
        const AnimationState& state = layer.StateOf(playback);
        const float speed = state.speed ? state.speed(*this) : 1;
        if (speed > 0 && std::isfinite(speed))
            playback.phase += seconds * speed / (state.clip ? state.clip->Length() : 1);
        playback.weight *= kept;
    }
    current.weight = weight;

    if (const AnimationClipPtr& clip = layer.StateOf(current).clip; clip && layer.weight > 0) {
        for (const AnimationClip::TimedEvent& event : clip->Events()) {
            const double due = event.phase + (clip->Loops() ? std::ceil(before - event.phase) : 0);
            if (due >= before && due < current.phase)
                events.emplace_back(clip, &event.name);
        }
    }
    constexpr float kUnnoticeable = 0.001f;
    while (layer.playing.size() > 1 && layer.playing.front().weight < kUnnoticeable)
        layer.playing.erase(layer.playing.begin());
}

// A replacing layer that holds a joint at full weight leaves nothing of what the layers beneath give it, so they need
// not sample it. The shares are summed exactly as the blend sums them, so the blend cuts over at the same point.
void Animator::FindHidden(std::vector<Blending>& joints) const {
    for (std::size_t index = m_layers.size(); index-- > 1;) {
        const Layer& layer = m_layers[index];
        if (layer.weight <= 0 || layer.source->additive)
            continue;
        for (const Layer::Playback& playback : layer.playing) {
            if (!layer.StateOf(playback).clip || playback.weight <= 0)
                continue;
            for (const std::uint16_t joint : m_rig->tracks[index][playback.state])
                joints[joint].layerShare += playback.weight;
        }
        for (Blending& joint : joints)
            if (std::exchange(joint.layerShare, 0.0f) * layer.weight >= 1 && joint.shownFrom == 0)
                joint.shownFrom = index;
    }
}

void Animator::BlendLayer(std::size_t index, std::vector<Blending>& joints) const {
    const Layer& layer = m_layers[index];
    for (const Layer::Playback& playback : layer.playing) {
        const AnimationClipPtr& clip = layer.StateOf(playback).clip;
        if (!clip || playback.weight <= 0)
            continue;
        const auto phase =
            static_cast<float>(clip->Loops() ? glm::fract(playback.phase) : std::min(playback.phase, 1.0));
        const std::vector<std::uint16_t>& tracks = m_rig->tracks[index][playback.state];
        for (std::size_t track = 0; track < tracks.size(); ++track) {
            Blending& joint = joints[tracks[track]];
            if (index < joint.shownFrom)
                continue;
            joint.layerShare += playback.weight;
            joint.layerPose =
                Blend(joint.layerPose, clip->Sample(clip->Tracks()[track], phase), playback.weight / joint.layerShare);
        }
    }
    for (Blending& joint : joints) {
        const float share = std::exchange(joint.layerShare, 0.0f) * layer.weight;
        if (share > 0)
            joint.pose = Blend(joint.pose,
                               layer.source->additive ? Combine(joint.pose, joint.layerPose) : joint.layerPose, share);
    }
}

void Animator::ApplyPose(const std::vector<Blending>& joints) const {
    for (std::size_t index = 0; index < m_joints.size(); ++index) {
        SceneObject* object = m_joints[index].object.Get();
        if (!object)
            continue;
        const JointPose local = Combine(m_joints[index].rest, joints[index].pose);
        const Rig::Keyed& keyed = m_rig->joints[index];
        if (keyed.moves)
            object->SetLocalPosition(local.offset);
        if (keyed.turns)
            object->SetLocalRotation(local.rotation);
        if (keyed.scales)
            object->SetLocalScale(local.scale);
    }
}

} // namespace platform
