#include "battle/monsters/CowMonster.h"
#include "battle/monsters/SaManMonster.h"
#include "battle/soldiers/Soldier.h"
#include "engine/render/Camera.h"
#include "tests/game/BarracksFixture.h"
#include "tests/game/GalleryFixture.h"
#include "tests/game/MonsterRows.h"
#include "tests/support/ContactSheet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace battle {
namespace {

using Pixels = tests::ContactSheet::Pixels;
using Thumbnail = tests::ContactSheet::Thumbnail;

constexpr int kCropWidth = 640;
constexpr int kCropHeight = 360;
constexpr float kRoadStart = -6;
constexpr float kRoadEnd = 8;
constexpr float kMonsterAt = -4;
constexpr float kSpeed = 0.6f;
constexpr float kSoldierAt = -1;
constexpr float kAtHand = 0.6f;
// Steps after the kind's first shot (or after it met its soldier) at which the field is drawn.
constexpr int kMoments[] = {2, 8, 18};
// Steps a kind is given to fire.
constexpr int kFireWithin = 240;
constexpr int kMeetSteps = 40;

// Every monster row's template in action on a road under the game's top-down camera at 1280 x
// 720: walking into a soldier of the barracks (the fliers over a line of them), shooting, casting,
// fading. Three moments of each under build/tests/game/monster-gallery and a sheet of them all.
class MonsterKindsGalleryTest : public GalleryFixture<BarracksFixture> {
protected:
    void SetUp() override {
        GalleryFixture::SetUp();
        // Not BarracksFixture's road: the gallery's own.
        maps.mutable_data()->Clear();
        for (const tests::MonsterRow& r : tests::shippedMonsterRows()) {
            auto& row = r.id == kMonsterRow ? *configs.mutable_monsterconfigs(0)->mutable_value()
                                            : addMonster(r.id, 1, kSpeed);
            row.set_hp(1e9);
            row.set_speed(kSpeed);
            row.set_isfly(r.isFly);
            row.set_prefabpath(tests::monsterTemplate(r.id));
        }
        openGallery(kRoadStart, kRoadEnd, TALLOWFEN_MONSTER_GALLERY_DIR);
    }

    std::shared_ptr<Enemy> kind(int id) {
        auto e = flow::GameControl::CreatePrefab<Enemy>("monster", tests::monsterTemplate(id));
        EXPECT_TRUE(e) << id;
        if (!e) {
            return nullptr;
        }
        e->id = id;
        e->currentLevel = level;
        e->mgcY = 1;
        e->transform().setPosition({kMonsterAt, 0, 0});
        e->setWaypointPath(level->sharedGraph());
        level->AddEnemy(e);
        frame();
        return e;
    }

    std::shared_ptr<Soldier> guard(engine::Vector3 at) {
        auto s = soldier("zhanshi.prefab", at);
        frame();
        if (s) {
            // It stands for the whole scene.
            s->maxHp = 1e9;
            s->setHp(1e9);
        }
        return s;
    }

    // Where the monster stands on the screen.
    static std::pair<int, int> onScreen(const Enemy& e) {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(e.transform().position());
        return {static_cast<int>(p.x), static_cast<int>(p.y)};
    }
};

TEST_F(MonsterKindsGalleryTest, EveryRowsKindIsSeenInActionAndTheShootersFire) {
    // Kinds whose hit is a shot, a bolt or a breath the gallery must see launched.
    const std::set<int> shooters{1006, 1008, 1010, 1012, 1013, 1014, 1015, 1016, 1018, 1021, 1023};
    const Pixels empty = tests::ContactSheet::drawWorld(*display);
    std::vector<Thumbnail> sheet;
    for (const tests::MonsterRow& r : tests::shippedMonsterRows()) {
        SCOPED_TRACE(std::to_string(r.id) + " " + r.kind);
        // The shooters' soldier stands beyond their reach, the others' at hand.
        const float at = shooters.contains(r.id) ? kSoldierAt : kMonsterAt + kAtHand;
        std::vector<std::shared_ptr<Soldier>> soldiers;
        if (r.isFly != 0) {
            for (const float z : {-0.6f, 0.0f, 0.6f}) {
                soldiers.push_back(guard({at, 0, z}));
            }
        } else {
            soldiers.push_back(guard({at, 0, 0.2f}));
        }
        auto monster = kind(r.id);
        ASSERT_TRUE(monster);
        // Engaged, so the kinds that fight only their blockers fight (a flier from above the line).
        monster->Block(soldiers.front());
        if (const auto shaman = std::dynamic_pointer_cast<SaManMonster>(monster)) {
            // Its cast comes at once, among two monsters it hastes.
            shaman->addSpeedFrame = SaManMonster::kCastEvery - 1;
            for (const float dz : {-0.8f, 0.8f}) {
                const auto other = kind(kMonsterRow);
                other->transform().setPosition({kMonsterAt + 0.6f, 0, dz});
            }
        }
        // The others are drawn once they met their soldier (the cow then half-faded).
        const int wait = shooters.contains(r.id) ? kFireWithin : kMeetSteps;
        int fired = -1;
        for (int s = 0; s < wait && fired < 0; ++s) {
            const std::size_t before = effects().count();
            tick();
            if (effects().count() > before) {
                fired = s;
            }
        }
        if (shooters.contains(r.id)) {
            EXPECT_GE(fired, 0) << "it fired";
        }
        int done = 0;
        for (std::size_t m = 0; m < std::size(kMoments); ++m) {
            tick(kMoments[m] - done);
            done = kMoments[m];
            const Pixels now = tests::ContactSheet::drawWorld(*display);
            const std::string file = std::to_string(r.id) + "-" + std::to_string(m + 1) + ".png";
            EXPECT_TRUE(display->saveScreenshot(folder / file)) << file;
            const auto [x, y] = onScreen(*monster);
            const Pixels crop =
                tests::ContactSheet::crop(now, kWidth, x + kCropWidth / 6, y, kCropWidth, kCropHeight);
            if (m == 1) {
                const Pixels before = tests::ContactSheet::crop(empty, kWidth, x, y, 60, 60);
                const Pixels drawn = tests::ContactSheet::crop(now, kWidth, x, y, 60, 60);
                int differs = 0;
                for (std::size_t i = 0; i < drawn.size(); ++i) {
                    const auto& a = before[i];
                    const auto& b = drawn[i];
                    differs += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24 ? 1 : 0;
                }
                EXPECT_GT(differs, 300) << "its picture stands where it is";
            }
            sheet.push_back({std::to_string(r.id) + " " + r.kind + " " + std::to_string(m + 1), crop});
        }
        for (const auto& s : soldiers) {
            s->DestroySelf();
        }
        const std::vector<std::shared_ptr<Enemy>> left(level->GetEnemies().begin(),
                                                       level->GetEnemies().end());
        for (const auto& e : left) {
            e->DestroySelf();
        }
        effects().removeAll();
        frame();
    }
    tests::ContactSheet::write(sheet, kCropWidth, kCropHeight, 6, folder / "monsters.png");
}

} // namespace
} // namespace battle
