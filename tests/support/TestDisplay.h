#pragma once

#include "engine/platform/Display.h"

#include <memory>

namespace tests {

// A headless display of the given size; records a test failure and returns null if it cannot start.
std::unique_ptr<engine::Display> openTestDisplay(int width, int height);

} // namespace tests
