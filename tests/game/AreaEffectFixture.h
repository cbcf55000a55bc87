#pragma once

#include "battle/effects/EffectLauncher.h"
#include "engine/assets/ObjectTemplate.h"
#include "library/pools/EffectPool.h"
#include "tests/game/TowerFixture.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace battle {

// A running battle whose effect pool makes the templates a test names, and a small creator that
// fires an effect as the game's creators do: taken from the pool by its path, placed, filled,
// played and registered.
class AreaEffectFixture : public TowerFixture {
protected:
    static inline const std::string kFolder = "assets/gamelogic/res/prefab/effect/";

    void SetUp() override {
        TowerFixture::SetUp();
        library::EffectPool::setTemplateSource([this](const std::string& path) {
            const auto found = templates.find(path);
            if (found == templates.end()) {
                throw std::runtime_error("no template " + path);
            }
            return engine::ObjectTemplate::parse(found->second, path)->instantiate(nullptr);
        });
        startBattle();
    }

    // The template of `name` under the effect folder; its path is returned.
    std::string addTemplate(const std::string& name, const std::string& json) {
        templates[kFolder + name] = json;
        return kFolder + name;
    }

    // Fires the effect T of the template at `path` from `position`, after `fill`; null when the
    // pool gives none.
    template <class T>
    std::shared_ptr<T> fire(const std::string& path, engine::Vector3 position,
                            const std::function<void(T&)>& fill = nullptr) {
        auto made = EffectLauncher::take<T>(path, position);
        EXPECT_NE(made, nullptr) << path;
        if (!made) {
            return nullptr;
        }
        made->path = path;
        if (fill) {
            fill(*made);
        }
        EffectLauncher::launch(made, level->battle());
        return made;
    }

    // A live soldier of the level at `position`.
    std::shared_ptr<FakeSoldier> soldier(engine::Vector3 position, double hp = 1000, float bodySize = 0) {
        auto made = unit<FakeSoldier>("soldier", position);
        made->maxHp = hp;
        made->setHp(hp);
        made->bodySize = bodySize;
        level->AddSolider(made);
        return made;
    }

    std::map<std::string, std::string> templates;
};

} // namespace battle
