#pragma once

#include "engine/math/Vector3.h"

#include <string>
#include <variant>

namespace library {

// A value kept on a blackboard or in a behaviour tree's data table. Equality is exact: the same
// alternative holding the same value, so a boxed 1 never equals a boxed true.
using BoxedValue = std::variant<bool, int, float, std::string, engine::Vector3>;

} // namespace library
