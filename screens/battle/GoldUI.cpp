#include "screens/battle/GoldUI.h"

#include "data/GameGlobalData.h"
#include "data/GameLogicEventConst.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/battle/RunningLevel.h"

#include <cmath>

namespace screens {

using data::GameLogicEventConst;

void GoldUI::awake() {
    goldText = links.find<engine::Text>(*this, "goldText");
    goldIcon = links.find<engine::Image>(*this, "goldIcon");
    bindings.listen(GameLogicEventConst::gold_change, *this, &GoldUI::goldChangeFun);
    bindings.listen(GameLogicEventConst::cameraScale, *this, &GoldUI::cameraChangeFun);
}

void GoldUI::start() {
    updateText();
    updateCoinPoint();
}

void GoldUI::onDestroy() {
    bindings.clear();
}

void GoldUI::goldChangeFun(const std::string& /*eventName*/, std::any& /*data*/) {
    updateText();
}

void GoldUI::cameraChangeFun(const std::string& /*eventName*/, std::any& /*data*/) {
    updateCoinPoint();
}

void GoldUI::updateText() {
    const auto level = runningLevel();
    if (goldText && level) {
        goldText->text = std::to_string(level->economy().gold());
    }
}

void GoldUI::updateCoinPoint() {
    const auto camera = engine::Camera::main();
    const auto rect = goldIcon ? goldIcon->getComponent<engine::RectTransform>() : nullptr;
    if (!camera || !rect) {
        return;
    }
    // The screen is drawn over the scene, so the image's pivot in window pixels is a screen point.
    // Taken on the ground: the camera looks straight down from its height in every screen.
    const engine::Vector2 screen = rect->screenPosition();
    const float depth = std::abs(camera->transform().position().y);
    data::GameGlobalData::goldCoinPos = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
}

} // namespace screens
