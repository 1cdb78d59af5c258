/*
 * Keeps typed values in a map and moves the whole map to and from one file as CBOR. The
 * constructor loads it, the setters change only memory and mark it changed, and Save, which the
 * destructor also calls, writes when that mark is set. A file that fails to load is moved aside
 * before a later Save can replace it; if even that fails, Save refuses to write changes for the
 * rest of the run.
 */
#include "platform/services/Preferences.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

using Json = nlohmann::json;
using Values = std::map<std::string, Preferences::Value, std::less<>>;

template <class T>
T ValueOr(const Preferences::Value* value, T fallback) {
    // get_if answers null both for a null pointer and for another kind, so one test covers a
    // missing key and a mismatch: an int 2 read with GetDouble gives the fallback.
    const T* typed = std::get_if<T>(value);
    return typed ? *typed : fallback;
}

// CBOR keeps the four kinds apart and carries any bytes and any float exactly.
std::string Encode(const Values& values) {
    Json object = Json::object();
    for (const auto& entry : values)
        std::visit([&](const auto& value) { object[entry.first] = value; }, entry.second);
    std::string bytes;
    Json::to_cbor(object, bytes);
    return bytes;
}

Values Decode(const std::string& bytes) {
    Values values;
    const Json object = Json::from_cbor(bytes);
    // Content that is not an object throws here, and a value of no known kind throws at the last
    // get; Load catches both.
    for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) {
        if (value.is_number_integer())
            values.emplace(key, value.get<int>());
        else if (value.is_number_float())
            values.emplace(key, value.get<double>());
        else if (value.is_boolean())
            values.emplace(key, value.get<bool>());
        else
            values.emplace(key, value.get<std::string>());
    }
    return values;
}

} // namespace

Preferences::Preferences(const std::filesystem::path& folder) : m_file(folder, "preferences") {
    Load();
}

Preferences::~Preferences() {
    // Save can throw, and an exception that left a destructor would end the program.
    Guarded([this] { Save(); });
}

std::unique_ptr<Preferences> Preferences::CreateDefault() {
    return std::make_unique<Preferences>(Folders::Data());
}

const Preferences::Value* Preferences::Find(std::string_view key) const {
    return ValueAt(m_values, key);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return ValueOr(Find(key), fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return static_cast<float>(GetDouble(key, fallback));
}

double Preferences::GetDouble(std::string_view key, double fallback) const {
    return ValueOr(Find(key), fallback);
}

bool Preferences::GetBool(std::string_view key, bool fallback) const {
    return ValueOr(Find(key), fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return ValueOr(Find(key), std::string(fallback));
}

void Preferences::DeleteKey(std::string_view key) {
    if (m_values.erase(std::string(key)) > 0)
        m_changed = true;
}

void Preferences::Save() {
    if (!m_changed)
        return;
    if (m_unreadableFileInPlace)
        throw Failure("Preferences are not saved: that would overwrite a file that could not be read");
    m_file.Write(Encode(m_values));
    // Reached only after a successful write, so a failed one can be tried again.
    m_changed = false;
}

void Preferences::Set(std::string_view key, Value value) {
    // An equal value of the same kind spares a write; int 1 and double 1.0 count as different.
    if (const Value* old = Find(key); old && *old == value)
        return;
    m_values.insert_or_assign(std::string(key), std::move(value));
    m_changed = true;
}

void Preferences::Load() {
    try {
        // The map is assigned only once Decode has succeeded, so a broken file leaves no partial
        // values.
        if (const std::optional<std::string> bytes = m_file.Read())
            m_values = Decode(*bytes);
    } catch (const Json::exception&) {
        // The library's own message may quote what it read.
        SetAsideUnreadable("The content is malformed");
    } catch (const std::exception& error) {
        SetAsideUnreadable(error.what());
    }
}

void Preferences::SetAsideUnreadable(std::string_view reason) {
    Log::Error("Preferences cannot be read: {}", reason);
    try {
        Log::Warning("The unreadable preferences are kept as {}", m_file.SetAside().string());
    } catch (const std::exception& error) {
        m_unreadableFileInPlace = true;
        Log::Error("The unreadable preferences cannot be set aside: {}", error.what());
    }
}

} // namespace platform
