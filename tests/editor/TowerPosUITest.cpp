/*
 * Drives the tower site panel of the map editor from two sides: through its buttons and functions,
 * and through drags and taps played on the markers in the scene. Except for the last test, each
 * begins with openWithSites, which fills the config, starts the store, prepares the camera and
 * opens map 1. The tests then compare two views of the sites: the markers under the level root,
 * which follow an edit at once, and the editor's file, which follows only after saveFun.
 */
#include "editor/TowerPosUI.h"

#include "editor/MapEditorTowerHolder.h"
#include "engine/input/InputScript.h"
#include "engine/physics/PhysicsRaycaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/EditorFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace editor {
namespace {

using Point = std::pair<float, float>;

// The editor over the shipped maps, map 1 given the sites of each test and opened, under the
// editor's camera looking straight down on the ground.
class TowerPosUITest : public EditorFixture {
protected:
    // The event system is reached through static calls, so its state is shared between tests. It
    // is reset while the fixture's objects still exist, before the base class takes them down.
    void TearDown() override {
        engine::EventSystem::reset();
        EditorFixture::TearDown();
    }

    // The sites must be in maps before startStore, because the store is filled from that data. The
    // screen size and the raycaster are needed by the tests that play pointer input. A failed
    // ASSERT in here leaves only this helper, not the test that called it.
    void openWithSites(const std::vector<Point>& sites) {
        for (auto& entry : *maps.mutable_data()) {
            if (entry.key() == 1) {
                setSites(*entry.mutable_value(), sites);
            }
        }
        startStore();
        engine::EventSystem::reset();
        camera->setScreenSize(1280, 720);
        camera->gameObject().addComponent<engine::PhysicsRaycaster>();
        ASSERT_TRUE(openEditor());
        openMap(1);
        ASSERT_TRUE(panel());
    }
    // The old sites are cleared first, so the map ends up with exactly the given ones, in the
    // given order and with duplicates kept.
    static void setSites(ConfigProtobuf::MapData& map, const std::vector<Point>& sites) {
        map.clear_towerpos();
        for (const auto& [x, y] : sites) {
            auto* p = map.add_towerpos();
            p->set_x(x);
            p->set_y(y);
        }
    }
    // Null while there is no shell, so openWithSites can assert on it before a test uses it.
    std::shared_ptr<TowerPosUI> panel() const { return shell() ? shell()->towerPosUI : nullptr; }
    // The sites of map `id` in the editor's file.
    std::vector<Point> storedSites(int id) const {
        std::vector<Point> sites;
        const auto stored = storedMaps();
        EXPECT_TRUE(stored);
        for (const auto& entry : stored ? stored->data() : decltype(stored->data()){}) {
            if (entry.key() == id) {
                for (const auto& p : entry.value().towerpos()) {
                    sites.emplace_back(p.x(), p.y());
                }
            }
        }
        return sites;
    }
    // The markers under the editor's level root, as they stand.
    std::vector<Point> markerPlaces() const {
        std::vector<Point> places;
        const engine::Transform& root = shell()->mapEditorLevel->transform();
        for (std::size_t i = 0; i < root.childCount(); ++i) {
            const auto child = root.childObject(i);
            // Children that are no longer alive are skipped, so a removed marker does not count
            // even if it still hangs under the root.
            if (child->alive() && child->getComponent<MapEditorTowerHolder>()) {
                EXPECT_EQ(child->name(), "towerHolder");
                // A site's second number is the marker's z, not its height: site (1, 2) stands at
                // (1, 0, 2).
                const engine::Vector3 at = child->transform().position();
                EXPECT_EQ(at.y, 0);
                places.emplace_back(at.x, at.z);
            }
        }
        return places;
    }
    // Gives the pixel at which a ground point is seen, so it depends on the screen size set in
    // openWithSites.
    engine::Vector2 screenOf(float x, float z) const { return camera->WorldToScreenPoint({x, 0, z}).xy(); }
    void play(engine::InputScript& script) { script.run(loop, kFrame); }
};

TEST_F(TowerPosUITest, EachSiteIsAMarkerAndASaveWithoutChangesStoresTheSameSites) {
    openWithSites({});
    // The empty list follows a filled one, so the save has to drop the two sites already in the
    // file. The last list holds one place twice, and both copies must survive. These numbers are
    // exact as floats, so plain equality works.
    const std::vector<std::vector<Point>> cases = {
        {{1, 2}, {-3, 4}}, {}, {{0.5f, 0.5f}, {0.5f, 0.5f}, {7, -2}}};
    for (const auto& sites : cases) {
        SCOPED_TRACE(sites.size());
        setSites(*MapEditorControl::find(1), sites);
        openMap(1);
        EXPECT_EQ(markerPlaces(), sites);
        shell()->saveFun();
        EXPECT_EQ(storedSites(1), sites);
    }
}

TEST_F(TowerPosUITest, OpeningAgainDropsUnsavedMarkers) {
    openWithSites({{1, 2}});
    panel()->addBtn->onClick.invoke();
    EXPECT_EQ(markerPlaces(), (std::vector<Point>{{1, 2}, {0, 0}}));
    openMap(1);
    EXPECT_EQ(markerPlaces(), (std::vector<Point>{{1, 2}}));
    // The panel's own list must shrink too; a leftover holder there would be saved later.
    EXPECT_EQ(panel()->_towerHolders.size(), 1u);
}

TEST_F(TowerPosUITest, AddedSitesComeLastAtTheOriginAndTheSelectionStays) {
    openWithSites({{1, 2}, {-3, 4}});
    // The first site is selected before two are added. If adding moved the selection, the remove
    // would take a new site and (1, 2) would still be stored.
    panel()->selectedTowerHolder(panel()->_towerHolders[0]);
    panel()->addBtn->onClick.invoke();
    panel()->addBtn->onClick.invoke();
    panel()->removeBtn->onClick.invoke();
    shell()->saveFun();
    EXPECT_EQ(storedSites(1), (std::vector<Point>{{-3, 4}, {0, 0}, {0, 0}}));
}

TEST_F(TowerPosUITest, ADragMovesWithoutSelectingAndATapSelectsForRemoval) {
    openWithSites({{1, 2}, {-3, 4}});
    step();
    ASSERT_FALSE(panel()->gameObject().activeSelf()) << "the markers work with the panel hidden";
    engine::InputScript drag;
    drag.drag(screenOf(1, 2), screenOf(2.5f, -1), 8).wait(1);
    play(drag);
    // This log line marks a selection: none after the drag, one after the tap below.
    EXPECT_EQ(log.count("11111111111111"), 0u);
    // Nothing is selected yet, so this removes nothing and both sites are saved.
    panel()->removeFun();
    shell()->saveFun();
    auto sites = storedSites(1);
    ASSERT_EQ(sites.size(), 2u);
    // The place went through screen points and back to the ground, so it is compared with a
    // tolerance.
    EXPECT_NEAR(sites[0].first, 2.5f, 1e-3f);
    EXPECT_NEAR(sites[0].second, -1, 1e-3f);

    engine::InputScript tap;
    tap.tap(screenOf(-3, 4)).wait(1);
    play(tap);
    EXPECT_EQ(log.count("11111111111111"), 1u);
    panel()->removeFun();
    // The first call removed the tapped site and left no selection, so the second must not take
    // the moved one.
    panel()->removeFun();
    step();
    shell()->saveFun();
    sites = storedSites(1);
    ASSERT_EQ(sites.size(), 1u);
    EXPECT_NEAR(sites[0].first, 2.5f, 1e-3f);
    EXPECT_EQ(markerPlaces().size(), 1u);
}

TEST_F(TowerPosUITest, SitesGoIntoTheOpenedMapNotARowSelectedSince) {
    openWithSites({{1, 2}});
    // Selecting the row does not open map 2, so the panel still belongs to map 1. Map 2 is then
    // compared byte for byte with its config.
    selectMap(2);
    panel()->addFun();
    shell()->saveFun();
    EXPECT_EQ(storedSites(1), (std::vector<Point>{{1, 2}, {0, 0}}));
    const auto map2 = MapEditorControl::find(2);
    ASSERT_TRUE(map2);
    for (const auto& entry : maps.data()) {
        if (entry.key() == 2) {
            EXPECT_EQ(map2->SerializeAsString(), entry.value().SerializeAsString());
        }
    }
}

TEST_F(TowerPosUITest, WithoutAnOpenedMapNothingIsStored) {
    startStore();
    MapEditorControl::reset();
    // The panel stands on a bare object with no editor around it, so addFun and saveFun must both
    // cope with no map; saveFun reports that by returning false.
    const auto holderless = engine::GameObject::create("TowerPos")->addComponent<TowerPosUI>();
    holderless->addFun();
    EXPECT_FALSE(holderless->saveFun());
    EXPECT_FALSE(std::filesystem::exists(editorFile()));
}

} // namespace
} // namespace editor
