/*
 * Checks which towers the tower book lists, which one it shows, which taps it accepts, and how a
 * row becomes figures, skill slots and an element picture. The fixture replaces the tower rows
 * before a book opens; the tests set unlocks and boosts before opening as well, then read the
 * widgets or call the view's handlers. Rows 0 to 3 hold 10011, 10012, 10021 and 10055. The last
 * test drives the preview camera without a book.
 */
#include "screens/books/TowerUI.h"

#include "data/GameGlobalData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/books/TowerInfoUI.h"
#include "screens/books/TowerListItem.h"
#include "screens/books/TowerRenderTexture.h"
#include "tests/game/BookFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace screens::book {
namespace {

using data::GameGlobalData;

// The tower book over its own rows: two towers of the first line out of id order, one of the
// second, the last of the fifth and one past the five lines.
class TowerUITest : public BookFixture {
protected:
    // The rows go in as 10056, 10021, 10012, 10011, 10055, so a book that kept insertion order
    // would fail the list test. 10056 has wuXing 1 and must still stay out of the list.
    void SetUp() override {
        BookFixture::SetUp();
        configs.clear_towerconfigs();
        addTower(10056, 1, {});
        addTower(10021, 2, {1018});
        addTower(10012, 1, {1014, 1015});
        addTower(10011, 1, {1012, 1013});
        addTower(10055, 5, {});
        addLabel("towerName_10011", "光塔", "Light Tower");
        addLabel("towerName_10012", "圣光塔", "Holy Light Tower");
        addLabel("skillDesc_1018", "荆棘", "Thorns");
        addLabel("skillDesc_1019", "缠绕", "Entangle");
    }

    // Key and id hold the same number, and the level is the id's last digit: 10012 gets level 2.
    ConfigProtobuf::TowerConfig& addTower(int id, int wuXing, std::initializer_list<int> skills) {
        auto* entry = configs.add_towerconfigs();
        entry->set_key(id);
        auto* row = entry->mutable_value();
        row->set_id(id);
        row->set_level(id % 10);
        row->set_wuxing(wuXing);
        row->set_minattack(51);
        row->set_maxattack(71);
        row->set_attackinterval(1.2f);
        row->set_attackrange(3.5f);
        row->set_costgold(95);
        for (const int skill : skills) {
            row->add_skills(skill);
        }
        return *row;
    }

    std::shared_ptr<TowerUI> openBook() {
        startGame();
        return open<TowerUI>("towerui");
    }
    static int shownId(const TowerUI& view) { return view._selectTC ? view._selectTC->id() : -1; }
};

TEST_F(TowerUITest, ListsTheFiveLinesInIdOrderAndShowsTheFirstTowerEvenLocked) {
    startGame();
    GameGlobalData::unlockTower(10012);
    const auto view = open<TowerUI>("towerui");
    ASSERT_TRUE(view && view->towerList && view->rightUI);
    std::vector<int> ids;
    for (const auto& row : *view->_towers) {
        ids.push_back(row.id());
    }
    EXPECT_EQ(ids, (std::vector<int>{10011, 10012, 10021, 10055}));
    EXPECT_EQ(shownId(*view), 10011);
    EXPECT_EQ(view->rightUI->nameLabel->text, "光塔");
    EXPECT_EQ(view->titleText->text, "按钮2");

    // Row 0 is selected and locked at once: it carries both the selection mark and the lock while
    // its icon stays hidden.
    const auto locked = cellAt<TowerListItem>(*view->towerList, 0);
    const auto open = cellAt<TowerListItem>(*view->towerList, 1);
    ASSERT_TRUE(locked && open);
    EXPECT_TRUE(locked->lockImage->gameObject().activeSelf());
    EXPECT_FALSE(locked->icon->gameObject().activeSelf());
    EXPECT_TRUE(locked->selectImage->gameObject().activeSelf());
    EXPECT_FALSE(open->lockImage->gameObject().activeSelf());
    EXPECT_TRUE(open->icon->gameObject().activeSelf());
    EXPECT_FALSE(open->selectImage->gameObject().activeSelf());

    view->closeFun();
    step();
    EXPECT_FALSE(library::UIManager::getUI("towerui"));
}

struct Tap {
    const char* what;
    std::vector<int> unlocked; // unlocked before the book opens
    int firstTap;              // -1 for none
    int row;
    int shownAfter;
};

// Unlocks add up from case to case, as over a run of the game.
TEST_F(TowerUITest, OnlyAnUnlockedTowerIsPickedByATap) {
    // The order matters. 10012 at row 1 must still be locked in the first case, so it is unlocked
    // in the third, where it is picked first and the tap on the locked 10055 at row 3 must leave
    // it shown.
    const std::vector<Tap> cases{
        {"LockedTowerKeepsTheFirst", {10011}, -1, 1, 10011},
        {"UnlockedTowerIsShown", {10021}, -1, 2, 10021},
        {"LockedAfterAnUnlockedPick", {10012}, 1, 3, 10012},
    };
    startGame();
    for (const Tap& c : cases) {
        SCOPED_TRACE(c.what);
        for (const int id : c.unlocked) {
            GameGlobalData::unlockTower(id);
        }
        const auto view = open<TowerUI>("towerui");
        ASSERT_TRUE(view && view->towerList);
        if (c.firstTap != -1) {
            tap<TowerListItem>(*view->towerList, c.firstTap);
        }
        tap<TowerListItem>(*view->towerList, c.row);
        EXPECT_EQ(shownId(*view), c.shownAfter);
        const int selected = view->towerList->getSelectIndex();
        // Compares the marks with the list's own index, so a mark left on the old row or missing
        // on the new one fails.
        for (int row = 0; row < 4; ++row) {
            const auto cell = cellAt<TowerListItem>(*view->towerList, row);
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->selectImage->gameObject().activeSelf(), row == selected) << row;
        }
        view->closeFun();
        step();
    }
}

