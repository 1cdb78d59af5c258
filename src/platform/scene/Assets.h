#pragma once

#include "platform/scene/Template.h"

#include <typeinfo>

namespace platform {

/// Things that content registers by name and behaviour loads by name. Each is built on its first load and kept for
/// the run. Main thread only.
class Assets {
public:
    template <class T>
    static void Register(std::string name, std::function<std::shared_ptr<T>()> build) {
        RegisterAny(std::move(name), typeid(T), std::move(build));
    }
    /// Null when nothing of that name and type is registered.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view name) {
        return std::static_pointer_cast<T>(LoadAny(name, typeid(T)));
    }

    /// Under the template's own name.
    static void RegisterTemplate(const AnyTemplate& added);
    /// Empty when there is none.
    static Template<> FindTemplate(std::string_view name);

private:
    static void RegisterAny(std::string name, const std::type_info& type, std::function<std::shared_ptr<void>()> build);
    static std::shared_ptr<void> LoadAny(std::string_view name, const std::type_info& type);
};

} // namespace platform
