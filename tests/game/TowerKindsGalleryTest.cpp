/*
 * Photographs each listed tower firing at a slow, almost unkillable monster and checks that the
 * turret kinds face it. Set-up slows and hardens the monster's row and adds one config row per
 * tower before the gallery opens. The test then handles one kind at a time: it builds a fresh
 * monster and tower, ticks until the tower enters its attack state, and saves full frames while
 * collecting cropped thumbnails. Both units and their effects are removed before the next kind, so
 * no picture shows leftovers. The sheet is written once, after the last kind.
 */
#include "battle/monsters/Enemy.h"
#include "battle/towers/Tower.h"
#include "battle/towers/TurretTower.h"
#include "data/GameConst.h"
#include "tests/game/BattleMapFixture.h"
#include "tests/game/GalleryFixture.h"
#include "tests/support/ContactSheet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace battle {
namespace {

// The monster walks from z = 0, so the tower stands 1.4 to the side. At x = -4 the monster is
// about 4.24 away (the root of 16 + 1.96), a little beyond the rows' attack range of 4.
constexpr engine::Vector3 kTowerAt{0, 0, 1.4f};
constexpr float kRoadStart = -4;
constexpr float kRoadEnd = 9;
// Steps after the tower's first attack at which the field is drawn.
constexpr int kMoments[] = {3, 9, 24};
constexpr int kCropWidth = 640;
constexpr int kCropHeight = 360;

using Pixels = tests::ContactSheet::Pixels;
using Thumbnail = tests::ContactSheet::Thumbnail;

// Each line's level-3 towers (and the beam of level 1) from the game's templates firing at a
// monster walking the road below them, headless at 1280 x 720 under the top-down camera: three
// moments of each under build/tests/game/tower-gallery and a sheet of them all.
class TowerKindsGalleryTest : public GalleryFixture<BattleMapFixture> {
protected:
    void SetUp() override {
        GalleryFixture::SetUp();
        for (auto& entry : *configs.mutable_monsterconfigs()) {
            if (entry.key() == kMonsterRow) {
                // Against the fixed attack of 1 set below, this keeps the monster alive through
                // all three moments.
                entry.mutable_value()->set_hp(1e9);
                entry.mutable_value()->set_speed(0.6f);
            }
        }
        // One row per entry of the test's table; an id added there needs its row here too.
        for (const int id : {10011, 10013, 10014, 10015, 10023, 10024, 10025, 10031, 10032, 10033, 10034,
                             10035, 10043, 10044, 10045}) {
            auto& entry = *configs.add_towerconfigs();
            entry.set_key(id);
            auto& row = *entry.mutable_value();
            row.set_id(id);
            row.set_level(3);
            row.set_minattack(1);
            row.set_maxattack(1);
            row.set_attackinterval(1.5f);
            row.set_attackrange(4);
            // The element is the tens digit of the id: 10023 / 10 is 1002, and 1002 % 10 gives 2.
            row.set_wuxing(id / 10 % 10);
        }
        openGallery(kRoadStart, kRoadEnd, TALLOWFEN_TOWER_GALLERY_DIR);
    }

    // The middle of the screen, where the tower and the road stand.
    static Pixels crop(const Pixels& frame) {
        return tests::ContactSheet::crop(frame, kWidth, kWidth / 2, kHeight / 2 - 40, kCropWidth,
                                         kCropHeight);
    }

    // Returns null after a recorded failure, because a fatal gtest assertion cannot be used in a
    // function that returns a value. The caller must assert on the result before using it.
    std::shared_ptr<Enemy> walker() {
        auto e = flow::GameControl::CreatePrefab<Enemy>("monster", kMonsterPath);
        EXPECT_TRUE(e);
        if (!e) {
            return nullptr;
        }
        e->id = kMonsterRow;
        e->currentLevel = level;
        e->mgcY = 1;
        e->transform().setPosition({kRoadStart, 0, 0});
        // The path is set before the level receives the monster, so it joins the level with its
        // row, position and road complete.
        e->setWaypointPath(level->sharedGraph());
        level->AddEnemy(e);
        return e;
    }
};

TEST_F(TowerKindsGalleryTest, EachLinesTowersFireAtAWalkingMonsterWithTurretsFacingIt) {
    struct Kind {
        int id;
        const char* name;
    };
    const Kind kinds[] = {{10011, "beam"},       {10013, "sword"},  {10014, "reflection"},  {10015, "puppet"},
                          {10023, "thorns"},     {10024, "vine"},   {10025, "musketeer"},   {10031, "wizard"},
                          {10032, "holy water"}, {10033, "ice"},    {10034, "black water"}, {10035, "iceman"},
                          {10043, "gatling"},    {10044, "flames"}, {10045, "missile"}};
    std::vector<Thumbnail> sheet;
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        auto monster = walker();
        ASSERT_TRUE(monster);
        auto t = flow::GameControl::CreateTower("tower", kind.id);
        ASSERT_TRUE(t);
        t->id = kind.id;
        t->currentLevel = level;
        t->transform().setPosition(kTowerAt);
        level->AddTower(t);
        frame();
        // Stays -1 until the attack state is seen, which ends the loop. A tower that has not
        // attacked within 600 ticks fails the assertion below.
        int attacked = -1;
        for (int s = 0; s < 600 && attacked < 0; ++s) {
            tick();
            if (t->currentState() == data::GameConst::EntityState_Attack) {
                attacked = s;
            }
        }
        ASSERT_GE(attacked, 0) << "the tower took up its target";
        int done = 0;
        for (std::size_t m = 0; m < std::size(kMoments); ++m) {
            // The moments count from the first attack, so only the difference is ticked: 3, then
            // 6, then 15 steps, reaching 3, 9 and 24.
            tick(kMoments[m] - done);
            done = kMoments[m];
            const Pixels frameNow = tests::ContactSheet::drawWorld(*display);
            const std::string file = std::string(kind.name) + "-" + std::to_string(m + 1) + ".png";
            EXPECT_TRUE(display->saveScreenshot(folder / file)) << file;
            sheet.push_back({std::string(kind.name) + " " + std::to_string(m + 1), crop(frameNow)});
        }
        // Only kinds derived from TurretTower have a facing to check. The expected direction is
        // computed from where the monster stands after the last tick, so the turret must have kept
        // following it as it walked.
        if (const auto turret = std::dynamic_pointer_cast<TurretTower>(t)) {
            const engine::Vector3 a = t->transform().position();
            const engine::Vector3 b = monster->transform().position();
            EXPECT_EQ(turret->_dir, GameEntity::getDir(a.x, a.z, b.x, b.z)) << "the turret faces the monster";
            EXPECT_TRUE(turret->ma.lock()) << "the template gives the turret its flip-book";
            EXPECT_TRUE(turret->ap.lock()) << "and its muzzles";
        }
        t->DestroySelf();
        monster->DestroySelf();
        effects().removeAll();
        // Runs after the destruction so that the next kind begins on a field already updated
        // without this pair.
        frame();
    }
    // Holds 45 thumbnails, three for each of the 15 kinds. A fatal assertion in the loop returns
    // from the test before this, so no sheet is written then.
    tests::ContactSheet::write(sheet, kCropWidth, kCropHeight, 6, folder / "towers.png");
}

} // namespace
} // namespace battle
