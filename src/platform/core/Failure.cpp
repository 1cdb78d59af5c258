/*
 * Records call stacks as text and writes exceptions to the log with the stack of their throw,
 * where they carry one. BackTrace turns return addresses into names through DescribeFrame and
 * keeps each result in a table shared by all threads.
 */
#include "platform/core/Failure.h"

#include "platform/core/Log.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <mutex>
#include <unordered_map>

namespace platform {

namespace {

std::string DescribeFrame(void* address) {
    Dl_info info{};
    if (!dladdr(address, &info))
        return fmt::format("{}", address);
    // With no symbol, the module's file and the offset from its load address still identify the
    // spot.
    if (!info.dli_sname)
        return fmt::format("{}+{:#x}", info.dli_fname,
                           static_cast<char*>(address) - static_cast<char*>(info.dli_fbase));
    // The demangled name is allocated with malloc, hence free; it is null for names that are not
    // mangled, which are then shown as they are.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, nullptr), &std::free);
    const std::string_view name = readable ? readable.get() : info.dli_sname;
    return std::string(name.substr(0, std::min<std::size_t>(name.find('('), 160)));
}

} // namespace

std::string BackTrace() {
    // Looking a name up walks the whole symbol table, and the same error tends to come every frame.
    static std::mutex s_mutex;
    static std::unordered_map<void*, std::string> s_names;

    std::array<void*, 16> frames{};
    const auto count = std::size_t(backtrace(frames.data(), int(frames.size())));
    const std::lock_guard lock(s_mutex);
    std::string trace;
    // Frame 0 is BackTrace itself.
    for (std::size_t i = 1; i < count; ++i) {
        std::string& name = s_names[frames[i]];
        if (name.empty())
            name = DescribeFrame(frames[i]);
        trace += "    at " + name + "\n";
    }
    return trace;
}

std::string ThrowSiteOf(const std::exception& exception) {
    // ThrowSite is no relative of std::exception, so this casts across to a sibling base.
    const auto* site = dynamic_cast<const ThrowSite*>(&exception);
    return site ? site->Trace() : std::string();
}

void LogException(const std::exception* exception) {
    if (exception)
        Log::Write(LogKind::Exception, exception->what(), ThrowSiteOf(*exception));
    else
        Log::Write(LogKind::Exception, "Unknown exception");
}

} // namespace platform
