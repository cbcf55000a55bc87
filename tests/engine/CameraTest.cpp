/*
 * Checks an orthographic camera that looks straight down: turning world points into screen points
 * and back, casting screen rays at the ground plane y = 0, and choosing the main camera. The tests
 * build cameras through one helper, then set size and screen before converting, because the result
 * depends on both. A screen point carries depth in z, and that depth is what lets it be turned
 * back into a single world point.
 */
#include "engine/render/Camera.h"

#include "engine/physics/Plane.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class CameraTest : public tests::EngineFixture {
protected:
    // The battle preset: high above the ground, looking straight down.
    std::shared_ptr<Camera> makeCamera(const char* name = "Main Camera", Vector3 position = {0, 10, 0}) {
        auto object = GameObject::create(name);
        object->transform().setPosition(position);
        object->transform().setEulerAngles({90, 0, 0});
        return object->addComponent<Camera>();
    }
};

TEST_F(CameraTest, GroundPointsSurviveTheTripToTheScreenAndBack) {
    struct Case {
        const char* name;
        float size;
        int width;
        int height;
        Vector3 cameraAt;
    };
    const Case cases[] = {
        {"battle preset 16:9", 5.4f, 1280, 720, {0, 10, 0}},
        {"4:3 panned", 5.4f, 1024, 768, {12.5f, 10, -7}},
        {"zoomed in portrait", 1.5f, 720, 1280, {-3, 4, 2}},
        {"wide and far", 30.0f, 1920, 600, {40, 50, 24}},
    };
    const Plane ground(Vector3::up(), Vector3::zero());
    const Vector3 points[] = {{0, 0, 0}, {1.25f, 0, -2.5f}, {4, 0, 3}, {-6.5f, 0, 0.75f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto camera = makeCamera("Main Camera", c.cameraAt);
        camera->orthographicSize = c.size;
        camera->setScreenSize(c.width, c.height);
        for (Vector3 p : points) {
            // The points are relative to the spot under the camera. With size 1.5 on a 720 x 1280
            // screen the half width is about 0.84, so x = 4 lies off the screen, and the
            // conversions must hold there too.
            const Vector3 onGround = p + Vector3(c.cameraAt.x, 0, c.cameraAt.z);
            const Vector3 screen = camera->WorldToScreenPoint(onGround);
            EXPECT_NEAR(screen.z, c.cameraAt.y, 1e-4f) << "depth is the height above the ground";
            const Ray ray = camera->ScreenPointToRay(Vector2(screen.x, screen.y));
            EXPECT_TRUE(tests::VectorNear(ray.direction, Vector3::down()));
            float enter = 0;
            ASSERT_TRUE(ground.Raycast(ray, enter));
            EXPECT_TRUE(tests::VectorNear(ray.GetPoint(enter), onGround, 1e-3f));
            // This way back uses no plane: the depth kept in screen.z equals the camera's height,
            // so the point lands on the ground by itself.
            EXPECT_TRUE(tests::VectorNear(camera->ScreenToWorldPoint(screen), onGround, 1e-3f));
        }
        GameObject::destroy(camera->gameObjectPtr());
        step();
    }
}

TEST_F(CameraTest, ScreenEdgesSpanTheOrthographicSize) {
    auto camera = makeCamera();
    camera->orthographicSize = 5.4f;
    camera->setScreenSize(1280, 720);
    // Screen up is world +z, screen right world +x, with y down on the screen.
    EXPECT_TRUE(tests::VectorNear(camera->ScreenToWorldPoint({640, 0, 10}), {0, 0, 5.4f}, 1e-4f));
    // The size is half the visible height, and the half width follows from the aspect: 5.4 * 1280
    // / 720 = 9.6.
    EXPECT_TRUE(tests::VectorNear(camera->ScreenToWorldPoint({1280, 720, 10}), {9.6f, 0, -5.4f}, 1e-4f));
    // An aspect set by hand replaces the one from the screen size, so the half width becomes 5.4
    // while pixels still run to 1280.
    camera->setAspect(1.0f);
    EXPECT_TRUE(tests::VectorNear(camera->ScreenToWorldPoint({0, 360, 10}), {-5.4f, 0, 0}, 1e-4f));
}

TEST_F(CameraTest, RaysThatCannotReachTheGroundMissIt) {
    const Plane ground(Vector3::up(), Vector3::zero());
    struct Case {
        const char* name;
        Ray ray;
    };
    const Case cases[] = {
        {"parallel above", Ray({0, 10, 0}, {1, 0, 0})},
        {"parallel on the plane", Ray({0, 0, 0}, {0, 0, 1})},
        {"ground behind the origin", Ray({0, 10, 0}, {0, 1, 0})},
        {"looking down from below", Ray({0, -5, 0}, {0, -1, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float enter = -1;
        EXPECT_FALSE(ground.Raycast(c.ray, enter));
    }
    // No screen size is set, because each ray of this downward camera has the same direction and
    // the pixel does not change the outcome.
    auto below = makeCamera("under", {0, -5, 0});
    float enter = 0;
    EXPECT_FALSE(ground.Raycast(below->ScreenPointToRay({640, 360}), enter));
}

TEST_F(CameraTest, MainPrefersTheTaggedEnabledCamera) {
    auto first = makeCamera("first");
    auto tagged = makeCamera("tagged");
    EXPECT_EQ(Camera::main(), first);
    tagged->gameObject().setTag(Camera::kMainCameraTag);
    EXPECT_EQ(Camera::main(), tagged);
    tagged->setEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    first->gameObject().setActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // Enabled again before it is destroyed, so that the null result comes from the destruction and
    // not from the disabled state.
    tagged->setEnabled(true);
    GameObject::destroy(tagged->gameObjectPtr());
    EXPECT_EQ(Camera::main(), nullptr) << "a destroyed camera counts as absent at once";
}

} // namespace
} // namespace engine
