/*
 * Feeds hand-built SDL events to an EventTranslator and compares what comes back, with nullopt
 * standing for an event that is dropped. One group of helpers builds the SDL input, another builds
 * the expected PlatformEvent, and the table in the first test pairs them. Each row gets a fresh
 * translator, because pointer ids given to fingers are state that lives from one call to the next.
 * The second test keeps one translator through a whole sequence of touches to check that state.
 */
#include "engine/platform/EventTranslator.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace engine {
namespace {

using Kind = PlatformEvent::Kind;

// The window size given to each translate call. SDL reports finger positions as fractions of the
// window, so a touch at 0.25, 0.5 must come back as 0.25 * 800 = 200 and 0.5 * 600 = 300.
constexpr int kWidth = 800;
constexpr int kHeight = 600;

// SDL_Event is a union whose members all begin with the type field, so writing e.key.type also
// sets e.type. A nonzero repeat marks a press that SDL generates while the key is held.
SDL_Event key(Uint32 type, SDL_Scancode scancode, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.key.type = type;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

// SDL puts SDL_TOUCH_MOUSEID in which when it made the mouse event up from a touch; the tests for
// a real mouse pass 0.
SDL_Event mouseButton(Uint32 type, Uint32 which, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.button.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.motion.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Only the precise fields are filled in, so a fraction such as 0.5 must survive translation. The
// whole-number x and y of the SDL event are left alone.
SDL_Event wheel(float x, float y, Uint32 direction) {
    SDL_Event e{};
    e.wheel.type = SDL_MOUSEWHEEL;
    e.wheel.preciseX = x;
    e.wheel.preciseY = y;
    e.wheel.direction = direction;
    return e;
}

// The default touch device only has to differ from SDL_MOUSE_TOUCHID, which marks touches that SDL
// made up from the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 7) {
    SDL_Event e{};
    e.tfinger.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// For the size events data1 and data2 carry the new width and height; the focus events leave them
// at 0.
SDL_Event window(Uint8 event, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.window.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

// The text lives in a fixed array inside the event, so SDL_strlcpy cuts it to that size and always
// ends it with a null.
SDL_Event typed(const char* utf8) {
    SDL_Event e{};
    e.text.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, utf8, sizeof(e.text.text));
    return e;
}

SDL_Event quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
}

// Fields that the kind does not use keep their defaults, so the comparison also catches a
// translator that fills in something extra.
PlatformEvent expect(Kind kind) {
    PlatformEvent e;
    e.kind = kind;
    return e;
}

PlatformEvent expectKey(Kind kind, int keycode) {
    PlatformEvent e = expect(kind);
    e.key = keycode;
    return e;
}

// The mouse is pointer 0 and fingers count from 1, so the two can never be taken for each other. A
// move carries button 0, as no button changed.
PlatformEvent expectPointer(Kind kind, int pointerId, int button, Vector2 position) {
    PlatformEvent e = expect(kind);
    e.pointerId = pointerId;
    e.button = button;
    e.position = position;
    return e;
}

PlatformEvent expectWheel(Vector2 steps) {
    PlatformEvent e = expect(Kind::Wheel);
    e.wheel = steps;
    return e;
}

PlatformEvent expectText(const char* utf8) {
    PlatformEvent e = expect(Kind::TextInput);
    e.text = utf8;
    return e;
}

PlatformEvent expectResized(int width, int height) {
    PlatformEvent e = expect(Kind::Resized);
    e.width = width;
    e.height = height;
    return e;
}

TEST(EventTranslatorTest, TranslatesEachKindAndDropsWhatTheGameMustNotSeeTwice) {
    struct Case {
        const char* name;
        SDL_Event event;
        std::optional<PlatformEvent> expected;
    };
    // The nullopt rows guard against one action arriving twice. SDL can send a touch both as a
    // finger and as a mouse event, and follows SIZE_CHANGED with RESIZED when the user resizes the
    // window, so one of each pair must be dropped. Escape is reported as Back on the press alone,
    // which is why its release gives nothing while the release of an ordinary key gives KeyUp.
    const std::vector<Case> cases = {
        {"window close", quit(), expect(Kind::Quit)},
        {"escape is back", key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), expect(Kind::Back)},
        {"system back key", key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK, SDLK_AC_BACK), expect(Kind::Back)},
        {"held escape repeats nothing", key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 1), std::nullopt},
        {"escape release", key(SDL_KEYUP, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), std::nullopt},
        {"key press", key(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a), expectKey(Kind::KeyDown, SDLK_a)},
        {"held key repeat", key(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a, 1), std::nullopt},
        {"key release", key(SDL_KEYUP, SDL_SCANCODE_SPACE, SDLK_SPACE), expectKey(Kind::KeyUp, SDLK_SPACE)},
        {"right button down", mouseButton(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_RIGHT, 30, 40),
         expectPointer(Kind::PointerDown, 0, SDL_BUTTON_RIGHT, {30, 40})},
        {"left button up", mouseButton(SDL_MOUSEBUTTONUP, 0, SDL_BUTTON_LEFT, 31, 41),
         expectPointer(Kind::PointerUp, 0, SDL_BUTTON_LEFT, {31, 41})},
        {"mouse echo of a touch", mouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT, 1, 1),
         std::nullopt},
        {"mouse move", mouseMotion(5, 6), expectPointer(Kind::PointerMove, 0, 0, {5, 6})},
        {"wheel", wheel(0.5f, -2.0f, SDL_MOUSEWHEEL_NORMAL), expectWheel({0.5f, -2.0f})},
        {"flipped wheel", wheel(1.0f, 3.0f, SDL_MOUSEWHEEL_FLIPPED), expectWheel({-1.0f, -3.0f})},
        {"finger scaled to window pixels", finger(SDL_FINGERDOWN, 42, 0.25f, 0.5f),
         expectPointer(Kind::PointerDown, 1, SDL_BUTTON_LEFT, {200, 300})},
        {"touch echo of the mouse", finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f, SDL_MOUSE_TOUCHID), std::nullopt},
        {"focus gained", window(SDL_WINDOWEVENT_FOCUS_GAINED), expect(Kind::FocusGained)},
        {"focus lost", window(SDL_WINDOWEVENT_FOCUS_LOST), expect(Kind::FocusLost)},
        {"size changed", window(SDL_WINDOWEVENT_SIZE_CHANGED, 1024, 768), expectResized(1024, 768)},
        {"typed text keeps its UTF-8", typed("-7\xE6\xB0\xB4"), expectText("-7\xE6\xB0\xB4")},
        {"resized repeats size changed", window(SDL_WINDOWEVENT_RESIZED, 1024, 768), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A translator shared by the rows would carry fingers over: the finger row expects id 1
        // and never lifts its finger.
        EventTranslator translator;
        EXPECT_EQ(translator.translate(c.event, kWidth, kHeight), c.expected);
    }
}

