#include "screens/battle/WaveControlUI.h"

#include "data/GameLogicEventConst.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/GameObject.h"
#include "flow/level/Wave.h"
#include "library/assets/AssetKinds.h"
#include "library/assets/BundleAssetResolver.h"
#include "screens/battle/RunningLevel.h"
#include "screens/battle/WaveStartBtn.h"

#include <spdlog/spdlog.h>

namespace screens {

void WaveControlUI::awake() {
    try {
        tmp = library::AssetBundleLoader::Load<engine::ObjectTemplate>(gameObjectPtr(), tmpPath);
    } catch (const std::exception& e) {
        spdlog::error("WaveControlUI: the wave button {}: {}", tmpPath, e.what());
    }
    bindings.listen(data::GameLogicEventConst::waveChange, *this, &WaveControlUI::waveFun);
}

void WaveControlUI::onDestroy() {
    dic.clear();
    bindings.clear();
}

void WaveControlUI::waveFun(const std::string& /*eventName*/, std::any& /*data*/) {
    dic.clear();
    const auto level = runningLevel();
    if (!level) {
        return;
    }
    const ConfigProtobuf::WaypointGraph& graph = level->map().graph();
    const int roots = graph.roots_size();
    for (const auto& wave : level->getCurrentWave()) {
        if (!wave) {
            continue;
        }
        const auto& monsters = wave->getWC().monsters();
        for (int group = 0; group < monsters.size(); ++group) {
            // The root the group's monsters will take, so its button stands where they enter.
            const int root = wave->getRootIndex(group, roots);
            if (WaveStartBtn::entryNode(graph, root) != nullptr) {
                dic.try_emplace(root, monsters.Get(group));
            }
        }
    }
    if (dic.empty() || !tmp) {
        WaveStartBtn::startWave(*level);
        return;
    }
    for (const auto& [root, wm] : dic) {
        makeButton(wm, root);
    }
    // The battle's first wave waits for a tap; the buttons of the others start their wave by
    // themselves, counted in logic steps so a battle replays whatever the frame rate.
    if (level->waves().currentWaveNum() != 1) {
        level->waves().startCountdown();
    }
}

void WaveControlUI::makeButton(const ConfigProtobuf::WaveMonster& wm, int root) {
    const auto object = tmp->instantiate(&library::BundleAssetResolver::shared());
    object->setName(kButtonName);
    object->transform().setParent(&transform(), false);
    object->setActive(true);
    if (const auto button = object->getComponent<WaveStartBtn>()) {
        button->setData(wm, root);
    } else {
        spdlog::error("WaveControlUI: {} has no WaveStartBtn", tmpPath);
    }
}

} // namespace screens
