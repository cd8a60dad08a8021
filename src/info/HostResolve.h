// Host name lookup of the update window: the first IPv4 address of a host in dotted
// form. The socket library is started before and released after every lookup, and a
// library that cannot serve ends the program with a message.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumeno {

// The title of the messages about the socket library: the program's title.
inline constexpr std::string_view kSocketMessageTitle = "Lumenowork";

// What the socket library reports when it starts.
struct SocketLibraryInfo {
    uint16_t wVersion = 0;     // version it will use: major in the low byte, minor in the high byte
    uint16_t iMaxSockets = 0;  // how many sockets it offers
};

// A host's address list, each address `length` bytes in network order.
struct HostEntry {
    int length = 4;
    std::vector<std::vector<uint8_t>> addresses;
};

class SocketLibrary {
public:
    virtual ~SocketLibrary() = default;
    // 0 when started; fills `info`.
    virtual int Startup(uint16_t requestedVersion, SocketLibraryInfo& info) = 0;
    // 0 when released.
    virtual int Cleanup() = 0;
    // The host's entry, or nothing when the name cannot be resolved.
    virtual std::optional<HostEntry> GetHostByName(const std::string& name) = 0;
};

// The system's resolver (getaddrinfo, IPv4). It needs no start-up, so it reports
// version 1.1 and one socket, and releasing it cannot fail.
class SystemSocketLibrary final : public SocketLibrary {
public:
    int Startup(uint16_t requestedVersion, SocketLibraryInfo& info) override;
    int Cleanup() override;
    std::optional<HostEntry> GetHostByName(const std::string& name) override;
};

// Shows the message and ends the program; it does not return in the program (a test's
// handler may, and the routine then gives up).
using FatalSocketError = std::function<void(const std::string& message)>;

// The index-th address (from 0) of the host in dotted decimal form, or "" when the
// name cannot be resolved or the list is shorter.
std::string ResolveHostAddress(SocketLibrary& sockets, const std::string& hostname, int16_t index);

// Starts the library asking for version 1.1; false after a fatal error.
bool StartWinsock(SocketLibrary& sockets, const FatalSocketError& fatal);
// Releases the library; false after a fatal error.
bool StopWinsock(SocketLibrary& sockets, const FatalSocketError& fatal);

// Start, look up the first address, stop: the address, or "unresolved".
std::string DoResolve(SocketLibrary& sockets, const std::string& hostname, const FatalSocketError& fatal);

// Low 8 bits; and the value divided by 256 (truncated toward zero), its low 8 bits.
int32_t LowByteOf(int16_t value);
int32_t HighByteOf(int16_t value);

}  // namespace lumeno
