/*
 * Turns health and mana fractions into x scales of two child sprites. The awake hook resolves both
 * parts to weak links, so an update whose part is missing or destroyed changes nothing. Health
 * goes through a property block made at the first updateHp and is then drawn by apply, while mana
 * is written straight to its part's scale.
 */
#include "battle/units/HpMpBar.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "flow/GameControl.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace battle {
namespace {

std::weak_ptr<engine::GameObject> part(engine::Component& bar, const std::string& path, const char* what) {
    engine::Transform* found = path.empty() ? nullptr : bar.transform().find(path);
    if (found == nullptr) {
        spdlog::error("HpMpBar on {}: no {} part \"{}\"", bar.gameObject().name(), what, path);
        return {};
    }
    return found->gameObject().shared_from_this();
}

} // namespace

std::shared_ptr<HpMpBar> HpMpBar::create(engine::Transform& unit) {
    auto bar = flow::GameControl::CreatePrefab<HpMpBar>("hpbar", kPrefabPath);
    if (bar) {
        bar->transform().setParent(&unit, false);
    }
    return bar;
}

void HpMpBar::awake() {
    hpT = part(*this, hpPath, "health");
    mpT = part(*this, mpPath, "mana");
}

void HpMpBar::updateHp(float v) {
    const auto fill = hpT.lock();
    if (!fill) {
        return;
    }
    // The template's width must be read before apply first overwrites it; reading it again later
    // would shrink the bar a little more at each update.
    if (!materialPropertyBlock) {
        _mr = fill->getComponent<engine::SpriteRenderer>();
        materialPropertyBlock = MaterialPropertyBlock{1, fill->transform().localScale().x};
    }
    materialPropertyBlock->hp = v;
    apply();
}

void HpMpBar::apply() {
    if (!_mr) {
        return;
    }
    // What the bar's shader did with "hp": the fill covers that share of the bar.
    const float hp = materialPropertyBlock->hp;
    // With a full width of 0.8, hp 0.5 gives an x scale of 0.4 and hp 1.3 is capped at 0.8. A
    // negative or NaN hp fails the comparison and gives 0.
    const float shown = hp > 0 ? std::min(hp, 1.0f) : 0.0f;
    engine::Transform& t = _mr->transform();
    const engine::Vector3 scale = t.localScale();
    t.setLocalScale({materialPropertyBlock->fullWidth * shown, scale.y, scale.z});
}

void HpMpBar::updateMp(float v) {
    if (const auto mana = mpT.lock()) {
        const engine::Vector3 scale = mana->transform().localScale();
        mana->transform().setLocalScale({v, scale.y, scale.z});
    }
}

std::optional<float> HpMpBar::hpProperty() const {
    return materialPropertyBlock ? std::optional(materialPropertyBlock->hp) : std::nullopt;
}

} // namespace battle
