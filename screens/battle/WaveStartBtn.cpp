/*
 * Runs one early-wave button: it shows a monster of the coming wave near where its road begins,
 * follows the wave's countdown and lets a tap start the wave early for gold. setData places it,
 * update copies the countdown from the wave director, and a tap pays the bonus and calls
 * startWave. That sets the wave going and raises waveBtn_Destroy, which each button listens for,
 * so one tap clears the whole set.
 */
#include "screens/battle/WaveStartBtn.h"

#include "data/GameLogicEventConst.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/BattleFraming.h"
#include "library/events/EventCenter.h"
#include "library/widgets/TextureAtals.h"
#include "screens/battle/IconAtlas.h"
#include "screens/battle/PanelPlacement.h"
#include "screens/battle/RunningLevel.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace screens {

using data::GameLogicEventConst;

void WaveStartBtn::awake() {
    _canvas = gameObject().getComponentInParent<engine::Canvas>();
    _ta = IconAtlas::load(*this, kAtlasPath);
    btn = links.find<engine::Button>(*this, "btn");
    arrow = links.find<engine::Image>(*this, "arrow");
    bar = links.find<engine::Image>(*this, "bar");
    icon = links.find<engine::Image>(*this, "icon");
    bindings.bind(btn, *this, &WaveStartBtn::clickFun);
    bindings.listen(GameLogicEventConst::waveBtn_Destroy, *this, &WaveStartBtn::waveBtnDestroyFun);
}

void WaveStartBtn::start() {
    // Swings between its starting scale and 0.8 without end, one second each way.
    engine::Tween::Scale(gameObjectPtr(), engine::Vector3::one() * 0.8f, 1.0f)
        ->setEase(engine::Ease::InOutSine)
        ->setLoops(-1, engine::LoopType::Yoyo);
}

void WaveStartBtn::onDestroy() {
    bindings.clear();
    _ta.reset();
}

const ConfigProtobuf::WaypointNode* WaveStartBtn::entryNode(const ConfigProtobuf::WaypointGraph& graph,
                                                            int root) {
    // The checks run from left to right, so roots(root) is read only for a valid index; a root
    // without children leads nowhere and gives null.
    if (root < 0 || root >= graph.roots_size() || graph.roots(root).childnodes_size() == 0) {
        return nullptr;
    }
    const int child = graph.roots(root).childnodes(0);
    return child >= 0 && child < graph.nodes_size() ? &graph.nodes(child) : nullptr;
}

void WaveStartBtn::setData(const ConfigProtobuf::WaveMonster& wm, int root) {
    if (icon && _ta) {
        icon->sprite = _ta->getSpriteByName(std::to_string(wm.monsterid()));
    }
    if (bar) {
        bar->setFillAmount(1);
    }
    const auto level = runningLevel();
    const ConfigProtobuf::WaypointNode* entry = level ? entryNode(level->map().graph(), root) : nullptr;
    if (entry == nullptr) {
        spdlog::error("WaveStartBtn::setData: root {} has no entry to stand on", root);
        return;
    }
    const ConfigProtobuf::Point& r = level->map().graph().roots(root).point();
    const ConfigProtobuf::Point& c = entry->point();
    if (arrow) {
        // From the entry back towards the root; the art points the other way, along the road.
        engine::Transform& t = arrow->transform();
        engine::Vector3 angles = t.localEulerAngles();
        // 57.29578 turns radians into degrees. A root straight to the left of the entry gives
        // atan2(0, -1), so 180 degrees; one that differs only by a larger y gives 90.
        angles.z = std::atan2(r.y() - c.y(), r.x() - c.x()) * 57.29578f;
        t.setLocalEulerAngles(angles);
    }
    const auto rect = getComponent<engine::RectTransform>();
    // The map's y goes into the z of the point, with the point's own y at 0.
    if (rect && _canvas) {
        // Between the bars, so it covers neither the counters nor the unit panel.
        PanelPlacement::place(*rect, *_canvas, {c.x(), 0, c.y()},
                              flow::BattleFraming::field(_canvas->size()));
    }
}

void WaveStartBtn::update() {
    const auto level = runningLevel();
    // The first wave waits for a tap without a countdown, so its bar stays full as setData left
    // it.
    if (!level || level->waves().currentWaveNum() == 1) {
        return;
    }
    const flow::WaveDirector& waves = level->waves();
    if (waves.startNextWave()) {
        destroySelf();
        return;
    }
    // The director counts the wave's steps; the bar only shows how far.
    const float fill = waves.countdownFill();
    _delay = fill * kCountdownSeconds;
    if (bar) {
        bar->setFillAmount(fill);
    }
}

int WaveStartBtn::tapBonus(float fill) {
    // The missing part of the bar earns the gold, rounded up: a full bar gives 0 and an empty one
    // kMaxBonus.
    return static_cast<int>(std::ceil((1.0f - fill) * kMaxBonus));
}

void WaveStartBtn::clickFun() {
    const auto level = runningLevel();
    if (!level) {
        return;
    }
    // Without a bar the fill counts as full, so the tap pays nothing but still starts the wave.
    const int bonus = tapBonus(bar ? bar->fillAmount() : 1.0f);
    if (bonus > 0) {
        level->AddGold(bonus);
    }
    startWave(*level);
}

// Needs no button, so the wave control can also call it when it has none to show.
void WaveStartBtn::startWave(flow::Level& level) {
    level.waves().setStartNextWave();
    library::EventCenter::dispatchEvent(GameLogicEventConst::waveBtn_Destroy);
}

void WaveStartBtn::waveBtnDestroyFun(const std::string& /*eventName*/, std::any& /*data*/) {
    destroySelf();
}

void WaveStartBtn::destroySelf() {
    engine::GameObject::destroy(gameObjectPtr());
}

} // namespace screens
