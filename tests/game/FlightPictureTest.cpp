/*
 * Checks how FlightPicture lays a flying object's picture on the map. The fixture builds a parent
 * that flies and a child that carries the component; a test turns or moves the parent, runs one
 * step, then reads the child's world transform. One test covers the turn of the picture, the other
 * how far it is shifted up the map for its height.
 */
#include "battle/effects/FlightPicture.h"

#include "battle/units/GameEntity.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

using engine::Quaternion;
using engine::Vector3;

class FlightPictureTest : public tests::EngineFixture {
protected:
    // A flying object with a picture below it turned `rest` (the arrows' turn by default: the
    // sprite's x along a level flight).
    void make(Vector3 rest = {90, -90, 0}, bool turns = true) {
        flying = engine::GameObject::create("shell");
        // Created inactive and activated last, so the component does not start before its resting
        // angles and its `turns` flag are set.
        auto child = engine::GameObject::create("picture", false);
        child->transform().setParent(&flying->transform(), false);
        child->transform().setLocalEulerAngles(rest);
        picture = child->addComponent<FlightPicture>();
        picture->turns = turns;
        child->setActive(true);
    }
    // Where the sprite's x axis points, and whether the sprite lies flat on the map.
    Vector3 spriteX() const { return picture->transform().rotation() * Vector3::right(); }
    // The sprite's z axis is its normal. Either face may be up, so only the size of the vertical
    // part counts.
    bool flat() const {
        const Vector3 normal = picture->transform().rotation() * Vector3::forward();
        return std::abs(normal.y) > 0.999f;
    }

    std::shared_ptr<engine::GameObject> flying;
    std::shared_ptr<FlightPicture> picture;
};

TEST_F(FlightPictureTest, ThePictureLiesFlatAlongTheHeadingOfTheFlight) {
    struct Case {
        const char* name;
        Quaternion flight;
        Vector3 rest;
        bool turns;
        Vector3 pointing;
    };
    // Height is dropped from the heading: climbing along (1, 1, 0) still points right, and (0, -2,
    // -1) points back. The sword and the bomb fly straight up or down the vertical or are turned
    // about x, so their pointing follows from the rotation and the resting angles.
    const Case cases[] = {
        {"level, to the right",
         Quaternion::LookRotation(Vector3::right()),
         {90, -90, 0},
         true,
         Vector3::right()},
        {"climbing to the right", Quaternion::LookRotation({1, 1, 0}), {90, -90, 0}, true, Vector3::right()},
        {"diving down the map", Quaternion::LookRotation({0, -2, -1}), {90, -90, 0}, true, Vector3::back()},
        {"a sword fired with its back up",
         Quaternion::AngleAxis(90, Vector3::right()),
         {90, -90, 0},
         true,
         Vector3::forward()},
        {"a bomb, not turning",
         Quaternion::LookRotation(Vector3::down()),
         {90, 90, 0},
         false,
         Vector3::back()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make(c.rest, c.turns);
        flying->transform().setRotation(c.flight);
        step();
        EXPECT_TRUE(flat());
        EXPECT_TRUE(tests::VectorNear(spriteX(), c.pointing, 1e-4f));
    }
}

TEST_F(FlightPictureTest, ThePictureIsDrawnUpTheMapByHalfTheHeightAboveTheUnitsAtItsDepth) {
    make();
    struct Case {
        const char* name;
        float z;
        float height;
        float up;
    };
    // The shift is half the height above the units: 2 gives 1. A height of -1 gives 0, not -0.5.
    const Case cases[] = {
        {"2 above the units", 0, 2, 1},
        {"at the units' height", 3, 0, 0},
        {"below them: not down", -2, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Height is counted from depthHeight at the same z, since the units' own height depends on
        // their depth.
        flying->transform().setPosition({4, GameEntity::depthHeight(c.z) + c.height, c.z});
        step();
        const Vector3 at = picture->transform().position();
        EXPECT_NEAR(at.x, 4, 1e-5f);
        // Up the map is toward larger z; x must not change.
        EXPECT_NEAR(at.z, c.z + c.up, 1e-5f);
    }
}

} // namespace
} // namespace battle
