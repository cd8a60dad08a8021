/*
 * Resolves a host name to its first IPv4 address in dotted form through the abstract socket
 * library, wrapped in a start and a stop that check what the library reports. DoResolve runs
 * StartWinsock, ResolveHostAddress with index 0 and StopWinsock in that order, and turns a failed
 * step or an empty address into "unresolved". Start and stop errors go to the fatal handler, and
 * the routine gives up when that handler returns. SystemSocketLibrary asks getaddrinfo and reports
 * fixed start-up values.
 */
#include "info/HostResolve.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>

namespace lumeno {

namespace {

// 257 is 0x0101, so LowByteOf gives 1 and HighByteOf gives 257 / 256 = 1, which is version 1.1.
constexpr uint16_t kWinsockVersion11 = 257;  // major 1 in the low byte, minor 1 in the high byte
constexpr int kMinSockets = 1;

}  // namespace

int SystemSocketLibrary::Startup(uint16_t /*requestedVersion*/, SocketLibraryInfo& info) {
    info.wVersion = kWinsockVersion11;
    info.iMaxSockets = 1;
    return 0;
}

int SystemSocketLibrary::Cleanup() { return 0; }

std::optional<HostEntry> SystemSocketLibrary::GetHostByName(const std::string& name) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;  // one entry per address, not one per socket type
    addrinfo* found = nullptr;
    // The list from getaddrinfo is freed below only after a successful lookup; a failed one
    // returns nothing.
    if (getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0 || !found) return std::nullopt;
    HostEntry entry;
    for (const addrinfo* a = found; a; a = a->ai_next) {
        // Entries that are not IPv4 or are too short for a sockaddr_in are skipped.
        if (a->ai_family != AF_INET || a->ai_addrlen < sizeof(sockaddr_in)) continue;
        const auto* in = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
        std::vector<uint8_t> bytes(4);
        // sin_addr is already in network order, so byte 0 becomes the first dotted group.
        std::memcpy(bytes.data(), &in->sin_addr, 4);
        entry.addresses.push_back(std::move(bytes));
    }
    freeaddrinfo(found);
    // A name with no usable IPv4 entry reads the same as a name that cannot be resolved.
    if (entry.addresses.empty()) return std::nullopt;
    return entry;
}

std::string ResolveHostAddress(SocketLibrary& sockets, const std::string& hostname, int16_t index) {
    // A negative index gives "" without a lookup.
    if (index < 0) return {};
    const std::optional<HostEntry> entry = sockets.GetHostByName(hostname);
    if (!entry || static_cast<size_t>(index) >= entry->addresses.size()) return {};
    const std::vector<uint8_t>& address = entry->addresses[static_cast<size_t>(index)];
    std::string dotted;
    for (int i = 0; i < entry->length && static_cast<size_t>(i) < address.size(); ++i) {
        if (i > 0) dotted += '.';
        dotted += std::to_string(address[static_cast<size_t>(i)]);
    }
    return dotted;
}

bool StartWinsock(SocketLibrary& sockets, const FatalSocketError& fatal) {
    SocketLibraryInfo info{};
    if (sockets.Startup(kWinsockVersion11, info) != 0) {
        fatal("Winsock.dll is not responding.");
        return false;
    }
    const int16_t version = static_cast<int16_t>(info.wVersion);
    const int32_t major = LowByteOf(version);
    const int32_t minor = HighByteOf(version);
    // Version 1.1 or later passes; a report of major 1 and minor 0 is refused.
    if (major < 1 || (major == 1 && minor < 1)) {
        fatal("Windows Sockets version " + std::to_string(major) + "." + std::to_string(minor) +
              " is not supported by winsock.dll ");
        return false;
    }
    if (info.iMaxSockets < kMinSockets) {
        fatal("This application requires a minimum of " + std::to_string(kMinSockets) + " supported sockets.");
        return false;
    }
    return true;
}

bool StopWinsock(SocketLibrary& sockets, const FatalSocketError& fatal) {
    const int result = sockets.Cleanup();
    if (result != 0) {
        fatal("Socket error " + std::to_string(result) + " occurred in Cleanup ");
        return false;
    }
    return true;
}

std::string DoResolve(SocketLibrary& sockets, const std::string& hostname, const FatalSocketError& fatal) {
    if (!StartWinsock(sockets, fatal)) return "unresolved";
    const std::string address = ResolveHostAddress(sockets, hostname, 0);
    // The library is released even when the lookup found nothing, and a failed release discards
    // any address found.
    if (!StopWinsock(sockets, fatal)) return "unresolved";
    return address.empty() ? "unresolved" : address;
}

int32_t LowByteOf(int16_t value) { return static_cast<int32_t>(value) & 0xFF; }

// The quotient truncates toward zero: -1 gives 0, while -257 gives -1 and so 255.
int32_t HighByteOf(int16_t value) { return (static_cast<int32_t>(value) / 256) & 0xFF; }

}  // namespace lumeno
