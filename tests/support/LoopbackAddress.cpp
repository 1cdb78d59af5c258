/*
 * Picks loopback addresses by counting up from a start that depends on the process id, and claims
 * each through a socket name that the system grants once.
 */
#include "support/LoopbackAddress.h"

#include "platform/core/Failure.h"

#include <fmt/format.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace qv::test {
namespace {

/// Takes `name` among all processes until this one ends: the socket that holds it is never closed.
bool Claim(const std::string& name) {
    const int holder = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (holder < 0)
        throw platform::Failure("No socket to claim a loopback address with");
    sockaddr_un address{.sun_family = AF_UNIX};
    // The first byte stays zero, which on Linux makes an abstract name: it leaves no file, and
    // goes when its socket does.
    name.copy(address.sun_path + 1, sizeof address.sun_path - 1);
    if (bind(holder, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return true;
    close(holder);
    return false;
}

} // namespace

std::string UniqueLoopbackAddress() {
    for (unsigned number = static_cast<unsigned>(getpid()) * 251;; ++number) {
        std::string address =
            fmt::format("127.{}.{}.{}", 64 + number / 250 / 256 % 128, number / 250 % 256, 1 + number % 250);
        if (Claim("quorvane-test-" + address))
            return address;
    }
}

} // namespace qv::test
