#pragma once

#include "framework/core/FenwixBehaviour.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace qv::Fenwix {

class FrameworkTest : public EngineTest {
public:
    static FenwixBehaviour& StartFramework(const std::string& serverUrl = {}, bool debugMode = false) {
        const BuildScope scope;
        auto& behaviour = SceneObject::Create("Fenwix").Add<FenwixBehaviour>();
        behaviour.serverUrl = serverUrl;
        behaviour.debugMode = debugMode;
        return behaviour;
    }

    /// A callback that adds `name` to `calls`.
    Callback<> Note(const std::string& name) {
        return [this, name] { calls += name; };
    }

    std::string calls;
};

/// The message of what `action` throws; empty when it does not throw.
inline std::string FailureOf(const std::function<void()>& action) {
    try {
        action();
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

} // namespace qv::Fenwix
