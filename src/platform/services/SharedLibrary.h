#pragma once

#include <string>
#include <string_view>

namespace platform {

/// A shared library from the executable's own folder. It stays loaded until the process ends. Any thread.
class SharedLibrary {
public:
    /// `name` has no prefix or extension. Throws Failure.
    explicit SharedLibrary(std::string_view name);

    /// Throws Failure when the library has no such entry point.
    template <class Function>
    Function* Find(const char* entryPoint) const {
        return reinterpret_cast<Function*>(Address(entryPoint));
    }

private:
    void* Address(const char* entryPoint) const;

    std::string m_file;
    void* m_handle = nullptr;
};

} // namespace platform
