/*
 * Starts a headless display and reports a failed start as a test failure.
 */
#include "tests/support/TestDisplay.h"

#include <gtest/gtest.h>

#include <string>

namespace tests {

std::unique_ptr<engine::Display> openTestDisplay(int width, int height) {
    std::string error;
    engine::DisplayOptions options;
    options.headless = true;
    options.width = width;
    options.height = height;
    auto display = engine::Display::create(options, error);
    if (!display) {
        // ADD_FAILURE does not stop the test, so the caller must check for null before using the
        // display.
        ADD_FAILURE() << "headless display: " << error;
    }
    return display;
}

} // namespace tests
