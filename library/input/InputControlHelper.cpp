/*
 * Passes the engine's frame delta to InputControl::update on each component update.
 */
#include "library/input/InputControlHelper.h"

#include "engine/core/Time.h"
#include "library/input/InputControl.h"

namespace library {

void InputControlHelper::update() {
    InputControl::update(engine::Time::deltaTime());
}

} // namespace library
