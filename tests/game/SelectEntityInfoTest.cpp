/*
 * Checks the battle screen's info panel: which rows, texts, picture and corner it shows for a
 * tower, monster or soldier. Some tests send a hand-made record through the event centre, which
 * pins the panel's own rules; the others tap, upgrade and sell real towers, which also covers the
 * code that fills the record. The same panel is reused from one record to the next, so several
 * tests show records in a chosen order to catch state left over from the one before.
 */
#include "screens/battle/SelectEntityInfo.h"

#include "battle/units/EntityInfoData.h"
#include "data/GameLogicEventConst.h"
#include "engine/ui/RectTransform.h"
#include "library/widgets/TextureAtals.h"
#include "screens/battle/SellTower.h"
#include "screens/battle/TowerListItem.h"
#include "tests/game/BattleScreenFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

using battle::EntityInfoData;

// Opens the battle in SetUp because panel() reads the info panel out of the battle view.
class SelectEntityInfoTest : public BattleScreenFixture {
protected:
    void SetUp() override {
        BattleScreenFixture::SetUp();
        openBattle();
    }
    std::shared_ptr<SelectEntityInfo> panel() const { return view->sei; }
    // The rows shown, by name.
    std::vector<std::string> rows() const {
        // Names come out in the fixed order of this list, so tests can compare whole vectors and
        // catch a row that is wrongly shown as well as one that is missing.
        const auto& p = *panel();
        std::vector<std::string> names;
        for (const auto& [name, row] :
             std::vector<std::pair<const char*, std::shared_ptr<engine::GameObject>>>{
                 {"hp", p.hpGO},
                 {"atk", p.atkGO},
                 {"atkSpeed", p.atkSpeedGO},
                 {"atkRange", p.atkRangeGO},
                 {"speed", p.speedGO},
                 {"def", p.defGO},
                 {"magicDef", p.magicDefGO},
                 {"life", p.lifeGO}}) {
            if (shown(row)) {
                names.emplace_back(name);
            }
        }
        return names;
    }
    // Shown as the battle screen shows it.
    static void show(const EntityInfoData& d) {
        library::EventCenter::dispatchEvent(data::GameLogicEventConst::showSelectEntityInfo, d);
    }
    // The type decides range, speed and life, while hit points and both defences are filled in for
    // towers too. A tower's panel must therefore hide those rows by its kind, not because their
    // text is empty. The id doubles as the sprite's name in the atlas.
    static EntityInfoData record(int type, int id) {
        EntityInfoData d;
        d.type = type;
        d.id = id;
        d.name = "name " + std::to_string(id);
        d.hp = "45/120";
        d.atk = "8-12";
        d.atkSpeed = "30";
        d.atkRange = type == EntityInfoData::type_tower ? "2.5" : "";
        d.speed = type == EntityInfoData::type_enemy ? "1.50" : "";
        d.def = "20";
        d.magicDef = "30";
        d.life = type == EntityInfoData::type_enemy ? "2" : "";
        return d;
    }
};

