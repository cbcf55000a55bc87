/*
 * Checks a headless 64 x 48 display: frames drawn with its renderer are saved as PNG and read back
 * pixel by pixel, and events pushed into SDL come out as the engine's own. Failures must leave a
 * usable message, in the log for a screenshot and in the error string for a display that cannot be
 * created. The fixture opens a new display and a temporary folder for each test.
 */
#include "engine/platform/Display.h"

#include "engine/platform/SdlHandles.h"
#include "engine/render/Renderer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SurfacePixels.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestDisplay.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace engine {
namespace {

// Unsets an environment variable for one test and puts it back afterwards.
class ScopedUnsetEnv final {
public:
    // Only the pointer to the name is kept, so the string must outlive this object, as a literal
    // does.
    explicit ScopedUnsetEnv(const char* name) : name(name) {
        if (const char* value = std::getenv(name)) {
            // Copied before the variable is unset, because the pointer from getenv need not stay
            // valid after the environment changes.
            saved = value;
        }
        unsetenv(name);
    }
    ~ScopedUnsetEnv() {
        // A variable that was absent stays absent, which is not the same as being set to an empty
        // text.
        if (saved) {
            setenv(name, saved->c_str(), 1);
        }
    }

private:
    const char* name;
    std::optional<std::string> saved;
};

class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        display = tests::openTestDisplay(64, 48);
        // A fatal failure here keeps the test body from running, so the tests use the display
        // without checking it again.
        ASSERT_NE(display, nullptr);
    }

    SurfaceHandle load(const std::filesystem::path& png) { return SurfaceHandle(IMG_Load(png.c_str())); }

    tests::TempDir dir;
    std::unique_ptr<Display> display;
};

TEST_F(DisplayTest, ScreenshotHoldsTheDrawnFrameAndReplacesAnOlderOne) {
    const auto png = dir.path() / "frame.png";
    const Color32 teal(20, 160, 140);
    // Both passes write to the same path. The first uses another colour, so finding teal
    // afterwards proves that the second save replaced the file.
    for (Color32 fill : {Color32(200, 40, 20), teal}) {
        display->renderer().clear(Color::black());
        display->renderer().fillRect(Rect(10, 8, 20, 16), Color(fill));
        ASSERT_TRUE(display->saveScreenshot(png));
    }
    const auto image = load(png);
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, 64);
    EXPECT_EQ(image->h, 48);
    // The rectangle covers x 10 to 29 and y 8 to 23. The checks take its first and last pixels and
    // then the neighbours just outside, which catches an edge that is off by one.
    EXPECT_EQ(tests::pixelAt(*image, 10, 8), teal);
    EXPECT_EQ(tests::pixelAt(*image, 29, 23), teal);
    EXPECT_EQ(tests::pixelAt(*image, 30, 23), Color32(0, 0, 0));
    EXPECT_EQ(tests::pixelAt(*image, 9, 8), Color32(0, 0, 0));
    // Only the finished file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(DisplayTest, ScreenshotIntoAMissingFolderFailsAndSaysWhere) {
    tests::LogCapture log;
    EXPECT_FALSE(display->saveScreenshot(dir.path() / "no-such-folder" / "frame.png"));
    EXPECT_TRUE(log.contains("no-such-folder"));
}

TEST_F(DisplayTest, ReportsItsSizeAndPassesQueuedEventsOn) {
    EXPECT_TRUE(display->headless());
    EXPECT_EQ(display->width(), 64);
    EXPECT_EQ(display->height(), 48);
    EXPECT_EQ(display->renderer().width(), 64);
    EXPECT_EQ(display->renderer().height(), 48);
    // Empties the queue of whatever opening the display left there, so the quit event is the only
    // one counted below.
    display->pollEvents();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    const auto events = display->pollEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, PlatformEvent::Kind::Quit);
}

TEST_F(DisplayTest, WithoutADisplayServerTheErrorPointsToHeadless) {
    // Both variables have to go, since SDL can reach a screen through either X11 or Wayland.
    ScopedUnsetEnv x11("DISPLAY");
    ScopedUnsetEnv wayland("WAYLAND_DISPLAY");
    std::string error;
    DisplayOptions options;
    options.title = "Tallowfen";
    EXPECT_EQ(Display::create(options, error), nullptr);
    EXPECT_NE(error.find("--headless"), std::string::npos) << error;
}

} // namespace
} // namespace engine
