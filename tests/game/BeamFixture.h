#pragma once

#include "battle/effects/EffectLauncher.h"
#include "engine/assets/ObjectTemplate.h"
#include "library/pools/EffectPool.h"
#include "tests/game/TowerFixture.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace battle {

// A battle with small templates of the line, beam, jet and strike kinds, and the firing
// sequence of their creators: take the object at a point, fill it, Play, register. Units at
// z = 0 stand at height 0.5 once ticked, so the tests place them there from the start.
class BeamFixture : public TowerFixture {
protected:
    static inline const std::string kFireLine =
        "assets/gamelogic/res/prefab/effect/towerEffect/fireLine.prefab";
    static inline const std::string kItemLine = "assets/gamelogic/res/prefab/effect/shalujianline.prefab";
    static inline const std::string kBeam = "assets/gamelogic/res/prefab/effect/jiguang.prefab";
    static inline const std::string kAcid = "assets/gamelogic/res/prefab/effect/towerEffect/tuxi.prefab";
    static inline const std::string kBreath = "assets/gamelogic/res/prefab/effect/feilongpenhuo.prefab";
    static inline const std::string kLink = "assets/gamelogic/res/prefab/effect/towerEffect/line1.prefab";
    static inline const std::string kRing = "assets/gamelogic/res/prefab/effect/guangquan.prefab";
    static inline const std::string kLightning = "assets/gamelogic/res/prefab/effect/shandian.prefab";

    void SetUp() override {
        TowerFixture::SetUp();
        library::EffectPool::setTemplateSource([](const std::string& path) {
            const auto found = templates().find(path);
            if (found == templates().end()) {
                throw std::runtime_error("no template " + path);
            }
            return engine::ObjectTemplate::parse(found->second, path)->instantiate(nullptr);
        });
        startBattle();
    }

    static const std::map<std::string, std::string>& templates() {
        static const std::map<std::string, std::string> all{
            {kFireLine, R"({"name": "fireLine", "components": [{"type": "EffectFireLine", "speed": 0.5},
                           {"type": "LineRenderer"}]})"},
            {kItemLine, R"({"name": "line", "components": [{"type": "EffectShaLuJianLine", "speed": 0.5},
                           {"type": "LineRenderer"}]})"},
            {kBeam, R"({"name": "jiguang", "components": [{"type": "EffectGuangShu", "speed": 0.5},
                       {"type": "LineRenderer"}]})"},
            {kAcid, R"({"name": "tuxi", "components": [{"type": "EffectFireLineA"}],
                       "children": [{"name": "jet", "components": [{"type": "ParticleSystem",
                                     "playOnAwake": false, "emissionRate": 30}]}]})"},
            {kBreath, R"({"name": "penhuo", "components": [{"type": "EffectFeiLongPenHuo"}],
                         "children": [{"name": "flames", "components": [{"type": "ParticleSystem",
                                       "playOnAwake": false, "emissionRate": 30}]}]})"},
            {kLink,
             R"({"name": "line1", "components": [{"type": "EffectWuXingLine"}, {"type": "LineRenderer"}]})"},
            {kRing, R"({"name": "guangquan", "components": [{"type": "EffectGuangQuan"}],
                       "children": [{"name": "ring", "components": [{"type": "MeshFilter", "plane": [2, 2]},
                                     {"type": "MeshRenderer", "color": [1, 1, 1, 1]}]}]})"},
            {kLightning, R"({"name": "shandian", "components": [{"type": "EffectShanDian"}],
                           "children": [{"name": "baozha", "components": [{"type": "MeshFilter", "plane": [1, 2]},
                                         {"type": "MeshRenderer"}, {"type": "UVAnimation", "sizeX": 4,
                                         "sizeY": 2, "frameInterval": 0.1, "isAutoStart": false}]}]})"},
        };
        return all;
    }

    // Steps 1 to 5 of firing: the object of `path` taken and placed at `from`, its `T` with its
    // path filled; null (a test failure) when the pool gives none.
    template <class T>
    std::shared_ptr<T> take(const std::string& path, engine::Vector3 from) {
        auto effect = EffectLauncher::take<T>(path, from);
        EXPECT_NE(effect, nullptr) << path;
        if (effect) {
            effect->path = path;
        }
        return effect;
    }
    // Steps 6 and 7.
    template <class T>
    std::shared_ptr<T> launch(std::shared_ptr<T> effect) {
        EffectLauncher::launch(effect, level->battle());
        return effect;
    }
    // A unit of kind T filed with the level whose hit point stands `hitOffset` from its position,
    // as a template's "HitPos" anchor places it.
    template <class T>
    std::shared_ptr<T> unitWithHitPoint(engine::Vector3 position, engine::Vector3 hitOffset) {
        auto object = engine::GameObject::create("unit", false);
        object->transform().setPosition(position);
        auto anchor = engine::GameObject::create("hit", false);
        anchor->transform().setParent(&object->transform(), false);
        anchor->transform().setLocalPosition(hitOffset);
        anchor->setActive(true);
        object->addComponent<RecordingAnimation>();
        auto made = object->addComponent<T>();
        made->hitPosPath = "hit";
        made->currentLevel = level;
        made->maxHp = 1000;
        made->setHp(1000);
        object->setActive(true);
        return made;
    }
    // Whether the pool holds `path`'s object again and no effect runs.
    bool released(const std::string& path) {
        return effects().count() == 0 && library::EffectPool::pooledCount(path) == 1;
    }
};

} // namespace battle
