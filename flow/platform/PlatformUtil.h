#pragma once

#include <string>
#include <vector>

namespace flow {

// The bridge to the platform side's classes. The desktop build has no Java side: its store
// stand-in, DesktopBilling, answers the billing class's calls instead.
class PlatformUtil final {
public:
    PlatformUtil() = delete;

    // Calls `method` with `args` on the instance of the platform class `classStr`; no result.
    static void getJava(const std::string& classStr, const std::string& method,
                        const std::vector<std::string>& args);
};

} // namespace flow