TEST(EventTranslatorTest, FingersKeepTheirPointerIdUntilLiftedAndFreedIdsAreReused) {
    EventTranslator translator;
    // The optional is dereferenced unchecked, so this helper is only for events that must
    // translate.
    const auto pointerId = [&](const SDL_Event& e) {
        return translator.translate(e, kWidth, kHeight)->pointerId;
    };
    EXPECT_EQ(pointerId(finger(SDL_FINGERDOWN, 100, 0.1f, 0.1f)), 1);
    EXPECT_EQ(pointerId(finger(SDL_FINGERDOWN, 200, 0.2f, 0.2f)), 2);
    EXPECT_EQ(pointerId(finger(SDL_FINGERMOTION, 100, 0.3f, 0.1f)), 1);
    // The lift itself still reports the finger's id; the id becomes free only afterwards.
    EXPECT_EQ(pointerId(finger(SDL_FINGERUP, 100, 0.3f, 0.1f)), 1);
    EXPECT_EQ(pointerId(finger(SDL_FINGERMOTION, 200, 0.2f, 0.3f)), 2);
    // The first finger's id is free again; the second finger keeps its own.
    EXPECT_EQ(pointerId(finger(SDL_FINGERDOWN, 300, 0.5f, 0.5f)), 1);
    EXPECT_EQ(pointerId(finger(SDL_FINGERUP, 200, 0.2f, 0.3f)), 2);
    EXPECT_EQ(pointerId(finger(SDL_FINGERDOWN, 400, 0.5f, 0.5f)), 2);
}

} // namespace
} // namespace engine
