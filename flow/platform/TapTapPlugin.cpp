/*
 * Answers a login request by dispatching the login success event straight away, with no account
 * check.
 */
#include "flow/platform/TapTapPlugin.h"

#include "data/GameLogicEventConst.h"
#include "library/events/EventCenter.h"

namespace flow {

void TapTapPlugin::login() {
    library::EventCenter::dispatchEvent(data::UIEventConst::SDK_Login_SUCCESS);
}

} // namespace flow
