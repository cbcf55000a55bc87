/*
 * Drives the map attribute panel as a user would: open a map, change fields, toggles or colours,
 * press OK, then compare the widgets, the maps held by MapEditorControl and the stored file. The
 * fixture edits maps 1 and 2 before the store starts, so the editor loads known values. Two map
 * roles matter here: the map the panel loaded, which OK writes to, and the one selected in the
 * list, which may have moved on since.
 */
#include "editor/MapAttrUI.h"

#include "editor/ColorPickUI.h"
#include "editor/MapAttrTowerIcon.h"
#include "editor/MapPlane.h"
#include "editor/RoadComponent.h"
#include "editor/RoadUI.h"
#include "editor/WaveMonsterAttr.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "flow/level/LevelTypes.h"
#include "library/widgets/ColorPick.h"
#include "tests/support/EditorFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace editor {
namespace {

using ConfigProtobuf::MapData;

// The two colours differ in every channel, so a ground colour that ends up on the road, or the
// reverse, fails the comparison.
constexpr engine::Color kSand{0.8f, 0.7f, 0.4f, 1};
constexpr engine::Color kDusk{0.2f, 0.1f, 0.3f, 0.5f};

void setColor(ConfigProtobuf::MapColor& into, engine::Color c) {
    into.set_r(c.r);
    into.set_g(c.g);
    into.set_b(c.b);
    into.set_a(c.a);
}

// The attribute panel of the editor over the shipped maps, map 1 and 2 given distinct attributes.
class MapAttrUITest : public EditorFixture {
protected:
    // The order counts: map data is changed first, then the store starts and the editor opens, and
    // the swatch colours are read last, while no map has painted over them.
    void SetUp() override {
        EditorFixture::SetUp();
        flow::LevelTypes::registerAll();
        MapData& one = *maps.mutable_data(0)->mutable_value();
        ASSERT_EQ(one.id(), 1);
        one.set_gold(300);
        one.set_life(7);
        one.set_limittowerlv(2);
        one.set_mapimageid(1002);
        setColor(*one.mutable_mapbgcolor(), kSand);
        setColor(*one.mutable_roadcolor(), kDusk);
        one.clear_limittowerids();
        // 10021 has a toggle in the panel, while 99999 and 10061 have none and must survive OK.
        // They are stored out of numeric order so that sorting them would show.
        for (const int id : {99999, 10021, 10061}) {
            one.add_limittowerids(id);
        }
        one.clear_limitactivetskillids();
        // The three slots are matched to the toggles by position, and 0 leaves a toggle off: these
        // load as off, on, off.
        for (const int id : {0, 10001, 0}) {
            one.add_limitactivetskillids(id);
        }
        MapData& two = *maps.mutable_data(1)->mutable_value();
        ASSERT_EQ(two.id(), 2);
        two.set_gold(90);
        two.set_limittowerlv(3);
        // Image id 0 loads as an empty field, and without stored colours the swatches go back to
        // the template's.
        two.set_mapimageid(0);
        two.clear_mapbgcolor();
        two.clear_roadcolor();
        two.clear_limittowerids();
        two.clear_limitactivetskillids();
        startStore();
        ASSERT_TRUE(openEditor());
        panel = shell()->mapAttrUI;
        ASSERT_TRUE(panel);
        // The swatches as the template paints them, before any map is loaded.
        const auto swatch = [&](const char* name) {
            const engine::Transform* found = panel->transform().find(name);
            return found != nullptr ? found->gameObject().getComponent<engine::Image>() : nullptr;
        };
        ASSERT_TRUE(swatch("MapImage") && swatch("RoadColor"));
        templateGround = swatch("MapImage")->color;
        templateRoad = swatch("RoadColor")->color;
    }

    // Opens map `id` and shows the panel as its tab does.
    void openAttributes(int id) {
        openMap(id);
        // mapFun toggles the panel, so calling it while the panel is already shown would hide it.
        if (!panel->gameObject().activeSelf()) {
            shell()->mapFun();
            step();
        }
    }

