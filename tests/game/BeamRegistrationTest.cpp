/*
 * Checks the shipped line, beam, jet and strike templates in two ways: that each one instantiates
 * with its effect component and its picture, and that four of them, once launched, hit their
 * target at an exact step and go back to the pool. The fixture first lets its base start a battle
 * on small inline templates, then installs a bundle and points the effect pool at it. The first
 * test instantiates templates directly, while the second takes them through the pool, so both end
 * in the same instantiate function.
 */
#include "battle/effects/BeamRegistration.h"

#include "battle/effects/EffectFeiLongPenHuo.h"
#include "battle/effects/EffectFireLine.h"
#include "battle/effects/EffectFireLineA.h"
#include "battle/effects/EffectGuangQuan.h"
#include "battle/effects/EffectGuangShu.h"
#include "battle/effects/EffectShaLuJianLine.h"
#include "battle/effects/EffectShanDian.h"
#include "battle/effects/EffectSuoLian.h"
#include "battle/effects/EffectWuXingLine.h"
#include "data/ProtoCodec.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "flow/UVAnimation.h"
#include "tests/game/BeamFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace battle {
namespace {

// Ends in a slash and is joined to a case name and ".prefab": "towerEffect/fireLine" gives the
// same path as the base fixture's kFireLine.
const std::string kPrefabs = "assets/gamelogic/res/prefab/effect/";

// The shipped line, beam, jet and strike templates with the generated art they name.
class BeamRegistrationTest : public BeamFixture {
protected:
    void SetUp() override {
        BeamFixture::SetUp();
        auto entries = tests::shippedEntries({"effect"});
        const std::filesystem::path textures = std::filesystem::path(TALLOWFEN_GENERATED_IMAGES) / "texture";
        // The pictures join the templates in one entry map, which has to be complete before the
        // bundle is added and installed.
        for (const char* name : {"suolian", "shandian", "guangquan", "tuxi", "feilongpenhuo"}) {
            entries[tests::resourcePath(std::string("image/texture/") + name + ".png")] =
                tests::fileBytes(textures / (std::string(name) + ".png"));
        }
        bundles.add("effect", entries);
        bundles.install();
        // Emptied so that no object made from the inline templates can be handed out for a shipped
        // path, and so that released(), which wants exactly one pooled object, counts from zero.
        library::EffectPool::clear();
        library::EffectPool::setTemplateSource(&flow::GameControl::instantiate);
    }

