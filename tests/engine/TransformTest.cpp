/*
 * Exercises the transform hierarchy through real game objects: the order of siblings, what happens
 * to a pose when a parent is set, lookup by path and the refusal of loops. Each test builds a
 * small tree with setParent and reads it back through the accessors. Poses go through expectNear,
 * because rotation and scale leave small float errors, while order and identity are compared
 * exactly.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class TransformTest : public tests::EngineFixture {};

void expectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformTest, SiblingOrderFollowsParentingAndMoves) {
    auto parent = GameObject::create("parent");
    std::vector<std::shared_ptr<GameObject>> kids;
    for (const char* name : {"a", "b", "c"}) {
        kids.push_back(GameObject::create(name));
        kids.back()->transform().setParent(&parent->transform());
    }
    // Joins the child names afresh on each call, so one string shows the whole order after a move.
    auto names = [&] {
        std::string out;
        for (std::size_t i = 0; i < parent->transform().childCount(); ++i) {
            out += parent->transform().getChild(i)->gameObject().name();
        }
        return out;
    };
    EXPECT_EQ(names(), "abc");
    kids[0]->transform().setAsLastSibling();
    EXPECT_EQ(names(), "bca");
    kids[0]->transform().setAsFirstSibling();
    EXPECT_EQ(names(), "abc");
    kids[2]->transform().setSiblingIndex(1);
    EXPECT_EQ(names(), "acb");
    // Moving c to index 1 pushed b to the end, so b now reports 2.
    EXPECT_EQ(kids[1]->transform().siblingIndex(), 2u);
    // An index past the end counts as the last place, so 99 leaves b where it is.
    kids[1]->transform().setSiblingIndex(99);
    EXPECT_EQ(names(), "acb");
}

TEST_F(TransformTest, SetParentKeepsOrDropsWorldPosition) {
    auto parent = GameObject::create("parent");
    parent->transform().setPosition({10, 0, 5});
    parent->transform().setLocalEulerAngles({0, 90, 0});
    parent->transform().setLocalScale({2, 2, 2});

    auto kept = GameObject::create("kept");
    kept->transform().setPosition({1, 2, 3});
    // With true the world pose survives: under a parent of scale 2, a world scale of 1 needs a
    // local scale of 0.5.
    kept->transform().setParent(&parent->transform(), true);
    expectNear(kept->transform().position(), {1, 2, 3});
    expectNear(kept->transform().lossyScale(), {1, 1, 1});

    auto moved = GameObject::create("moved");
    moved->transform().setPosition({1, 0, 0});
    moved->transform().setParent(&parent->transform(), false);
    expectNear(moved->transform().localPosition(), {1, 0, 0});
    // Rotated 90 degrees about y, scaled by 2: local +x lands on world -z.
    expectNear(moved->transform().position(), {10, 0, 3});
    // The inverse undoes the three steps in turn: (10, 0, 3) less (10, 0, 5) is (0, 0, -2), which
    // turns back to (2, 0, 0) and halves to (1, 0, 0).
    expectNear(parent->transform().InverseTransformPoint(moved->transform().position()), {1, 0, 0});
}

TEST_F(TransformTest, FindByPathAmongChildren) {
    auto root = GameObject::create("battlemainui");
    auto bottom = GameObject::create("bottom");
    auto skill = GameObject::create("skill");
    auto leaf = GameObject::create("skill10002");
    bottom->transform().setParent(&root->transform());
    skill->transform().setParent(&bottom->transform());
    leaf->transform().setParent(&skill->transform());
    // The path starts at the children of the object asked, so its own name is not part of it.
    EXPECT_EQ(root->transform().find("bottom/skill/skill10002"), &leaf->transform());
    EXPECT_EQ(root->transform().find("bottom/missing"), nullptr);
    EXPECT_EQ(root->transform().find(""), &root->transform());
}

TEST_F(TransformTest, RefusesCycles) {
    auto a = GameObject::create("a");
    auto b = GameObject::create("b");
    b->transform().setParent(&a->transform());
    // b already hangs under a, so this call must leave both links alone.
    a->transform().setParent(&b->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_EQ(b->transform().parent(), &a->transform());
}

} // namespace
} // namespace engine