    std::map<int, bool> towerToggles() const {
        std::map<int, bool> on;
        for (const auto& icon : panel->_icons) {
            on[icon->id] = icon->isOn();
        }
        return on;
    }
    std::vector<bool> skillToggles() const {
        std::vector<bool> on;
        for (const auto& t : panel->ASTs) {
            on.push_back(t->isOn());
        }
        return on;
    }
    // The towers of the shipped table at or below the toggled range whose level is above `level`.
    std::map<int, bool> lockedAbove(int level, const std::vector<int>& alsoOn = {}) const {
        std::map<int, bool> on;
        for (const auto& row : configs.towerconfigs()) {
            if (row.key() <= MapAttrUI::kLastToggledTower) {
                // A set toggle means the tower is withheld. The limit itself is still allowed: at
                // level 2 a level-2 tower is off and a level-3 tower is on, while ids in alsoOn
                // are on whatever their level.
                on[row.key()] = row.value().level() > level ||
                                std::find(alsoOn.begin(), alsoOn.end(), row.key()) != alsoOn.end();
            }
        }
        return on;
    }
    static std::vector<int> ids(const google::protobuf::RepeatedField<int>& field) {
        return {field.begin(), field.end()};
    }
    std::optional<MapData> stored(int id) const {
        const auto file = storedMaps();
        if (!file) {
            return std::nullopt;
        }
        for (const auto& entry : file->data()) {
            if (entry.key() == id) {
                return entry.value();
            }
        }
        return std::nullopt;
    }

