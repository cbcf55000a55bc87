/*
 * Keeps the list of live raycasters current through their own constructors and destructors, so
 * all() needs no separate registration step.
 */
#include "engine/input/PointerRaycaster.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<const PointerRaycaster*>& registry() {
    // Built on first use, so a raycaster with static storage can register too.
    static std::vector<const PointerRaycaster*> list;
    return list;
}

} // namespace

PointerRaycaster::PointerRaycaster() {
    registry().push_back(this);
}

PointerRaycaster::~PointerRaycaster() {
    std::erase(registry(), this);
}

const std::vector<const PointerRaycaster*>& PointerRaycaster::all() {
    return registry();
}

} // namespace engine
