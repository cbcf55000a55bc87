/*
 * Tests the editor's ground plane: where it settles and how it swaps background images. The
 * fixture puts a MapPlane below a level object that is itself moved, so local and world positions
 * differ. Backgrounds appear as siblings of the plane under that level object, and shown() reads
 * them from there. The plane keeps the id and a weak reference to the current one.
 */
#include "editor/MapPlane.h"

#include "engine/scene/GameObject.h"
#include "flow/level/LevelTypes.h"
#include "tests/game/GameFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace editor {
namespace {

// The ground plane under a level object, over the shipped backgrounds.
class MapPlaneTest : public flow::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        flow::LevelTypes::registerAll();
        bundles.add("map", tests::shippedEntries({"map"}));
        bundles.install();
        startGame();
        level = engine::GameObject::create("mapEditorLevel");
        level->transform().setPosition({2, 0, 3});
        auto object = engine::GameObject::create("mapPlane");
        object->transform().setParent(&level->transform(), false);
        // With the level at (2, 0, 3) the plane starts at world (3, 5, 2). The first step changes
        // only the height, to -0.02, and leaves x at 3 and z at 2.
        object->transform().setLocalPosition({1, 5, -1});
        plane = object->addComponent<MapPlane>();
    }

    // The backgrounds below the level object, by name.
    std::vector<std::string> shown() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < level->transform().childCount(); ++i) {
            const auto child = level->transform().childObject(i);
            // Skips the plane itself and any background that is hidden or already destroyed, so
            // only what can be seen counts.
            if (child->name() != "mapPlane" && child->activeSelf() && child->alive()) {
                names.push_back(child->name());
            }
        }
        return names;
    }

    std::shared_ptr<engine::GameObject> level;
    std::shared_ptr<MapPlane> plane;
};

TEST_F(MapPlaneTest, TheGroundSinksBelowEverythingBeforeItsFirstFrame) {
    step();
    const engine::Vector3 p = plane->transform().position();
    EXPECT_FLOAT_EQ(p.x, 3);
    EXPECT_FLOAT_EQ(p.y, -0.02f);
    EXPECT_FLOAT_EQ(p.z, 2);
}

TEST_F(MapPlaneTest, EachBackgroundReplacesTheLastAndAMissingOneKeepsIt) {
    tests::LogCapture log;
    struct Case {
        int id;
        int expectedId;
        const char* expectedShown;
        bool logged;
    };
    // Asking for 1002 twice must not leave two copies. For 1999 the id and the background both
    // stay at 1002 and a line is logged.
    const Case cases[] = {
        {1001, 1001, "1001", false},
        {1002, 1002, "1002", false},
        {1002, 1002, "1002", false},
        {1999, 1002, "1002", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        log.clear();
        plane->updateColor(c.id);
        step();
        EXPECT_EQ(plane->mapImageId, c.expectedId);
        EXPECT_EQ(shown(), std::vector<std::string>{c.expectedShown});
        EXPECT_EQ(log.contains("background 1999 has no template"), c.logged);
        const auto background = plane->mapImage.lock();
        ASSERT_TRUE(background);
        // A background lies 0.01 below the level, just above the ground plane at -0.02, so the
        // plane doesn't cover it.
        EXPECT_EQ(background->transform().localPosition().y, -0.01f);
        EXPECT_EQ(background->transform().localPosition().x, 0);
    }
}

} // namespace
} // namespace editor
