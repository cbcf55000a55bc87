/*
 * Builds a second copy of a UI object tree, walking the source depth first. Each level creates an
 * inactive object, attaches it to its parent, copies position and scale, then the rect, then the
 * image and label, and recurses with the new object as the children's parent. Children take over
 * their source's active flag, but the root is returned inactive, so the caller has to switch it
 * on.
 */
#include "screens/UIClone.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace screens {
namespace {

void copyRect(const engine::GameObject& source, engine::GameObject& target) {
    // A source without a rect leaves the target with just the position and scale that copy has
    // already set.
    const auto from = source.getComponent<engine::RectTransform>();
    if (!from) {
        return;
    }
    engine::RectTransform& to = engine::requireRectTransform(target);
    to.setAnchors(from->anchorMin(), from->anchorMax());
    to.setPivot(from->pivot());
    to.setAnchoredPosition(from->anchoredPosition());
    to.setSizeDelta(from->sizeDelta());
}

void copyGraphics(const engine::GameObject& source, engine::GameObject& target) {
    if (const auto from = source.getComponent<engine::Image>()) {
        auto to = target.addComponent<engine::Image>();
        to->sprite = from->sprite;
        to->color = from->color;
        to->type = from->type;
        to->raycastTarget = from->raycastTarget;
    }
    if (const auto from = source.getComponent<engine::Text>()) {
        auto to = target.addComponent<engine::Text>();
        to->text = from->text;
        to->fontSize = from->fontSize;
        to->alignment = from->alignment;
        to->horizontalOverflow = from->horizontalOverflow;
        to->verticalOverflow = from->verticalOverflow;
        to->supportRichText = from->supportRichText;
        to->color = from->color;
        to->raycastTarget = from->raycastTarget;
    }
}

} // namespace

std::shared_ptr<engine::GameObject> UIClone::copy(const engine::GameObject& source,
                                                  engine::Transform& parent) {
    // Built inactive so its components see the finished tree when it is shown.
    auto object = engine::GameObject::create(source.name(), false);
    object->transform().setParent(&parent, false);
    object->transform().setLocalPosition(source.transform().localPosition());
    object->transform().setLocalScale(source.transform().localScale());
    copyRect(source, *object);
    copyGraphics(source, *object);
    // The parent must lie outside the source tree. The new object is attached before this loop
    // reads the child count, so a copy placed inside its own source would be copied again without
    // end.
    for (std::size_t i = 0; i < source.transform().childCount(); ++i) {
        const auto child = source.transform().childObject(i);
        const auto made = copy(*child, object->transform());
        // This is the child's own flag, so a child hidden only through an inactive ancestor is
        // still marked active in the copy.
        made->setActive(child->activeSelf());
    }
    return object;
}

} // namespace screens
