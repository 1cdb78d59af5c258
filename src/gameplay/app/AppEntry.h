#pragma once

#include "platform/audio/SoundSource.h"
#include "platform/core/Log.h"

namespace qv {

/// Gives a component class its place among the per-frame callbacks: `class Late : public ScriptOrder<10> {...}`.
template <int Order, class Base = Component>
class ScriptOrder : public Base {
public:
    static constexpr int order = Order;

protected:
    int CallOrder() const override { return order; }
};

/// The application's heartbeat: it sets up the transport, services both connections, and ends them after a long pause
/// and at quit. The first one to start survives scene loads; a later one removes itself. It runs before the other
/// components, so that a frame sees what has arrived for it.
class AppEntry final : public ScriptOrder<-1> {
public:
    /// Empty until one has started.
    static Handle<AppEntry> Instance();
    static void DestroyGameObject(SceneObject& object, float delay = 0) { object.Destroy(delay); }

    /// Whether the music plays.
    bool EnableSound() const { return m_music && m_music->IsPlaying(); }
    void SetEnableSound(bool enable);
    /// The engine's recent log, for a support message.
    const std::string& Log() const { return m_log; }

    Handle<SoundSource> m_music;

private:
    void WhenStarted() override;
    void EachFrame() override;
    void WhenPaused(bool paused) override;
    void WhenQuitting() override;
    void Record(const LogEntry& entry);

    std::string m_log;
    double m_pauseStartTime = 0;
};

} // namespace qv
