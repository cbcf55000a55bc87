/*
 * Logs pointer events as text so that tests can compare which objects received them and in what
 * order. Each handler passes its event name to one shared step, which appends an entry to a log
 * owned by the caller and copies the event data. Several recorders can write to one log, which
 * then shows the order across objects. A separate filter drops the hover entries for tests that do
 * not care about them.
 */
#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/GameObject.h"

#include <string>
#include <vector>

namespace tests {

// Records every pointer event it gets as "object:Event".
class PointerRecorder final : public engine::Component,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public engine::IPointerClickHandler,
                              public engine::IPointerEnterHandler,
                              public engine::IPointerExitHandler,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler,
                              public engine::IScrollHandler {
public:
    explicit PointerRecorder(std::vector<std::string>& log) : log(log) {}
    void OnPointerDown(engine::PointerEventData& d) override { note("Down", d); }
    void OnPointerUp(engine::PointerEventData& d) override { note("Up", d); }
    void OnPointerClick(engine::PointerEventData& d) override { note("Click", d); }
    void OnPointerEnter(engine::PointerEventData& d) override { note("Enter", d); }
    void OnPointerExit(engine::PointerEventData& d) override { note("Exit", d); }
    void OnBeginDrag(engine::PointerEventData& d) override { note("BeginDrag", d); }
    void OnDrag(engine::PointerEventData& d) override { note("Drag", d); }
    void OnEndDrag(engine::PointerEventData& d) override { note("EndDrag", d); }
    void OnScroll(engine::PointerEventData& d) override { note("Scroll", d); }
    // A copy of the newest event of whatever kind, so it stays readable after the handler returns.
    // It holds default values until the first event.
    engine::PointerEventData last;

private:
    void note(const char* what, engine::PointerEventData& d) {
        // A press on an object named "Ok" gives "Ok:Down". withoutHover depends on the event name
        // coming last, after the colon.
        log.push_back(gameObject().name() + ":" + what);
        last = d;
    }
    // A reference, so the caller's vector must outlive this component.
    std::vector<std::string>& log;
};

// The presses, clicks and drags of a recorder's log, without the hover events.
inline std::vector<std::string> withoutHover(const std::vector<std::string>& log) {
    std::vector<std::string> out;
    for (const auto& entry : log) {
        // Matching the end with its colon keeps "Enter:Down" from an object that is itself named
        // Enter. Scroll entries stay too.
        if (!entry.ends_with(":Enter") && !entry.ends_with(":Exit")) {
            out.push_back(entry);
        }
    }
    return out;
}

} // namespace tests
