/*
 * Forwards each platform call unchanged to the desktop billing class, which does the matching and
 * answering.
 */
#include "flow/platform/PlatformUtil.h"

#include "flow/platform/DesktopBilling.h"

namespace flow {

void PlatformUtil::getJava(const std::string& classStr, const std::string& method,
                           const std::vector<std::string>& args) {
    DesktopBilling::call(classStr, method, args);
}

} // namespace flow
