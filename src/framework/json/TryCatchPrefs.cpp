/*
 * Wraps the preference store with typed reads that fall back to a default and writes that save
 * immediately. The getters share one template, whose type comes from the fallback they pass; the
 * setters store the value first and then call Save. Failures to parse stored objects are logged
 * here for the header's LoadObject.
 */
#include "framework/json/TryCatchPrefs.h"

#include "platform/core/Log.h"
#include "platform/services/Preferences.h"

namespace qv::Fenwix {
namespace {

template <class T>
T Read(std::string_view key, T fallback) {
    const Preferences::Value* value = Preferences::Instance().Find(key);
    // For a null pointer get_if gives null too, so a missing key and a wrong type both get past
    // this line. The next test tells them apart: only the wrong type is logged.
    if (const T* typed = std::get_if<T>(value))
        return *typed;
    if (value)
        Log::Error("The preference '{}' is not of type {}", key, TypeName(typeid(T)));
    return fallback;
}

} // namespace

bool TryCatchPrefs::HasKey(std::string_view key) {
    return Preferences::Instance().HasKey(key);
}

double TryCatchPrefs::GetDouble(std::string_view key) {
    return Read(key, 0.0);
}

bool TryCatchPrefs::GetBool(std::string_view key) {
    return Read(key, false);
}

int TryCatchPrefs::GetInt(std::string_view key, int fallback) {
    return Read(key, fallback);
}

std::string TryCatchPrefs::GetString(std::string_view key, std::string_view fallback) {
    // The fallback becomes a std::string because its type is also the one looked up in the store.
    return Read(key, std::string(fallback));
}

void TryCatchPrefs::SetDoubleAndSave(std::string_view key, double value) {
    Preferences::Instance().SetDouble(key, value);
    Save();
}

void TryCatchPrefs::SetBoolAndSave(std::string_view key, bool value) {
    Preferences::Instance().SetBool(key, value);
    Save();
}

void TryCatchPrefs::SetIntAndSave(std::string_view key, int value) {
    Preferences::Instance().SetInt(key, value);
    Save();
}

void TryCatchPrefs::SetStringAndSave(std::string_view key, std::string_view value) {
    Preferences::Instance().SetString(key, value);
    Save();
}

void TryCatchPrefs::Save() {
    Preferences::Instance().Save();
}

void TryCatchPrefs::LogUnreadableObject(std::string_view key, const JsonError& error) {
    // A mismatch quotes what it found, which may be the access identifier.
    const std::string_view reason = error.what();
    // Without that phrase find gives npos, and substr then keeps the whole message.
    Log::Error("The stored object '{}' cannot be read: {}", key, reason.substr(0, reason.find(" but found ")));
}

} // namespace qv::Fenwix
