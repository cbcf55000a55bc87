/*
 * Builds ready-wired widget hierarchies so that tests need only a parent, a position and a size.
 * The plain rect builder makes and places an object, the image builder adds a picture to it, and
 * the list and picker builders assemble theirs from both. The returned structs hold shared
 * pointers to the parts a test drives or inspects. Filling a list with data and a template, and
 * running frames, is left to the caller.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "library/widgets/ColorPick.h"
#include "library/widgets/ColorPickClick.h"
#include "library/widgets/UIList.h"

#include <memory>
#include <string>

namespace tests {

// Builders for the library's widgets as a screen would set them up, shared by their tests and
// the gallery. Sizes are UI units; `centre` is from the parent's centre.

inline std::shared_ptr<engine::GameObject> rectUnder(const std::string& name, engine::GameObject& parent,
                                                     engine::Vector2 centre, engine::Vector2 size) {
    auto object = engine::GameObject::create(name);
    object->transform().setParent(&parent.transform(), false);
    engine::RectTransform& rect = engine::requireRectTransform(*object);
    rect.setAnchoredPosition(centre);
    rect.setSizeDelta(size);
    return object;
}

inline std::shared_ptr<engine::Image> imageUnder(const std::string& name, engine::GameObject& parent,
                                                 engine::Vector2 centre, engine::Vector2 size,
                                                 engine::Color colour = engine::Color::white()) {
    auto image = rectUnder(name, parent, centre, size)->addComponent<engine::Image>();
    image->color = colour;
    return image;
}

// The view is the fixed window and the content is the object that moves inside it; the list
// component sits on the content.
struct ListView {
    std::shared_ptr<engine::GameObject> view;
    std::shared_ptr<engine::GameObject> content;
    std::shared_ptr<engine::ScrollRect> scroll;
    std::shared_ptr<library::UIList> list;
};

// A scroll view whose content, pinned at its top-left, holds the list.
inline ListView makeListView(engine::GameObject& parent, engine::Vector2 centre, engine::Vector2 size,
                             bool horizontal) {
    ListView v;
    v.view = imageUnder("view", parent, centre, size, engine::Color(0.15f, 0.15f, 0.2f))->gameObjectPtr();
    v.scroll = v.view->addComponent<engine::ScrollRect>();
    // Exactly one axis scrolls, so a horizontal list cannot drift vertically, nor the other way
    // round.
    v.scroll->horizontal = horizontal;
    v.scroll->vertical = !horizontal;
    v.scroll->viewport = v.view->getComponent<engine::RectTransform>();
    // The content starts as wide as the view and with no height of its own.
    v.content = rectUnder("content", *v.view, {}, {size.x, 0});
    const auto rect = v.content->getComponent<engine::RectTransform>();
    // Anchor and pivot are both the top-left corner, so position zero puts the content's corner on
    // the view's, and a change of size extends it right and down. Moving it to y = 60 brings what
    // lies 60 units further down to the top of the view.
    rect->setAnchors({0, 1}, {0, 1});
    rect->setPivot({0, 1});
    v.scroll->content = rect;
    v.list = v.content->addComponent<library::UIList>();
    v.list->scrollRect = v.scroll;
    return v;
}

// The click components are returned beside the picker so that a test can reach each surface on its
// own.
struct ColorPickView {
    std::shared_ptr<library::ColorPick> pick;
    std::shared_ptr<library::ColorPickClick> areaClick;
    std::shared_ptr<library::ColorPickClick> barClick;
    // Centres of the area and the bar, from the parent's centre.
    static constexpr engine::Vector2 kArea{-40, 0};
    static constexpr engine::Vector2 kBar{100, 0};
};

// The picker as the map editor lays it out: a 200 x 200 area, a 20 x 200 hue bar and a swatch,
// each click wired to the picker.
inline ColorPickView makeColorPick(engine::GameObject& parent, engine::Vector2 centre) {
    ColorPickView v;
    auto root = rectUnder("colorPick", parent, centre, {300, 220});
    auto area = imageUnder("saturation", *root, ColorPickView::kArea, {200, 200});
    auto bar = imageUnder("hue", *root, ColorPickView::kBar, {20, 200});
    auto swatch = imageUnder("paint", *root, {160, 70}, {60, 40}, engine::Color::gray());
    auto areaMarker = imageUnder("point", area->gameObject(), {}, {8, 8}, engine::Color::black());
    auto barMarker = imageUnder("point", bar->gameObject(), {}, {26, 3}, engine::Color::black());
    // The markers lie on top of the surfaces that take the clicks. Without this, a press on a
    // marker would hit the marker instead of the area or bar beneath it.
    areaMarker->raycastTarget = false;
    barMarker->raycastTarget = false;
    v.pick = root->addComponent<library::ColorPick>();
    v.pick->Saturation = area;
    v.pick->Hue = bar;
    v.pick->Paint = swatch;
    v.pick->Point_Stauration = areaMarker->gameObject().getComponent<engine::RectTransform>();
    v.pick->Point_Hue = barMarker->gameObject().getComponent<engine::RectTransform>();
    v.areaClick = area->gameObject().addComponent<library::ColorPickClick>();
    v.barClick = bar->gameObject().addComponent<library::ColorPickClick>();
    // The listeners are stored inside the click components, so a strong pointer to the component
    // itself would form a cycle and keep it alive for good. A strong pointer to the picker would
    // likewise tie its lifetime to the clicks.
    const std::weak_ptr<library::ColorPick> pick = v.pick;
    const std::weak_ptr<library::ColorPickClick> areaClick = v.areaClick;
    const std::weak_ptr<library::ColorPickClick> barClick = v.barClick;
    v.areaClick->Click.addListener([pick, areaClick] {
        // The picker may be gone before the click component, and then the click does nothing. The
        // component itself is not checked, as it is the one raising the event.
        if (const auto p = pick.lock()) {
            p->OnStaurationClick(*areaClick.lock());
        }
    });
    v.barClick->Click.addListener([pick, barClick] {
        if (const auto p = pick.lock()) {
            p->OnHueClick(*barClick.lock());
        }
    });
    return v;
}

} // namespace tests