TEST_F(SelectEntityInfoTest, ThePanelShowsTheRowsOfItsKindWhateverItShowedBefore) {
    struct Case {
        const char* name;
        int type;
        int id;
        std::vector<std::string> rows;
    };
    // The order is part of the test: the tower hides rows that the soldier and the second monster
    // need again, and the range row it adds must disappear after it.
    const Case cases[] = {
        {"a monster",
         EntityInfoData::type_enemy,
         1001,
         {"hp", "atk", "atkSpeed", "speed", "def", "magicDef", "life"}},
        {"a tower after it", EntityInfoData::type_tower, 10021, {"atk", "atkSpeed", "atkRange"}},
        {"a soldier", EntityInfoData::type_soldier, 1001, {"hp", "atk", "atkSpeed", "def", "magicDef"}},
        {"a monster again",
         EntityInfoData::type_enemy,
         1002,
         {"hp", "atk", "atkSpeed", "speed", "def", "magicDef", "life"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show(record(c.type, c.id));
        ASSERT_TRUE(shown(*panel()));
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(panel()->nameText->text, "name " + std::to_string(c.id));
        // Checked for the tower as well, so the text is filled in even while its row is hidden.
        EXPECT_EQ(panel()->hpText->text, "45/120");
        EXPECT_EQ(panel()->atkText->text, "8-12");
        ASSERT_TRUE(panel()->icon->sprite);
        EXPECT_EQ(panel()->icon->sprite->name(), std::to_string(c.id));
        // The sprite must be the one held by the atlas now in use; a picture kept from the
        // previous kind would fail here.
        EXPECT_EQ(panel()->_textureAtals->getSpriteByName(std::to_string(c.id)), panel()->icon->sprite);
    }
    // The same event without a record is the signal to hide the panel.
    library::EventCenter::dispatchEvent(data::GameLogicEventConst::showSelectEntityInfo);
    EXPECT_FALSE(shown(*panel()));
}

TEST_F(SelectEntityInfoTest, EachKindsPictureComesFromItsOwnAtlas) {
    show(record(EntityInfoData::type_tower, 10011));
    // Holding the atlas keeps it alive, so the later pointer comparisons cannot be fooled by a new
    // atlas at a reused address.
    const auto towers = panel()->_textureAtals;
    ASSERT_TRUE(towers);
    EXPECT_TRUE(towers->getSpriteByName("10011"));
    show(record(EntityInfoData::type_enemy, 1001));
    EXPECT_NE(panel()->_textureAtals, towers);
    EXPECT_FALSE(panel()->_textureAtals->getSpriteByName("10011")) << "the monster atlas";
    show(record(EntityInfoData::type_tower, 10021));
    EXPECT_EQ(panel()->_textureAtals, towers) << "the same atlas again";
}

TEST_F(SelectEntityInfoTest, ARecordOfAnotherTypeIsLoggedAndDrawnFromThePreviousAtlas) {
    // A known kind goes first, since a record of an unknown type leaves the atlas as it was and
    // needs one to draw from.
    show(record(EntityInfoData::type_tower, 10011));
    const auto atlas = panel()->_textureAtals;
    tests::LogCapture log;
    // The id belongs to a tower, so the tower atlas left in place has a sprite for it. The name is
    // updated as well, so the odd type does not stop the panel from being filled.
    show(record(7, 10021));
    EXPECT_TRUE(log.contains("a record of type 7"));
    EXPECT_EQ(panel()->_textureAtals, atlas);
    ASSERT_TRUE(panel()->icon->sprite);
    EXPECT_EQ(panel()->icon->sprite->name(), "10021");
    EXPECT_EQ(panel()->nameText->text, "name 10021");
}

TEST_F(SelectEntityInfoTest, ATappedTowerFillsThePanelWithItsNumbers) {
    const auto t = builtTower(kMetal);
    tapTower(*t);
    ASSERT_TRUE(shown(*panel()));
    // The same three rows as for a hand-made tower record, so a tap sends the tower type.
    EXPECT_EQ(rows(), (std::vector<std::string>{"atk", "atkSpeed", "atkRange"}));
    EXPECT_EQ(panel()->nameText->text, flow::GameControl::getLang("towerName_10011"));
    EXPECT_EQ(panel()->atkText->text, "10-20");
    EXPECT_EQ(panel()->atkSpeedText->text, "30");
    EXPECT_EQ(panel()->atkRangeText->text, "3");
}

TEST_F(SelectEntityInfoTest, AfterAnUpgradeThePanelShowsTheNewTowerAndAfterASaleItHides) {
    const auto t = builtTower(kMetal);
    tapTower(*t);
    ASSERT_EQ(panel()->atkText->text, "10-20");
    // Enough gold for the upgrade, so the press is not turned down for its price.
    tests::setGold(*level, 1000);
    press(view->towerUpgrader->childs.at(1)->getComponent<TowerListItem>()->btn);
    ASSERT_TRUE(shown(*panel()));
    EXPECT_EQ(panel()->atkText->text, "20-30") << "the numbers of the tower standing there now";
    EXPECT_EQ(panel()->atkRangeText->text, "3.2");

    // The upgrade puts a new tower object in the level, so the one to tap is fetched again; t
    // still points to the old one.
    const auto upgraded = tests::listed(level->GetTowers()).back();
    tapTower(*upgraded);
    press(view->towerUpgrader->sellTower->btn);
    EXPECT_FALSE(shown(*panel())) << "the sold tower is gone";
}

// A tap shows the tower's menu and the panel together: the panel takes the bottom corner the menu
// leaves free, so the player reads the tower's numbers while choosing.
TEST_F(SelectEntityInfoTest, ThePanelStandsInTheBottomCornerTheMenuLeavesFree) {
    struct Case {
        const char* name;
        engine::Vector3 at;
        // Height matters as well as side: the two towers at x = -7 expect opposite corners,
        // because one stands at z = -3.5 and the other at z = 3.
        float side; // 0 the left corner, 1 the right
    };
    for (const Case& c :
         {Case{"a tower low on the left", {-7, 0, -3.5f}, 1},
          Case{"a tower low on the right", {7, 0, -3.5f}, 0}, Case{"a tower high up", {-7, 0, 3}, 0}}) {
        SCOPED_TRACE(c.name);
        const auto t = builtTower(kMetal, c.at);
        tapTower(*t);
        ASSERT_TRUE(shown(*panel()) && shown(*view->towerUpgrader));
        const auto rect = panel()->getComponent<engine::RectTransform>();
        // Anchor and pivot must move to the same side together. With both at 1 the panel's right
        // edge is measured from the right of its parent, so the inset of 16 has to turn into -16
        // to point inwards.
        EXPECT_FLOAT_EQ(rect->anchorMin().x, c.side);
        EXPECT_FLOAT_EQ(rect->pivot().x, c.side);
        EXPECT_FLOAT_EQ(rect->anchoredPosition().x, c.side > 0 ? -16 : 16)
            << "as far in as the template has it";
    }
}

} // namespace
} // namespace screens
