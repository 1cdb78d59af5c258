/*
 * Loads the device's profile on first use, keeps that one copy for the run and writes it back when
 * Save is called.
 */
#include "gameplay/app/LocalStorage.h"

#include "framework/core/Core.h"
#include "platform/core/RunLocal.h"

namespace qv {

namespace {

constexpr std::string_view kKey = "storage";

RunLocal<LocalStorage> s_storage;

} // namespace

LocalStorage& LocalStorage::Instance() {
    return s_storage.GetOr([] {
        const std::shared_ptr<LocalStorage> stored = Fenwix::Core::Load<LocalStorage>(kKey);
        auto profile = std::make_unique<LocalStorage>(stored ? *stored : LocalStorage());
        // A stored list of another length is brought to eight slots: missing ones become -1,
        // surplus ones are dropped.
        profile->m_mechSlots.resize(kSlotCount, -1);
        return profile;
    });
}

void LocalStorage::Save() const {
    Fenwix::Core::Save(kKey, *this);
}

} // namespace qv
