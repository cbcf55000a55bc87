/*
 * Follows the marker that shows whether a tower has a skill ready. The fixture builds a tower with
 * the marker under it, files it in a level and runs a frame, so the marker starts before there is
 * a skill. Tests then add, cool down or remove skills in the tower's slot and count frames until
 * the picture appears or goes. The marker keeps a weak reference, so the slot decides how long a
 * skill lives.
 */
#include "battle/towers/TowerSkillIcon.h"

#include "battle/skills/Skill.h"
#include "battle/skills/SkillSlot.h"
#include "engine/render/SpriteRenderer.h"
#include "library/assets/AssetBundleLoader.h"
#include "library/assets/AssetKinds.h"
#include "library/assets/BundleAssetResolver.h"
#include "library/widgets/TextureAtals.h"
#include "tests/game/ShippedContent.h"
#include "tests/game/TowerFixture.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

// A tower with the marker of the shipped templates: the marker's part "body" shows the picture.
const char* kTowerWithIcon = R"({
  "name": "tower",
  "components": [{"type": "EmptyUnitAnimation"}, {"type": "Tower", "id": 10011}],
  "children": [
    {"name": "skillIcon", "components": [{"type": "TowerSkillIcon", "sr": "body", "body": "body"}],
     "children": [{"name": "body", "components": [{"type": "SpriteRenderer"}]}]}
  ]
})";

// Keeps the tower, its marker and the picture's object, so tests can change the skill on one side
// and watch the picture on the other.
class TowerSkillIconTest : public TowerFixture {
protected:
    void SetUp() override {
        TowerFixture::SetUp();
        // The image bundle is installed before the tower exists, because the marker takes its
        // pictures from an atlas.
        bundles.add("image", tests::shippedEntries({}));
        bundles.install();
        startBattle();
        auto object = engine::ObjectTemplate::parse(kTowerWithIcon, "tower")
                          ->instantiate(&library::BundleAssetResolver::shared());
        t = object->getComponent<Tower>();
        // Level and tower are linked before the first frame, in which the set-up runs.
        t->currentLevel = level;
        level->AddTower(t);
        auto marker = object->transform().find("skillIcon");
        icon = marker->gameObject().getComponent<TowerSkillIcon>();
        body = marker->find("body")->gameObject().shared_from_this();
        frame();
    }

    // A ready skill of the tower, made after its set-up.
    std::shared_ptr<Skill> giveSkill() {
        // The slot and the caller each hold a share; a test that wants the skill to die has to
        // drop both.
        auto skill = std::make_shared<Skill>(kSkill, 0, t);
        t->skills->AddSkill(skill);
        return skill;
    }
    // Frames until the part shows `shown`; how many it took, or -1 after `limit`.
    int framesUntil(bool shown, int limit = 10) {
        // The frame runs before the look, so 1 means that the very next frame made the change.
        for (int i = 1; i <= limit; ++i) {
            frame();
            if (body->activeSelf() == shown) {
                return i;
            }
        }
        return -1;
    }

    tests::BundleFolder bundles;
    std::shared_ptr<Tower> t;
    std::shared_ptr<TowerSkillIcon> icon;
    std::shared_ptr<engine::GameObject> body;
};

TEST_F(TowerSkillIconTest, ATowerWithoutASkillShowsNoMarker) {
    EXPECT_FALSE(body->activeSelf());
    frame();
    EXPECT_FALSE(body->activeSelf());
    EXPECT_TRUE(icon->_skill.expired());
}

TEST_F(TowerSkillIconTest, ASkillMadeAfterTheMarkerStartedIsFoundAndItsPictureShown) {
    const auto skill = giveSkill();
    frame();
    EXPECT_EQ(icon->_skill.lock(), skill);
    EXPECT_TRUE(body->activeSelf());
    const auto atlas =
        library::AssetBundleLoader::Load<library::TextureAtals>(nullptr, TowerSkillIcon::kAtlasPath);
    // Checked first, because two missing sprites would compare equal on the next line.
    ASSERT_NE(icon->sr->sprite, nullptr);
    EXPECT_EQ(icon->sr->sprite, atlas->getSpriteByName(std::to_string(kSkill)));
}

TEST_F(TowerSkillIconTest, TheMarkerFollowsTheCoolDownWithinATenthOfASecondAlsoWhilePaused) {
    const auto skill = giveSkill();
    frame();
    // The pause stops battle time, so the cool-down flag is set by hand. The marker has to count
    // rendered frames to notice it.
    flow::GameControl::Pause();
    skill->isCooling = true;
    EXPECT_LE(framesUntil(false), 4) << "hidden within 0.1 s of rendered time";
    skill->isCooling = false;
    EXPECT_LE(framesUntil(true), 4);
}

TEST_F(TowerSkillIconTest, TheMarkerHoldsTheSkillWeaklyAndLetsAFinishedOneGo) {
    auto skill = giveSkill();
    frame();
    // The slot gives up its share here and the test gives up its own on the next line, so a
    // reference still alive after that could belong only to the marker.
    t->skills->RemoveSkill(skill);
    skill.reset();
    EXPECT_TRUE(icon->_skill.expired()) << "the marker kept no share of it";
    EXPECT_EQ(framesUntil(false), 1);
    // The returned share is dropped at once, which leaves the test with no hold on the skill that
    // the slot clears.
    giveSkill();
    frame();
    t->skills->Clear();
    EXPECT_EQ(framesUntil(false), 1) << "a finished skill counts as gone";
}

} // namespace
} // namespace battle
