/*
 * Runs one skill button from its configuration row to the cast. SetData picks the icon and finds
 * the battle's skill, after which update redraws the cool-down each frame. The drag handlers share
 * GameControl::activeSkill: OnBeginDrag stores the skill there and sizes the marker, OnDrag moves
 * the marker while the stored skill is this button's own, and OnEndDrag casts the stored skill and
 * clears it. Both links to the skill are weak, so each use locks them and checks for null first.
 */
#include "screens/battle/ActiveSkillItem.h"

#include "battle/skills/ActiveSkill.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameControl.h"
#include "flow/level/MapView.h"
#include "screens/battle/RunningLevel.h"

#include <spdlog/spdlog.h>

namespace screens {

namespace {

constexpr int kFirstSkillId = 10000;

std::string describe(const engine::PointerEventData& data) {
    return "position (" + std::to_string(data.position.x) + ", " + std::to_string(data.position.y) +
           "), pointer " + std::to_string(data.pointerId);
}

} // namespace

void ActiveSkillItem::awake() {
    bind();
}

void ActiveSkillItem::bind() {
    // SetData and awake both call this, in either order; the flag lets only the first call do the
    // lookups.
    if (bound) {
        return;
    }
    bound = true;
    icon = links.find<engine::Image>(*this, "icon");
    btn = links.findOptional<engine::Button>(*this, "btn");
    timeText = links.find<engine::Text>(*this, "timeText");
    coolImage = links.find<engine::Image>(*this, "coolImage");
}

void ActiveSkillItem::onDestroy() {
    isRun = false;
    _sc.reset();
    _activeSkill.reset();
}

void ActiveSkillItem::SetData(const ConfigProtobuf::SkillConfig& sc) {
    // A hidden button (a skill the map forbids) gets its row before it ever wakes.
    bind();
    _sc = sc;
    // The id becomes a list index: skill 10002 takes skillIcon[2]. An id below 10000 or past the
    // end of the list is logged and the icon keeps its picture.
    const int index = sc.id() - kFirstSkillId;
    if (icon && index >= 0 && static_cast<std::size_t>(index) < skillIcon.size()) {
        icon->sprite = skillIcon[static_cast<std::size_t>(index)];
    } else {
        spdlog::error("ActiveSkillItem: no picture for skill {} among {}", sc.id(), skillIcon.size());
    }
    const auto level = runningLevel();
    // Outside a battle, or when the id's entry is not an ActiveSkill, the link stays empty. The
    // button then shows no cover and its drag begins no aiming.
    _activeSkill =
        level ? std::dynamic_pointer_cast<battle::ActiveSkill>(level->battle().activeSkills().get(sc.id()))
              : nullptr;
    showCoolDown();
    isRun = true;
}

void ActiveSkillItem::update() {
    if (isRun) {
        showCoolDown();
    }
}

void ActiveSkillItem::showCoolDown() {
    const auto s = skill();
    // This can be true only with a live skill, so the branches below may dereference s whenever it
    // is set.
    const bool cooling = s && s->isCooling;
    if (coolImage) {
        coolImage->gameObject().setActive(cooling);
        coolImage->setFillAmount(cooling ? s->getCDPercentage() : 0.0f);
    }
    if (timeText) {
        timeText->text = cooling ? std::to_string(s->getCDSecond()) + "s" : "";
    }
}

std::optional<engine::Vector3> ActiveSkillItem::groundPoint(engine::Vector2 screen) const {
    const auto camera = engine::Camera::main();
    if (!camera) {
        return std::nullopt;
    }
    const engine::Ray ray = camera->ScreenPointToRay(screen);
    float enter = 0;
    if (!_floor.Raycast(ray, enter) || !(enter > 0)) {
        return std::nullopt;
    }
    return ray.GetPoint(enter);
}

void ActiveSkillItem::OnBeginDrag(engine::PointerEventData& eventData) {
    eventData.used = true;
    const auto s = skill();
    if (!s) {
        return;
    }
    if (s->isCooling) {
        flow::GameControl::showTooltipByKey("mainUI_label1", 0.5f, 0.5f);
        return;
    }
    // Stored before the marker is looked up, so a drag can still end in a cast when there is no
    // marker.
    flow::GameControl::activeSkill = s;
    const auto marker = flow::MapView::skillRange();
    if (!marker) {
        return;
    }
    if (const auto point = groundPoint(eventData.position)) {
        marker->transform().setPosition(*point);
    }
    // The scale needs the full width: an attack range of 3 gives 6 along x and z, while the height
    // stays 1.
    const float diameter = 2 * s->getAttackRange();
    marker->transform().setLocalScale({diameter, 1, diameter});
    // The marker stays hidden until the first OnDrag shows it, so a press that has barely moved
    // draws nothing on the field.
    marker->setActive(false);
}

void ActiveSkillItem::OnDrag(engine::PointerEventData& eventData) {
    eventData.used = true;
    const auto s = skill();
    // Only the drag this button began aims: a refused one leaves the marker alone.
    if (!s || s->isCooling || flow::GameControl::activeSkill.lock() != s) {
        return;
    }
    const auto marker = flow::MapView::skillRange();
    if (!marker) {
        return;
    }
    marker->setActive(true);
    if (const auto point = groundPoint(eventData.position)) {
        marker->transform().setPosition(*point);
    }
}

void ActiveSkillItem::OnEndDrag(engine::PointerEventData& eventData) {
    eventData.used = true;
    spdlog::info("EndDrag:{}", describe(eventData));
    // Locking yields an owning pointer, which keeps the skill alive until the cast below has
    // returned.
    const auto aimed = flow::GameControl::activeSkill.lock();
    if (!aimed) {
        return;
    }
    const auto point = groundPoint(eventData.position);
    if (!point) {
        return;
    }
    const auto marker = flow::MapView::skillRange();
    if (marker) {
        marker->transform().setPosition(*point);
    }
    aimed->ActiveReleaseSkill(*point);
    // Cleared after the cast so that a later drag end cannot release the same skill again without
    // a new OnBeginDrag.
    flow::GameControl::activeSkill.reset();
    if (marker) {
        marker->setActive(false);
    }
}

} // namespace screens