    tests::BundleFolder bundles;
};

TEST_F(BeamRegistrationTest, EveryTemplateCarriesItsKindAndThePicturesItNames) {
    // Each link is tested before the next is followed, so a missing renderer or sprite gives false
    // and fails the case instead of crashing the run.
    const auto line = [](const engine::GameObject& o) {
        const auto lr = o.getComponentInChildren<engine::LineRenderer>(true);
        return lr && lr->sprite && lr->sprite->texture();
    };
    // A jet must also not play on awake, besides having its texture.
    const auto jet = [](const engine::GameObject& o) {
        const auto ps = o.getComponentInChildren<engine::ParticleSystem>(true);
        return ps && ps->texture && !ps->playOnAwake;
    };
    const auto mesh = [](const engine::GameObject& o) {
        const auto mr = o.getComponentInChildren<engine::MeshRenderer>(true);
        return mr && mr->sharedMaterial() && mr->sharedMaterial()->mainTexture;
    };
    // The kind is looked for on the root object itself, the picture on its children as well.
    struct Case {
        const char* name;
        std::function<bool(const engine::GameObject&)> kind;
        std::function<bool(const engine::GameObject&)> picture;
    };
    // The parameter is auto, so its type is dependent and the member call needs the template
    // keyword.
    const Case cases[] = {
        {"towerEffect/fireLine", [](auto& o) { return o.template getComponent<EffectFireLine>() != nullptr; },
         line},
        {"shalujianline", [](auto& o) { return o.template getComponent<EffectShaLuJianLine>() != nullptr; },
         line},
        {"jiguang", [](auto& o) { return o.template getComponent<EffectGuangShu>() != nullptr; }, line},
        {"towerEffect/line1", [](auto& o) { return o.template getComponent<EffectWuXingLine>() != nullptr; },
         line},
        {"towerEffect/tuxi", [](auto& o) { return o.template getComponent<EffectFireLineA>() != nullptr; },
         jet},
        {"feilongpenhuo", [](auto& o) { return o.template getComponent<EffectFeiLongPenHuo>() != nullptr; },
         jet},
        {"guangquan", [](auto& o) { return o.template getComponent<EffectGuangQuan>() != nullptr; }, mesh},
        {"suolian", [](auto& o) { return o.template getComponent<EffectSuoLian>() != nullptr; }, mesh},
        {"shandian", [](auto& o) { return o.template getComponent<EffectShanDian>() != nullptr; },
         [&](const engine::GameObject& o) {
             // The strike's mesh must also carry a sheet with cells: 4 by 2 gives 8 and passes,
             // while a zero on either side makes the product 0 and fails.
             const auto sheet = o.getComponentInChildren<flow::UVAnimation>(true);
             return mesh(o) && sheet && sheet->sizeX * sheet->sizeY > 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto object = flow::GameControl::instantiate(kPrefabs + c.name + ".prefab");
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(c.kind(*object));
        EXPECT_TRUE(c.picture(*object));
    }
    // Read in binary so that no byte of the serialized configuration is translated before parsing.
    std::ifstream in(TALLOWFEN_CONFIG_BLOB, std::ios::binary);
    std::ostringstream blob;
    blob << in.rdbuf();
    const auto shipped = data::ProtoCodec::parse<ConfigProtobuf::Configs>(blob.str());
    ASSERT_TRUE(shipped);
    EXPECT_TRUE(std::any_of(shipped->audioclipconfigs().begin(), shipped->audioclipconfigs().end(),
                            [](const auto& row) { return row.value().key() == EffectShanDian::kSound; }))
        << "the strike's sound has its row";
}

// The templates as their creators fire them: each ends on time and pools again.
TEST_F(BeamRegistrationTest, TheShippedLinesBeamsAndJetsDeliverOnTime) {
    // The fire function takes and fills an effect but does not launch it; deliveredAt counts the
    // steps after the launch.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<IEffect>(const std::string& path,
                                               const std::shared_ptr<GameEntity>& target)>
            fire;
        int deliveredAt;
    };
    // Serves the effects that aim through an enemy field, and returns the common interface so that
    // every row fits one function type.
    const auto fill = [](auto effect, const std::string& path, const std::shared_ptr<GameEntity>& target) {
        effect->path = path;
        effect->enemy = target;
        effect->damage = 10;
        return std::shared_ptr<IEffect>(effect);
    };
    const Case cases[] = {
        {"towerEffect/fireLine",
         [&](const std::string& p, const auto& t) {
             return fill(EffectLauncher::take<EffectFireLine>(p, {0, 0.5f, 0}), p, t);
         },
         10},
        {"jiguang",
         [&](const std::string& p, const auto& t) {
             return fill(EffectLauncher::take<EffectGuangShu>(p, {0, 0.5f, 0}), p, t);
         },
         10},
        {"towerEffect/tuxi",
         [&](const std::string& p, const auto& t) {
             return fill(EffectLauncher::take<EffectFireLineA>(p, {0, 0.5f, 0}), p, t);
         },
         EffectFireLineA::kLifeSteps},
        {"feilongpenhuo",
         [&](const std::string& p, const auto& t) {
             // Filled by hand because this effect keeps its aim in target, not enemy.
             auto breath = EffectLauncher::take<EffectFeiLongPenHuo>(p, {0, 0.5f, 0});
             breath->path = p;
             breath->target = t;
             breath->damage = 10;
             return std::shared_ptr<IEffect>(breath);
         },
         EffectFeiLongPenHuo::kLifeSteps},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = kPrefabs + c.name + ".prefab";
        // Placed at height 0.5, where a unit at z = 0 stands once ticked, so the first step does
        // not shift it; the shot starts 5 units away along x.
        auto target = monster({5, 0.5f, 0});
        const auto effect = c.fire(path, target);
        ASSERT_NE(effect, nullptr);
        launch(effect);
        // Stops one step short to pin the hit from both sides: with 10, nine steps must leave no
        // hit and the tenth must make exactly one. The count is of hits, not of the 10 points of
        // damage.
        step(c.deliveredAt - 1);
        EXPECT_EQ(target->damages, 0);
        step();
        EXPECT_EQ(target->damages, 1);
        // Checked without a further step, so the effect has to end in the very step that hits.
        // Each row has its own path, which keeps the expected pooled count at one.
        EXPECT_TRUE(released(path));
        target->DestroySelf();
    }
}

} // namespace
} // namespace battle
