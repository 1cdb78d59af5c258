/*
 * Loads a library by full path and looks up its entry points, turning each failure into a Failure.
 * RTLD_NOW resolves the library's undefined functions while loading, so a missing one fails the
 * constructor and not a later call.
 */
#include "platform/services/SharedLibrary.h"

#include "platform/core/Failure.h"
#include "platform/core/Settings.h"

#include <dlfcn.h>
#include <fmt/format.h>

namespace platform {

SharedLibrary::SharedLibrary(std::string_view name)
    : m_file(Folders::Assets().parent_path() / fmt::format("lib{}.so", name)),
      m_handle(dlopen(m_file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (!m_handle)
        throw Failure(fmt::format("Cannot load a library: {}", dlerror()));
}

void* SharedLibrary::Address(const char* entryPoint) const {
    void* address = dlsym(m_handle, entryPoint);
    if (!address)
        throw Failure(fmt::format("{} has no entry point {}", m_file, entryPoint));
    return address;
}

} // namespace platform
