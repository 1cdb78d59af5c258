/*
 * Turns each missing binding into a message with the component's class and the field, then logs it
 * and keeps it for the run, in order of first report.
 */
#include "platform/scene/Bindings.h"

#include "platform/core/Log.h"
#include "platform/core/RunLocal.h"
#include "platform/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <typeinfo>

namespace platform {

namespace {

struct Reports {
    std::set<std::string, std::less<>> seen;
    std::vector<std::string> inOrder;
};

RunLocal<Reports> s_reports;

/// The class name as written, without its namespaces: "qv::UI::Hud" reads "Hud".
std::string ReadableName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 ? demangled.get() : type.name();
    // The search for the last scope stops at the first template bracket, so "a::B<c::D>" reads
    // "B<c::D>" and not "D>".
    const std::size_t scopeEnd = name.rfind("::", name.find('<'));
    return scopeEnd == std::string::npos ? name : name.substr(scopeEnd + 2);
}

} // namespace

const std::vector<std::string>& BindingCheck::Reported() {
    return s_reports->inOrder;
}

void BindingCheck::Missing(std::string_view field) const {
    std::string message =
        ReadableName(typeid(m_component)) + ": required binding " + std::string(field) + " is not set";
    // The message itself is the key, so many components of one class that lack the same field give
    // one report.
    if (!s_reports->seen.insert(message).second)
        return;
    Log::Error(message);
    s_reports->inOrder.push_back(std::move(message));
}

} // namespace platform
