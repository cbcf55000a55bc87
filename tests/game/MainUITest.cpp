/*
 * Drives the hub screen through a started game and reads back its captions, its event listeners
 * and the screens its buttons ask for. The tests start the game and step it before they touch the
 * hub, then change shared game data or tap a button and compare. What the hub shows comes from
 * global state, so stars are added, or the maps emptied, before the step that precedes the check.
 */
#include "screens/MainUI.h"

#include "data/GameGlobalData.h"
#include "data/GameLogicEventConst.h"
#include "data/StoreTables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GameControl.h"
#include "library/events/EventCenter.h"
#include "library/screens/UIEvent.h"
#include "library/screens/UIManager.h"
#include "tests/game/GameFixture.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

class MainUITest : public flow::GameFixture {
protected:
    // Looks the screen up anew at each call, so a test that closes and reopens it never holds a
    // stale component. Gives null while no such screen is registered.
    std::shared_ptr<MainUI> hub() {
        const auto screen = library::UIManager::getUI("mainui");
        return screen ? screen->getComponent<MainUI>() : nullptr;
    }
};

TEST_F(MainUITest, ShowsDiamondsEarnedStarsAndCaptions) {
    startGame();
    data::GameGlobalData::addLevelStar(1, 3);
    data::GameGlobalData::addLevelStar(2, 1);
    step();
    ASSERT_TRUE(hub());
    EXPECT_EQ(hub()->diamondText->text, "0");
    // Levels 1 and 2 earned 3 + 1 = 4 stars; three maps at three stars each make the 9.
    EXPECT_EQ(hub()->starText->text, "4/9") << "three maps";
    EXPECT_EQ(hub()->heroBtnText->text, "按钮1");
    EXPECT_EQ(hub()->wuxingBtnText->text, "按钮6");
    EXPECT_EQ(hub()->skillBtnText->text, "按钮4");
}

TEST_F(MainUITest, AnEmptyMapCollectionShowsTheStarsOverNothing) {
    maps.clear_data();
    startGame();
    step();
    EXPECT_EQ(hub()->starText->text, "0/0");
}

TEST_F(MainUITest, DiamondsAndLanguageRefreshAtOnce) {
    startGame();
    step();
    flow::GameControl::AddDiamond(25);
    // No step lies between the change and this check, so the label has to be updated within the
    // AddDiamond call itself.
    EXPECT_EQ(hub()->diamondText->text, "25");
    library::UIManager::LangKeyHolder = std::make_shared<data::DataLangKeyHolder>();
    library::UIManager::changeLangauge("en");
    EXPECT_EQ(hub()->towerBtnText->text, "Button 2");
}

TEST_F(MainUITest, ReopeningLeavesOneListenerOfEachEvent) {
    startGame();
    step();
    // Two rounds make a leak plain: a listener left behind by each close would bring the count to
    // 3 instead of 1.
    for (int i = 0; i < 2; ++i) {
        library::UIManager::closeUI("mainui");
        step();
        library::UIManager::openUI("mainui");
        step();
    }
    for (const std::string* name :
         {&data::GameLogicEventConst::diamond_change, &data::GameLogicEventConst::technology_change}) {
        EXPECT_EQ(library::EventCenter::listenerCount(*name), 1u) << *name;
    }
    EXPECT_EQ(library::EventCenter::listenerCount(library::UIEvent::LanguageChangeEvent), 1u);
}

TEST_F(MainUITest, TheTwoShopButtonsOpenOneShop) {
    startGame();
    step();
    std::vector<std::string> opened;
    library::EventCenter::addListener(
        library::UIEvent::UIOpenStartEvent,
        library::EventHandler::keyed(this, "open", [&opened](const std::string&, std::any& key) {
            opened.push_back(std::any_cast<std::string>(key));
        }));
    hub()->addDiamondBtn->onClick.invoke();
    hub()->shopBtn->onClick.invoke();
    hub()->skillBtn->onClick.invoke();
    // The shop has no template here; each tap still asks for the one key.
    EXPECT_EQ(opened, (std::vector<std::string>{"shopui", "shopui", "technologyui"}));
}

} // namespace
} // namespace screens
