/*
 * Registers the component's own object with InputControl when the component starts.
 */
#include "library/input/InputIgnoreObject.h"

#include "library/input/InputControl.h"

namespace library {

void InputIgnoreObject::start() {
    InputControl::addIgnoreObject(gameObjectPtr());
}

} // namespace library
