/*
 * Gives UI tests a canvas of fixed size and feeds scripted input to the engine loop. A test builds
 * rects under the canvas, converts canvas points to window pixels, and injects events at those
 * pixels. The pointer helpers share one event builder and differ just in the event kind. Input
 * state is static, so it is cleared both before and after a test.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/platform/PlatformEvent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

#include <memory>
#include <string>

namespace tests {

// A headless scene with one canvas of 800 x 600 window pixels at one pixel per unit, and
// builders for rects and scripted pointers.
class UIFixture : public EngineFixture {
protected:
    static constexpr float kWidth = 800;
    static constexpr float kHeight = 600;

    UIFixture() {
        // Without this reset, a pointer or key left down by an earlier test could still count as
        // held here.
        engine::Input::reset();
        engine::Canvas::setScreenSize({kWidth, kHeight});
        canvasObject = engine::GameObject::create("Canvas");
        canvas = canvasObject->addComponent<engine::Canvas>();
        // At constant pixel size one canvas unit is one window pixel. screenOf applies no scale,
        // so it depends on this mode.
        canvas->scaleMode = engine::Canvas::ScaleMode::ConstantPixelSize;
    }
    ~UIFixture() override { engine::Input::reset(); }

    // A child rect centred on its anchor point at `centre` (parent units from the anchors' point).
    std::shared_ptr<engine::GameObject> makeRect(const std::string& name, engine::GameObject& parent,
                                                 engine::Vector2 centre, engine::Vector2 size) {
        auto object = engine::GameObject::create(name);
        object->transform().setParent(&parent.transform(), false);
        // Anchors and pivot stay as requireRectTransform provides them. A test that needs others
        // sets them on the returned object.
        engine::RectTransform& rt = engine::requireRectTransform(*object);
        rt.setAnchoredPosition(centre);
        rt.setSizeDelta(size);
        return object;
    }

    // Window pixels of a point given in canvas units from the window's centre (y up).
    static engine::Vector2 screenOf(engine::Vector2 canvasPoint) {
        // Window pixels start at the top left with y down, so y is subtracted: (0, 0) becomes
        // (400, 300) and (100, 50) becomes (500, 250).
        return {kWidth / 2 + canvasPoint.x, kHeight / 2 - canvasPoint.y};
    }

    // `at` is in window pixels, so a canvas point goes through screenOf first. Different ids let a
    // script hold several pointers at once.
    void pointer(engine::PlatformEvent::Kind kind, engine::Vector2 at, int id = 0) {
        engine::PlatformEvent e;
        e.kind = kind;
        e.pointerId = id;
        e.position = at;
        // A move reports no button, while down and up both carry button 1, so a press and its
        // release match.
        e.button = kind == engine::PlatformEvent::Kind::PointerMove ? 0 : 1;
        loop.inject(e);
    }
    void press(engine::Vector2 at, int id = 0) { pointer(engine::PlatformEvent::Kind::PointerDown, at, id); }
    void move(engine::Vector2 at, int id = 0) { pointer(engine::PlatformEvent::Kind::PointerMove, at, id); }
    void release(engine::Vector2 at, int id = 0) { pointer(engine::PlatformEvent::Kind::PointerUp, at, id); }
    // The event carries no position of its own; `position` keeps its default.
    void wheel(engine::Vector2 steps) {
        engine::PlatformEvent e;
        e.kind = engine::PlatformEvent::Kind::Wheel;
        e.wheel = steps;
        loop.inject(e);
    }
    // Sends the text as one event with no key events around it, so code that waits for KeyDown
    // needs key() instead.
    void type(const std::string& utf8) {
        engine::PlatformEvent e;
        e.kind = engine::PlatformEvent::Kind::TextInput;
        e.text = utf8;
        loop.inject(e);
    }
    void key(int keycode) {
        engine::PlatformEvent down;
        down.kind = engine::PlatformEvent::Kind::KeyDown;
        down.key = keycode;
        loop.inject(down);
        // Copying `down` gives the release the same key code. Both events are injected back to
        // back, with no frame run between them here.
        engine::PlatformEvent up = down;
        up.kind = engine::PlatformEvent::Kind::KeyUp;
        loop.inject(up);
    }

    // The usual root for makeRect: pass `*canvasObject` as the parent to place a rect directly on
    // the canvas.
    std::shared_ptr<engine::GameObject> canvasObject;
    std::shared_ptr<engine::Canvas> canvas;
};

} // namespace tests