// The attack range of 51 to 71 appears as configured. The cost of 95 less a tenth is 85.5 and
// shows as 85, so the fraction is dropped. The interval of 1.2 shows as 36, thirty times its
// value.
TEST_F(TowerUITest, FiguresLeaveOutTheElementBonusAndTheCostTakesTheBuildBoost) {
    startGame();
    GameGlobalData::SetStatus(data::BuffType::TowerBuildCostGoldDecrease, 0.1f);
    const auto view = open<TowerUI>("towerui");
    ASSERT_TRUE(view && view->rightUI);
    const TowerInfoUI& info = *view->rightUI;
    EXPECT_EQ(info.atkText->text, "51-71");
    EXPECT_EQ(info.attackRangeText->text, "3.5");
    EXPECT_EQ(info.attackSpeedText->text, "36");
    EXPECT_EQ(info.BuildCostGoldText->text, "85");
    EXPECT_EQ(info.LvText->text, "Lv1");
}

struct Slots {
    const char* what;
    std::vector<int> skills;
    std::vector<bool> shown;
    std::string firstDesc;
};

// A skill keeps its position: {-1, 1019} hides slot 0 and fills slot 1 instead of moving 1019 up.
// With three skills and two slots the third is left out.
TEST_F(TowerUITest, ASlotPerListedSkillUpToTheSlots) {
    const std::vector<Slots> cases{
        {"OneSkillAndAnEmptyMark", {1018, -1}, {true, false}, "荆棘"},
        {"MoreSkillsThanSlots", {1018, 1019, 1020}, {true, true}, "荆棘"},
        {"EmptyMarkFirst", {-1, 1019}, {false, true}, ""},
        {"NoSkills", {}, {false, false}, ""},
    };
    const auto view = openBook();
    ASSERT_TRUE(view && view->rightUI);
    TowerInfoUI& info = *view->rightUI;
    ASSERT_EQ(info.skillGO.size(), 2u);
    for (const Slots& c : cases) {
        SCOPED_TRACE(c.what);
        ConfigProtobuf::TowerConfig row = (*view->_towers)[0];
        row.clear_skills();
        for (const int skill : c.skills) {
            row.add_skills(skill);
        }
        // Cleared so that text left by the previous case cannot be taken for this one's result.
        info.skillDescs[0]->text = "";
        info.setData(row);
        for (std::size_t k = 0; k < c.shown.size(); ++k) {
            EXPECT_EQ(info.skillGO[k]->activeSelf(), c.shown[k]) << k;
        }
        EXPECT_EQ(info.skillDescs[0]->text, c.firstDesc);
    }
}

struct Element {
    int wuXing;
    std::string sprite; // "" when no picture is shown
};

// Row 3 changes its element after the book has listed it, so values outside 1 to 5 can still be
// shown. Element 3 comes after 0 to prove that a hidden picture returns.
TEST_F(TowerUITest, TheElementPictureFollowsTheTowerAndAnUnknownElementShowsNone) {
    const std::vector<Element> cases{{1, "wuxing_1"}, {5, "wuxing_5"}, {0, ""}, {3, "wuxing_3"}, {6, ""}};
    const auto view = openBook();
    ASSERT_TRUE(view && view->wuxing);
    tests::LogCapture log;
    for (const Element& c : cases) {
        SCOPED_TRACE(c.wuXing);
        (*view->_towers)[3].set_wuxing(c.wuXing);
        view->indexChangeFun(3);
        EXPECT_EQ(view->wuxing->gameObject().activeSelf(), !c.sprite.empty());
        EXPECT_EQ(spriteName(view->wuxing), c.sprite);
    }
    EXPECT_EQ(log.count("outside 1..5"), 1u);
}

struct Preview {
    int id;
    float cameraX;
    int selectIndex;
};

// 1001 is index 0 at x 0 and 1005 is index 4 at x 20, which is 5 units a place. The ids after 1005
// have no place and must leave both values as they were.
TEST(TowerRenderTextureTest, TheCameraMovesOnlyToAnIdWithAPlace) {
    const std::vector<Preview> cases{
        {1001, 0, 0}, {1005, 20, 4}, {1000, 20, 4}, {1006, 20, 4}, {10011, 20, 4}};
    auto object = engine::GameObject::create("preview");
    auto camera = engine::GameObject::create("camera");
    // x starts at 7, which no case expects, so the first selection has to move the camera.
    camera->transform().setLocalPosition({7, 2, -3});
    const auto preview = object->addComponent<TowerRenderTexture>();
    preview->modeCamera = camera;
    preview->rotationLeft(); // nothing selected yet: no model is turned, nothing fails
    for (const Preview& c : cases) {
        SCOPED_TRACE(c.id);
        preview->selectTower(c.id);
        EXPECT_EQ(camera->transform().localPosition().x, c.cameraX);
        EXPECT_EQ(camera->transform().localPosition().y, 2);
        EXPECT_EQ(preview->selectIndex, c.selectIndex);
    }
}

} // namespace
} // namespace screens::book
