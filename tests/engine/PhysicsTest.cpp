/*
 * Casts rays at mesh, box and sphere colliders and compares the hit collider, point and distance
 * with positions worked out by hand. The first two tests use a flat road ribbon, alone or stacked,
 * to cover triangle hits, the nearest of several and which colliders count at all. The third turns
 * and scales boxes and spheres. The tests also cover ScenePoint, which falls back to the ground
 * plane y = 0 where no collider is hit and can skip one object together with its children. Most
 * rays go straight down from y = 10, so the distance to a surface is 10 minus its height.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class PhysicsTest : public tests::EngineFixture {
protected:
    // A straight road ribbon from (0, 0) to (4, 0), one unit wide, as two triangles.
    static std::shared_ptr<Mesh> ribbon() {
        auto mesh = std::make_shared<Mesh>("CurveMesh");
        mesh->setVertices({{0, 0, 0.5f}, {0, 0, -0.5f}, {4, 0, 0.5f}, {4, 0, -0.5f}});
        // The shared edge runs from (0, -0.5) to (4, 0.5) in x and z, that is z = x / 4 - 0.5.
        // Points above that line lie in the first triangle, points below it in the second.
        mesh->setTriangles({0, 2, 1, 1, 2, 3});
        return mesh;
    }

    std::shared_ptr<MeshCollider> road(const char* name, Vector3 position) {
        auto object = GameObject::create(name);
        object->transform().setPosition(position);
        auto collider = object->addComponent<MeshCollider>();
        collider->sharedMesh = ribbon();
        return collider;
    }

    // A vertical ray over the ground point (x, z), starting above all the colliders used here.
    static Ray down(float x, float z) { return Ray({x, 10, z}, Vector3::down()); }
};

TEST_F(PhysicsTest, MeshRaysHitTrianglesMissBesideThemAndTakeTheNearest) {
    auto low = road("low", {0, 0, 0});
    auto high = road("high", {2, 1, 0}); // overlaps the low road from x = 2 on, one unit up
    struct Case {
        const char* name;
        Ray ray;
        const MeshCollider* expected;
        Vector3 point;
    };
    // The first two rays straddle the shared edge: at x = 0.5 it is at z = -0.375, below 0.2, and
    // at x = 1.5 it is at -0.125, above -0.4. The slanted ray reaches the road after one full
    // direction vector, at (1, 0, 0). The upper road ends at x = 6, so 6.5 is past both.
    const Case cases[] = {
        {"first triangle", down(0.5f, 0.2f), low.get(), {0.5f, 0, 0.2f}},
        {"second triangle", down(1.5f, -0.4f), low.get(), {1.5f, 0, -0.4f}},
        {"where both lie: the higher is nearer", down(3, 0), high.get(), {3, 1, 0}},
        {"from below, the back face", Ray({1, -5, 0}, Vector3::up()), low.get(), {1, 0, 0}},
        {"slanted", Ray({0, 2, -1}, {1, -2, 1}), low.get(), {1, 0, 0}},
        {"beside the ribbon", down(1, 0.6f), nullptr, {}},
        {"past its end", down(6.5f, 0), nullptr, {}},
        {"along the road's plane", Ray({-1, 0, 0}, Vector3::right()), nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        const bool found = Physics::Raycast(c.ray, hit);
        // Stops here on a mismatch, because the hit is only worth reading when one was expected.
        ASSERT_EQ(found, c.expected != nullptr);
        if (found) {
            EXPECT_EQ(hit.collider.get(), c.expected);
            EXPECT_TRUE(tests::VectorNear(hit.point, c.point, 1e-4f));
            // Distance is measured in world units even for a direction that is not of unit length:
            // the slanted ray gives the square root of 6, about 2.45.
            EXPECT_NEAR(hit.distance, Vector3::Distance(c.ray.origin, c.point), 1e-4f);
        }
    }
}

TEST_F(PhysicsTest, OnlyEnabledCollidersOnActiveObjectsWithinReachAreHit) {
    auto low = road("low", {0, 0, 0});
    auto high = road("high", {0, 1, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(down(1, 0), hit));
    EXPECT_EQ(hit.collider, high);
    high->setEnabled(false);
    ASSERT_TRUE(Physics::Raycast(down(1, 0), hit));
    EXPECT_EQ(hit.collider, low);
    // With the upper road disabled the nearest surface is 10 away, just over the limit of 9.5.
    EXPECT_FALSE(Physics::Raycast(down(1, 0), hit, 9.5f)) << "beyond the reach";
    low->gameObject().setActive(false);
    EXPECT_FALSE(Physics::Raycast(down(1, 0), hit));
    // The lower road is inactive now, so a hit could only come from the upper one. It is enabled
    // and then destroyed with no frame in between, which shows that a destroyed collider stops
    // counting at once.
    high->setEnabled(true);
    GameObject::destroy(high->gameObjectPtr());
    EXPECT_FALSE(Physics::Raycast(down(1, 0), hit));
    Vector3 point;
    // (1, 2) would be off both ribbons anyway, so the answer is the plane y = 0.
    ASSERT_TRUE(Physics::ScenePoint(down(1, 2), point));
    EXPECT_TRUE(tests::VectorNear(point, {1, 0, 2})) << "no collider: the ground";
    // This ray starts above the ground and climbs, so it never meets the plane and there is no
    // point to report.
    EXPECT_FALSE(Physics::ScenePoint(Ray({0, 5, 0}, Vector3::up()), point));
}

TEST_F(PhysicsTest, BoxesAndSpheresFollowTheirTransform) {
    auto boxObject = GameObject::create("box");
    boxObject->transform().setPosition({10, 0, 0});
    boxObject->transform().setEulerAngles({0, 45, 0});
    boxObject->transform().setLocalScale({2, 1, 1});
    auto box = boxObject->addComponent<BoxCollider>();
    // Lifts the box by half its height, so it stands on the ground with its top at y = 1.
    box->center = {0, 0.5f, 0};
    box->size = {1, 1, 1}; // 2 x 1 x 1 after scaling, turned an eighth about up

    auto sphereObject = GameObject::create("sphere");
    sphereObject->transform().setPosition({-10, 0, 0});
    sphereObject->transform().setLocalScale({2, 2, 2});
    auto sphere = sphereObject->addComponent<SphereCollider>();
    sphere->radius = 0.5f; // 1 after scaling

    struct Case {
        const char* name;
        Ray ray;
        bool hit;
        Vector3 point;
    };
    // The long axis runs along (1, 0, -1), so the x axis leaves the box 0.5 / cos 45 from its centre.
    const Case cases[] = {
        {"box top", down(10, 0), true, {10, 1, 0}},
        {"box along its long axis", down(10.6f, -0.6f), true, {10.6f, 1, -0.6f}},
        {"box off its short side", down(10.6f, 0.6f), false, {}},
        {"box from the side", Ray({5, 0.5f, 0}, Vector3::right()), true, {10 - 0.7071068f, 0.5f, 0}},
        {"sphere top", down(-10, 0), true, {-10, 1, 0}},
        {"sphere edge", down(-10.9f, 0), true, {-10.9f, 0.43589f, 0}},
        {"beside the sphere", down(-11.1f, 0), false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        ASSERT_EQ(Physics::Raycast(c.ray, hit), c.hit);
        if (c.hit) {
            EXPECT_TRUE(tests::VectorNear(hit.point, c.point, 1e-4f));
        }
    }
    RaycastHit inside;
    EXPECT_FALSE(Physics::Raycast(Ray({-10, 0, 0}, Vector3::up()), inside)) << "a ray from inside misses";

    // A flat sphere is tested as a disc at the object's height: the same ray that met the surface
    // at 0.43589 now ends at y = 0.
    sphere->flat = true;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(down(-10.9f, 0), hit));
    EXPECT_TRUE(tests::VectorNear(hit.point, {-10.9f, 0, 0})) << "a flat circle is hit on the ground";
    // The offset is 0.8 both ways, 1.13 from the centre: inside the square around the disc but
    // outside its radius of 1.
    EXPECT_FALSE(Physics::Raycast(down(-10.8f, 0.8f), hit));
}

TEST_F(PhysicsTest, ScenePointLooksPastTheIgnoredObjectAndItsChildren) {
    auto ground = road("ground", {0, 0, 0});
    auto handle = GameObject::create("handle");
    handle->transform().setPosition({1, 0, 0});
    auto box = handle->addComponent<BoxCollider>();
    box->size = {1, 1, 1};
    auto label = GameObject::create("label");
    label->transform().setParent(&handle->transform());
    // Two units above the handle, the label spans y = 1.5 to 2.5, while the handle's own box ends
    // at 0.5. A ray from above therefore meets the label first.
    label->transform().setLocalPosition({0, 2, 0});
    label->addComponent<BoxCollider>()->size = {1, 1, 1};
    struct Case {
        const char* name;
        const GameObject* ignore;
        Ray ray;
        Vector3 point;
    };
    // Ignoring the handle has to skip the label as well, or the second case would stop at 2.5 and
    // not on the road. Ignoring the road changes nothing where the label lies above it.
    const Case cases[] = {
        {"nothing ignored: the label on top", nullptr, down(1, 0), {1, 2.5f, 0}},
        {"the handle and its label ignored: the road below", handle.get(), down(1, 0), {1, 0, 0}},
        {"beside the road: the ground plane", handle.get(), down(1, 3), {1, 0, 3}},
        {"another object ignored: the handle still caught",
         &ground->gameObject(),
         down(1.2f, 0),
         {1.2f, 2.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vector3 point;
        ASSERT_TRUE(Physics::ScenePoint(c.ray, point, c.ignore));
        EXPECT_TRUE(tests::VectorNear(point, c.point, 1e-4f));
    }
}

} // namespace
} // namespace engine
