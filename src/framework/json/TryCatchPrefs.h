#pragma once

#include "framework/json/JSON.h"

namespace qv::Fenwix {

/// The framework's access to the preference store. A read never fails: it logs and answers the default. A write
/// saves the store at once and throws when that fails. Main thread only.
class TryCatchPrefs {
public:
    static bool HasKey(std::string_view key);
    static double GetDouble(std::string_view key);
    static bool GetBool(std::string_view key);
    static int GetInt(std::string_view key, int fallback);
    static std::string GetString(std::string_view key, std::string_view fallback);

    static void SetDoubleAndSave(std::string_view key, double value);
    static void SetBoolAndSave(std::string_view key, bool value);
    static void SetIntAndSave(std::string_view key, int value);
    static void SetStringAndSave(std::string_view key, std::string_view value);
    static void Save();

    template <class T>
    static void SaveObject(std::string_view key, const T& object) {
        SetStringAndSave(key, JSON::Serialize(object));
    }

    /// Null when nothing readable is stored.
    template <class T>
    static std::shared_ptr<T> LoadObject(std::string_view key) {
        try {
            return JSON::Parse<T>(GetString(key, {}));
        } catch (const JsonError& error) {
            LogUnreadableObject(key, error);
            return nullptr;
        }
    }

    template <class T>
    static std::shared_ptr<T> LoadObjectOrCreateDefault(std::string_view key) {
        const std::shared_ptr<T> object = LoadObject<T>(key);
        return object ? object : std::make_shared<T>();
    }

private:
    static void LogUnreadableObject(std::string_view key, const JsonError& error);
};

} // namespace qv::Fenwix
