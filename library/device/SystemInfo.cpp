/*
 * Builds the report for the running machine from POSIX calls and the standard library, leaving a
 * field at its default when its query fails.
 */
#include "library/device/SystemInfo.h"

#include <unistd.h>

#include <array>
#include <thread>

namespace library {

SystemInfo SystemInfo::current() {
    SystemInfo info;
    info.deviceModel = "PC";
    info.deviceType = "Desktop";
    std::array<char, 256> host{};
    // The zero-filled last byte is withheld from the call, so even a truncated name stays
    // terminated.
    if (gethostname(host.data(), host.size() - 1) == 0) {
        info.deviceName = host.data();
    }
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0) {
        // Widened before multiplying: 4194304 pages of 4096 bytes give 16384 MB.
        info.systemMemorySize = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
    }
    info.processorCount = static_cast<int>(std::thread::hardware_concurrency());
    return info;
}

} // namespace library
