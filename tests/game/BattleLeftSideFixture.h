#pragma once

#include "battle/heroes/Hero.h"
#include "data/GameGlobalData.h"
#include "engine/assets/ComponentRegistry.h"
#include "flow/GameControl.h"
#include "library/framework/Loom.h"
#include "library/screens/UIManager.h"
#include "screens/MessageBoxUI.h"
#include "tests/game/BattleScreenFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace screens {

// The battle screen's left side over a running battle: hero rows whose template is a FakeHero,
// a lane on the battle's map to stand the hero on, the portrait, message-box and advert-offer
// templates, the labels the widgets show, and one server clock for the controller and the
// progress alike.
class BattleLeftSideFixture : public BattleScreenFixture {
protected:
    static constexpr const char* kHeroPath = "assets/gamelogic/res/prefab/hero/portrait.prefab";
    static constexpr int kReliveCD = 20;
    static constexpr std::int64_t kNow = 1'800'000'000;

    void SetUp() override {
        BattleScreenFixture::SetUp();
        library::Loom::reset();
        engine::ComponentRegistry::add<battle::FakeHero>("PortraitHero");
        auto entries = tests::screenTemplates({"heroiconitem", "messagebox", "adsui"});
        entries[kHeroPath] = tests::BundleFolder::bytes(
            R"({"name": "hero", "components": [{"type": "EmptyUnitAnimation"}, {"type": "PortraitHero"}]})");
        bundles.add("leftside", entries);
        bundles.install();
        for (auto& hero : *configs.mutable_heroconfigs()) {
            hero.mutable_value()->set_prefabpath(kHeroPath);
            hero.mutable_value()->set_relivecd(kReliveCD);
        }
        for (auto& entry : *maps.mutable_data()) {
            if (entry.value().id() == kBattleMap) {
                auto& lane = *entry.mutable_value()->add_road()->add_waypoints();
                for (const float x : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f}) {
                    lane.add_points()->set_x(x);
                }
            }
        }
        addLabel("heroName1", "队长");
        addLabel("heroName2", "金灵");
        addLabel("msg_1", "花费10钻石开启？");
        addLabel("noDiamond", "钻石不足");
        addLabel("wuxingTooltip1", "此时{0}当令，阳{1}%，阴{2}%");
        for (int e = 1; e <= 5; ++e) {
            addLabel("wuxing_" + std::to_string(e), "元素" + std::to_string(e));
        }
        clock->utc = kNow;
        flow::GameControl::ServerTime(kNow);
    }
    void TearDown() override {
        library::Loom::reset();
        BattleScreenFixture::TearDown();
    }

    // The server clock, and the progress's, `seconds` on.
    void later(int seconds) {
        clock->utc += seconds;
        clock->realtime += seconds;
    }
    template <class T>
    std::shared_ptr<T> widget() const {
        return view ? view->gameObject().getComponentInChildren<T>() : nullptr;
    }
    // The message box standing open, or null.
    static std::shared_ptr<MessageBoxUI> messageBox() {
        const auto box = library::UIManager::getUI("messagebox");
        return box ? box->getComponent<MessageBoxUI>() : nullptr;
    }
};

} // namespace screens
