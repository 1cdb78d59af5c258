#pragma once

#include "platform/services/SealedFile.h"
#include "platform/services/Service.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// The preference store: typed values by key, kept in one sealed file of the data folder.
///
///     Preferences::Instance().SetInt("language", 2);
///     Preferences::Instance().Save();
///
/// A read answers its fallback when the key is missing or holds another kind of value. What is not saved by the end
/// of the run is saved then. A file that cannot be read is logged and set aside, and the store starts empty.
class Preferences final : public Service<Preferences> {
public:
    using Value = std::variant<int, double, bool, std::string>;

    explicit Preferences(const std::filesystem::path& folder);
    ~Preferences() override;
    static std::unique_ptr<Preferences> CreateDefault();

    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
    /// Null when the key is missing; valid until the next change of the store.
    const Value* Find(std::string_view key) const;

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    double GetDouble(std::string_view key, double fallback = 0) const;
    bool GetBool(std::string_view key, bool fallback = false) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { SetDouble(key, value); }
    void SetDouble(std::string_view key, double value) { Set(key, value); }
    void SetBool(std::string_view key, bool value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);

    /// Writes the file if anything changed. On failure it throws; the old file and the changes in memory both stay.
    void Save();

private:
    void Set(std::string_view key, Value value);
    void Load();
    void SetAsideUnreadable(std::string_view reason);

    SealedFile m_file;
    std::map<std::string, Value, std::less<>> m_values;
    bool m_changed = false;
    bool m_unreadableFileInPlace = false;
};

} // namespace platform
