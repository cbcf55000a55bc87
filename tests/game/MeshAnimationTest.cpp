/*
 * Checks an animation that plays by putting one mesh of its list after another into the mesh
 * filter on its own object. The first test builds both components from a JSON template and lets
 * timed frames drive them, the second fills the list by hand and picks frames directly, and the
 * third destroys the object. The component types are registered in the set-up, before a template
 * names them.
 */
#include "flow/MeshAnimation.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "flow/FrameAnimationTypes.h"
#include "screens/ScreenTypes.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace flow {
namespace {

class MeshAnimationTest : public tests::EngineFixture {
protected:
    void SetUp() override {
        // The mesh filter comes with the world toolkit.
        screens::ScreenTypes::registerAll();
        FrameAnimationTypes::registerAll();
    }
};

TEST_F(MeshAnimationTest, ATemplateGivesItsFramesAsQuadsOverPartsOfTheTexture) {
    const auto made = engine::ObjectTemplate::parse(R"({"name": "flame", "components": [
        {"type": "MeshFilter"},
        {"type": "MeshAnimation", "frameInterval": 0.1, "playType": 1, "meshes": [
            {"plane": [2, 1], "uvRect": [0, 0.5, 0.5, 0.5]},
            {"plane": [2, 1], "uvRect": [0.5, 0.5, 0.5, 0.5]},
            {"plane": [2, 1], "uvRect": "wrong"}]}]})",
                                                    "flame")
                          ->instantiate(nullptr);
    const auto animation = made->getComponent<MeshAnimation>();
    const auto filter = made->getComponent<engine::MeshFilter>();
    ASSERT_NE(animation, nullptr);
    ASSERT_EQ(animation->meshes.size(), 3u);
    const auto& second = *animation->meshes[1];
    ASSERT_EQ(second.uv().size(), 4u);
    // The rect reads as x, y, width, height: vertex 0 takes the corner {0.5, 0.5} and vertex 2 the
    // opposite one, 0.5 + 0.5 = 1 on both axes.
    EXPECT_EQ(second.uv()[0], engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(second.uv()[2], engine::Vector2(1.0f, 1.0f));
    // The 2 by 1 plane is centred on its object and lies flat at y 0, which puts vertex 0 at -2/2
    // and -1/2.
    EXPECT_EQ(second.vertices()[0], engine::Vector3(-1, 0, -0.5f));
    // A string in place of the four numbers does not drop the frame: it keeps its slot, so the
    // list still has three meshes.
    EXPECT_EQ(animation->meshes[2]->uv()[2], engine::Vector2(1, 1)) << "a bad rect shows the whole texture";

    // The short first frame starts playback on mesh 0. Each 0.1 after it is one full interval, so
    // the three that follow show meshes 1, 2 and 0 again.
    loop.frame(0.01f);
    EXPECT_TRUE(animation->isPlaying());
    EXPECT_EQ(filter->mesh, animation->meshes[0]);
    loop.frame(0.1f);
    EXPECT_EQ(filter->mesh, animation->meshes[1]);
    EXPECT_EQ(animation->getFrame(), 1);
    loop.frame(0.1f);
    loop.frame(0.1f);
    EXPECT_EQ(filter->mesh, animation->meshes[0]) << "looped";
}

TEST_F(MeshAnimationTest, UpdateMeshShowsOnlyAFrameOfTheListOnAnObjectWithAFilter) {
    auto object = engine::GameObject::create("frames");
    const auto filter = object->addComponent<engine::MeshFilter>();
    auto animation = object->addComponent<MeshAnimation>();
    animation->isAutoStart = false;
    animation->meshes = {std::make_shared<engine::Mesh>("a"), std::make_shared<engine::Mesh>("b")};
    animation->updateMesh(1);
    EXPECT_EQ(filter->mesh, animation->meshes[1]);
    EXPECT_EQ(animation->getFrame(), 1);
    // 2 is one past the end and -1 is before the start; both calls are ignored and the filter
    // keeps mesh 1 instead of being cleared.
    animation->updateMesh(2);
    animation->updateMesh(-1);
    EXPECT_EQ(filter->mesh, animation->meshes[1]);

    auto bare = engine::GameObject::create("bare")->addComponent<MeshAnimation>();
    bare->meshes = animation->meshes;
    bare->updateMesh(0);
    EXPECT_EQ(bare->getFrame(), 0);
    // Index 1 is valid in this list of two, yet the frame number stays 0, because it moves only
    // together with a mesh that is really shown.
    bare->playIndex(1);
    EXPECT_EQ(bare->getFrame(), 0) << "no filter: nothing shown";
}

TEST_F(MeshAnimationTest, DestroyingItDropsItsFrames) {
    auto object = engine::GameObject::create("frames");
    object->addComponent<engine::MeshFilter>();
    auto animation = object->addComponent<MeshAnimation>();
    animation->meshes = {std::make_shared<engine::Mesh>("a")};
    // The object lives through one step before it is destroyed, and the step after that carries
    // the destruction out; only then is the list expected to be empty.
    step();
    engine::GameObject::destroy(object);
    step();
    EXPECT_TRUE(animation->meshes.empty());
}

} // namespace
} // namespace flow