    std::shared_ptr<MapAttrUI> panel;
    engine::Color templateGround;
    engine::Color templateRoad;
};

TEST_F(MapAttrUITest, EveryOpenLoadsEachAttributeOfThatMap) {
    struct Case {
        int map;
        const char* gold;
        const char* level;
        const char* imageId;
        bool ownColours;
        std::map<int, bool> towers;
        std::vector<bool> skills;
    };
    // Map 1 is opened again after map 2, so values left over from either map would show up in the
    // next load.
    const Case cases[] = {
        {1, "300", "2", "1002", true, lockedAbove(2, {10021}), {false, true, false}},
        {2, "90", "3", "", false, lockedAbove(3), {false, false, false}},
        {1, "300", "2", "1002", true, lockedAbove(2, {10021}), {false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        openAttributes(c.map);
        EXPECT_EQ(panel->goldAttr->input->text(), c.gold);
        EXPECT_EQ(panel->limitTowerLv->input->text(), c.level);
        EXPECT_EQ(panel->mapIDText->text(), c.imageId);
        EXPECT_EQ(panel->mapImage->color, c.ownColours ? kSand : templateGround);
        EXPECT_EQ(panel->roadImage->color, c.ownColours ? kDusk : templateRoad);
        EXPECT_EQ(towerToggles(), c.towers);
        EXPECT_EQ(skillToggles(), c.skills);
        EXPECT_EQ(panel->loadedMapId(), c.map);
    }
    ASSERT_TRUE(panel->mp);
    EXPECT_EQ(panel->mp->mapImageId, 1002) << "a map without a background keeps the one shown";
}

TEST_F(MapAttrUITest, OkWritesEveryAttributeIntoTheOpenedMapAndItsFile) {
    openAttributes(1);
    // The button adds 100 to the loaded 300, hence the 400 expected below.
    panel->goldAttr->add100Btn->onClick.invoke();
    panel->mapIDText->setText("");
    // These are the states already loaded, so the slots must come back as 0, 10001, 0 and not be
    // packed together.
    panel->ASTs[0]->setIsOn(false);
    panel->ASTs[1]->setIsOn(true);
    panel->ASTs[2]->setIsOn(false);
    const engine::Color painted{0.1f, 0.9f, 0.2f, 1};
    panel->setRoadColor(painted);
    panel->okFun();

    const auto map = stored(1);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->gold(), 400);
    EXPECT_EQ(map->life(), 20) << "whatever the map had";
    EXPECT_EQ(map->limittowerlv(), 2);
    EXPECT_EQ(map->mapimageid(), 1001) << "an empty id field";
    EXPECT_EQ(ids(map->limitactivetskillids()), (std::vector<int>{0, 10001, 0}));
    EXPECT_EQ(map->roadcolor().g(), 0.9f);
    EXPECT_EQ(map->mapbgcolor().r(), kSand.r);
    // The level-locked towers in toggle order, then the ids without a toggle as they stood.
    std::vector<int> expected;
    // 10021 stood between 99999 and 10061 in the stored list, but as it has a toggle it moves into
    // this first group and is written once.
    for (const auto& [id, on] : lockedAbove(2, {10021})) {
        if (on) {
            expected.push_back(id);
        }
    }
    expected.push_back(99999);
    expected.push_back(10061);
    EXPECT_EQ(ids(map->limittowerids()), expected);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_EQ(panel->mp->mapImageId, 1001) << "the stored background is shown";
}

TEST_F(MapAttrUITest, TheLevelFieldOverridesTogglesSetByHand) {
    openAttributes(1);
    panel->_icons.front()->selectT(true); // a level-1 tower withheld by hand
    struct Case {
        const char* typed;
        int button;
        int level;
    };
    // A button value of 3 means that the field's step button is pressed after typing: here it
    // raises 2 to 3, whereas the same button on the gold field adds 100. The other cases rely on
    // setText alone to update the toggles.
    for (const Case& c : {Case{"1", 0, 1}, Case{"2", 3, 3}, Case{"0", 0, 0}}) {
        SCOPED_TRACE(c.typed);
        panel->limitTowerLv->input->setText(c.typed);
        if (c.button == 3) {
            panel->limitTowerLv->add100Btn->onClick.invoke();
        }
        // No alsoOn list is passed: neither the tower set by hand nor the stored 10021 stays on
        // for its own sake once a level is typed.
        EXPECT_EQ(towerToggles(), lockedAbove(c.level));
    }
}

TEST_F(MapAttrUITest, OkStoresOnlyIntoTheMapItLoadedAndNeverWithABadField) {
    openAttributes(1);
    const auto before = [&](int id) {
        return MapEditorControl::find(id)->SerializeAsString();
    };
    const std::string two = before(2);

    // A row selected since the load is not the target.
    selectMap(2);
    panel->goldAttr->input->setText("250");
    panel->okFun();
    // Compared as a bool because EXPECT_EQ would print the raw serialized bytes on failure.
    EXPECT_TRUE(before(2) == two) << "map 2 changed";
    EXPECT_EQ(MapEditorControl::find(1)->gold(), 250);

    struct Case {
        const char* field;
        const char* text;
    };
    // An empty image field is not among the bad cases, since OK accepts it and stores 1001; gold
    // and level have no such fallback.
    for (const Case& c : {Case{"gold", ""}, Case{"gold", "-"}, Case{"level", ""}, Case{"image", "-"}}) {
        SCOPED_TRACE(std::string(c.field) + " '" + c.text + "'");
        // Reloading puts good values back into the other fields, so just the one under test can
        // stop OK.
        openAttributes(1);
        const std::string one = before(1);
        const auto field = std::string(c.field) == "gold"    ? panel->goldAttr->input
                           : std::string(c.field) == "level" ? panel->limitTowerLv->input
                                                             : panel->mapIDText;
        field->setText(c.text);
        log.clear();
        panel->okFun();
        EXPECT_TRUE(before(1) == one) << "map 1 changed";
        EXPECT_TRUE(log.contains("is not a whole number; map 1 unchanged"));
    }

    openAttributes(1);
    // The panel still shows map 1 while that map is removed from the collection, so OK has to
    // notice at the press that its target is gone.
    MapEditorControl::changeMapData(MapEditorControl::find(1));
    MapEditorControl::removeMapData();
    log.clear();
    panel->okFun();
    EXPECT_TRUE(log.contains("map editor: no map loaded; nothing stored"));
}

TEST_F(MapAttrUITest, ThePickedRoadColourTintsEveryRoadAndReachesTheMapOnlyAtOk) {
    openAttributes(1);
    ASSERT_TRUE(panel->roadUI);
    // With no roads the loop below would check nothing and pass.
    ASSERT_FALSE(panel->roadUI->rcs.empty());
    ASSERT_FALSE(panel->cpUI->gameObject().activeSelf());
    panel->roadColorBtn->onClick.invoke();
    ASSERT_TRUE(panel->cpUI->gameObject().activeSelf());
    panel->cpUI->closeBtn->onClick.invoke();
    EXPECT_EQ(panel->roadImage->color, kDusk) << "closed without a pick";

    panel->roadColorBtn->onClick.invoke();
    const engine::Color picked{0.3f, 0.6f, 0.9f, 1};
    // Setting the Paint colour acts as the pick; closing the picker is what hands the colour to
    // the panel.
    panel->cpUI->cp->Paint->color = picked;
    panel->cpUI->closeBtn->onClick.invoke();

    EXPECT_FALSE(panel->cpUI->gameObject().activeSelf());
    EXPECT_EQ(panel->roadImage->color, picked);
    for (const auto& road : panel->roadUI->rcs) {
        const auto renderer = road->getComponent<engine::MeshRenderer>();
        ASSERT_TRUE(renderer && renderer->baseColorOverride);
        EXPECT_EQ(*renderer->baseColorOverride, picked);
    }
    EXPECT_EQ(MapEditorControl::find(1)->roadcolor().g(), kDusk.g) << "not before OK";
    panel->okFun();
    EXPECT_EQ(MapEditorControl::find(1)->roadcolor().g(), picked.g);
}

} // namespace
} // namespace editor
