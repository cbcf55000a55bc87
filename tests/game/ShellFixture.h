#pragma once

#include "library/sound/AudioManager.h"
#include "library/sound/IAudioConfig.h"
#include "tests/game/TowerFixture.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace battle {

// A unit kind whose blows are written down with their damage type.
template <class Kind>
class StruckUnit : public FakeUnit<Kind> {
public:
    struct Blow {
        double damage;
        int type;
    };
    void SetDamage(double damage, int damageType, int minusDefense) override {
        blows.push_back({damage, damageType});
        FakeUnit<Kind>::SetDamage(damage, damageType, minusDefense);
    }
    std::vector<Blow> blows;
};
using StruckMonster = StruckUnit<Enemy>;
using StruckSoldier = StruckUnit<Soldier>;

// A sound table that writes down every key asked for and plays nothing.
class SoundsAsked final : public library::IAudioConfig {
public:
    std::shared_ptr<const library::AudioClipConfig>
    getAudioClipConfig(const std::string& key) const override {
        keys.push_back(key);
        return nullptr;
    }
    int count(const std::string& key) const {
        int n = 0;
        for (const auto& asked : keys) {
            n += asked == key ? 1 : 0;
        }
        return n;
    }
    mutable std::vector<std::string> keys;
};

// A running battle for the shells and special flights: the effect templates by path (each with
// its parts as children, so their showing and hiding can be watched), monsters and soldiers
// that write down their blows, and the sounds played.
class ShellFixture : public TowerFixture {
protected:
    static inline const std::string kRoot = "assets/gamelogic/res/prefab/effect/";

    void SetUp() override {
        TowerFixture::SetUp();
        library::EffectPool::setTemplateSource([this](const std::string& path) {
            const auto found = templates.find(path);
            const std::string json = found != templates.end() ? found->second : effectTemplate(path);
            return engine::ObjectTemplate::parse(json, path)->instantiate(nullptr);
        });
        startBattle();
        library::AudioManager::init();
        library::AudioManager::toggleAudio(true, true);
        library::AudioManager::configs = sounds;
    }
    void TearDown() override {
        library::AudioManager::reset();
        library::AudioManager::configs = nullptr;
        TowerFixture::TearDown();
    }

    // The template at kRoot + `name`: `component` with `properties` (a JSON object's members,
    // without braces), and the children `parts`.
    void addTemplate(const std::string& name, const std::string& component, const std::string& properties,
                     const std::vector<std::string>& parts) {
        std::string children;
        for (const auto& part : parts) {
            children += (children.empty() ? "" : ", ") + std::string(R"({"name": ")") + part + "\"}";
        }
        templates[kRoot + name] = R"({"name": ")" + name + R"(", "components": [{"type": ")" + component +
                                  "\"" + (properties.empty() ? "" : ", " + properties) +
                                  "}], \"children\": [" + children + "]}";
    }

    // A monster or soldier standing at `position`, filed with the level, writing its blows down.
    std::shared_ptr<StruckMonster> struckMonster(engine::Vector3 position, double hp = 1000) {
        auto made = unit<StruckMonster>("monster", position);
        made->maxHp = hp;
        made->setHp(hp);
        level->AddEnemy(made);
        return made;
    }
    std::shared_ptr<StruckSoldier> struckSoldier(engine::Vector3 position, double hp = 1000) {
        auto made = unit<StruckSoldier>("soldier", position);
        made->maxHp = hp;
        made->setHp(hp);
        level->AddSolider(made);
        return made;
    }

    // Whether `part` below the effect's object is shown.
    static bool shown(const engine::Component& effect, const std::string& part) {
        const engine::Transform* found = effect.transform().find(part);
        EXPECT_NE(found, nullptr) << part;
        return found != nullptr && found->gameObject().activeSelf();
    }

    std::map<std::string, std::string> templates;
    std::shared_ptr<SoundsAsked> sounds = std::make_shared<SoundsAsked>();
};

} // namespace battle
