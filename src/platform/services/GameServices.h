#pragma once

#include "platform/core/Signal.h"
#include "platform/services/Service.h"

#include <string>

namespace platform {

/// The platform's player accounts, with which a game account can be linked. This platform has none, so the default's
/// sign-in always fails.
class GameServices : public Service<GameServices> {
public:
    static std::unique_ptr<GameServices> CreateDefault() { return std::make_unique<GameServices>(); }

    virtual void Activate() {}
    /// Signs the local user in and reports whether that worked, at once or later.
    virtual void Authenticate(const Callback<bool>& done) { done(false); }
    /// Empty unless signed in.
    virtual std::string LocalUserId() const { return {}; }
};

} // namespace platform
