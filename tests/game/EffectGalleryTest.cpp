#include "battle/effects/BaseEffect.h"
#include "battle/effects/BaseEffectGuangQiu.h"
#include "battle/effects/EffectAddHp.h"
#include "battle/effects/EffectB1RobotFire.h"
#include "battle/effects/EffectBingZhui.h"
#include "battle/effects/EffectDaDaoBi.h"
#include "battle/effects/EffectFeiJian.h"
#include "battle/effects/EffectFeiLongHuoQiu.h"
#include "battle/effects/EffectFeiLongPenHuo.h"
#include "battle/effects/EffectFeiTingPaoDan.h"
#include "battle/effects/EffectFireLine.h"
#include "battle/effects/EffectFireLineA.h"
#include "battle/effects/EffectGoldCoin.h"
#include "battle/effects/EffectGuangQuan.h"
#include "battle/effects/EffectGuangShu.h"
#include "battle/effects/EffectHongYunDengLong.h"
#include "battle/effects/EffectJinPuppetPaoDan.h"
#include "battle/effects/EffectLauncher.h"
#include "battle/effects/EffectLifeOver.h"
#include "battle/effects/EffectLiuXing.h"
#include "battle/effects/EffectLongJuanFeng.h"
#include "battle/effects/EffectMissileTower.h"
#include "battle/effects/EffectMissileTowerDaoDan.h"
#include "battle/effects/EffectMonster1027AttackEffect.h"
#include "battle/effects/EffectPaoDan.h"
#include "battle/effects/EffectPoison.h"
#include "battle/effects/EffectSamanSpeed.h"
#include "battle/effects/EffectShaLuJian.h"
#include "battle/effects/EffectShaLuJianLine.h"
#include "battle/effects/EffectShanDian.h"
#include "battle/effects/EffectShuiPao.h"
#include "battle/effects/EffectSuoLian.h"
#include "battle/effects/EffectThornsSkillA.h"
#include "battle/effects/EffectWuXingLine.h"
#include "battle/effects/EffectXuanHuangTa.h"
#include "battle/effects/UnitMark.h"
#include "battle/towers/Tower.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponent.h"
#include "tests/game/BattleMapFixture.h"
#include "tests/game/ShippedContent.h"
#include "tests/support/ContactSheet.h"
#include "tests/support/TestDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace battle {
namespace {

const std::string kFolder = "assets/gamelogic/res/prefab/effect/";
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// The beam tower's template, on a row of no reach so it never fires a shot of its own.
constexpr int kTowerRow = 10011;
constexpr engine::Vector3 kTowerAt{0, 0, 2.5f};
// The road runs along z = 0 from the left third of the screen to its right edge; the monster
// walks it at 0.9 a second, so a mark of 300 steps still finds it on the screen.
constexpr float kRoadStart = -3;
constexpr float kRoadEnd = 9;
constexpr float kMonsterSpeed = 0.9f;
constexpr double kMonsterHp = 1e9;
// Steps the monster walks before each effect is fired, so it fires at a moving target.
constexpr int kWarmUp = 10;
// A pixel counts as changed when its channels moved this much in all.
constexpr int kChangedBy = 24;
// At least this many pixels (a 10 x 10 blot) change where the effect is looked for...
constexpr int kLeastChanged = 100;
// ...and at least this share of all changed pixels lie there.
constexpr double kLeastShareInside = 0.6;
// Thumbnails of the contact sheet: the middle moment cropped around its kind, halved.
constexpr int kCropWidth = 640;
constexpr int kCropHeight = 360;
constexpr int kThumbColumns = 6;

// What a row launched: the effect the battle runs (null for the chain, which is no effect) and
// its object.
struct Launched {
    std::shared_ptr<IEffect> effect;
    std::shared_ptr<engine::GameObject> object;
};

// A stretch of the ground, in world units, seen from above.
struct Area {
    float left;
    float right;
    float near;
    float far;
};

Area around(engine::Vector3 at, float reach) {
    return {at.x - reach, at.x + reach, at.z - reach, at.z + reach};
}

Area spanning(engine::Vector3 a, engine::Vector3 b, float margin) {
    return {std::min(a.x, b.x) - margin, std::max(a.x, b.x) + margin, std::min(a.z, b.z) - margin,
            std::max(a.z, b.z) + margin};
}

// A rectangle of screen pixels, right and bottom excluded.
struct PixelBox {
    int left;
    int top;
    int right;
    int bottom;
    bool holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

using Pixels = tests::ContactSheet::Pixels;
// A moment cropped around its kind, for the sheets.
using Thumbnail = tests::ContactSheet::Thumbnail;

bool changed(engine::Color32 a, engine::Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > kChangedBy;
}

// Every effect template of the game played against a monster walking the battle map's road,
// headless at 1280 x 720 under the game's top-down camera, with three screenshots of each (just
// after Play, in the middle of its life, just before its end) and a contact sheet of the middle
// ones. A shipped beam tower above the road is the firing unit; it has no reach of its own.
class EffectGalleryTest : public BattleMapFixture {
public:
    // How a row is fired, and where it must be seen at a moment of its life.
    using Fire = std::function<Launched(EffectGalleryTest&, const std::string& path)>;
    using Look = std::function<Area(EffectGalleryTest&, const Launched&)>;

    void SetUp() override {
        BattleMapFixture::SetUp();
        bundles.add("gallery", tests::galleryEntries());
        bundles.install();
        for (auto& entry : *configs.mutable_monsterconfigs()) {
            if (entry.key() == kMonsterRow) {
                entry.mutable_value()->set_hp(kMonsterHp);
                entry.mutable_value()->set_speed(kMonsterSpeed);
            }
        }
        auto& tower = *configs.add_towerconfigs();
        tower.set_key(kTowerRow);
        auto& row = *tower.mutable_value();
        row.set_id(kTowerRow);
        row.set_level(1);
        row.set_minattack(1);
        row.set_maxattack(1);
        row.set_attackinterval(1);
        row.set_attackrange(0);
        row.set_wuxing(1);
        straightRoad(testMap(), kRoadStart, kRoadEnd);
        // A wave that never comes, and a castle that outlasts every monster of the gallery.
        testMap().mutable_waves()->add_data()->set_delay(std::numeric_limits<int>::max());
        testMap().set_life(100000);
        display = tests::openTestDisplay(kWidth, kHeight);
        ASSERT_NE(display, nullptr);
        ASSERT_TRUE(buildMap());
        frame();
        shooter = flow::GameControl::CreateTower("tower", kTowerRow);
        ASSERT_NE(shooter, nullptr);
        shooter->id = kTowerRow;
        shooter->WuXingID = 1;
        shooter->currentLevel = level;
        shooter->transform().setPosition(kTowerAt);
        level->AddTower(shooter);
        frame();
        folder = std::filesystem::path(TALLOWFEN_GALLERY_DIR);
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        ASSERT_FALSE(error) << folder;
    }

    // Each kind fired as its creators fire it, from the tower's muzzle or on the monster. The
    // shots that chase `enemy`:
    template <class T>
    Launched shot(const std::string& path) {
        auto made = EffectLauncher::take<T>(path, muzzle());
        if (!made) {
            return {};
        }
        made->path = path;
        made->enemy = target;
        made->self = shooter;
        made->damage = 1;
        return launch(made);
    }
    // The shots and breaths aimed at `target`.
    template <class T>
    Launched aimed(const std::string& path) {
        auto made = EffectLauncher::take<T>(path, muzzle());
        if (!made) {
            return {};
        }
        made->path = path;
        made->target = target;
        made->self = shooter;
        if constexpr (requires(T & t) { t.damage; }) {
            made->damage = 1;
        }
        return launch(made);
    }
    // Marks over the monster, placed on it; those that stand where they were put keep the place.
    template <class T>
    Launched mark(const std::string& path) {
        auto made = EffectLauncher::take<T>(path, target->transform().position());
        if (!made) {
            return {};
        }
        made->path = path;
        made->target = target;
        made->self = shooter;
        if (made->TotalFrame() <= 0) {
            // The dodge mark has its life from its creator.
            made->TotalFrame(EffectLifeOver::kDodgeMarkFrames);
        }
        return launch(made);
    }
    // The heal and the icicle take their unit in `enemy`.
    template <class T>
    Launched onUnit(const std::string& path) {
        auto made = EffectLauncher::take<T>(path, target->transform().position());
        if (!made) {
            return {};
        }
        made->path = path;
        made->enemy = target;
        made->damage = 1;
        return launch(made);
    }
    // The items cast on the field below the road.
    template <class T>
    Launched item(const std::string& path) {
        auto made = EffectLauncher::take<T>(path, kFieldAt);
        if (!made) {
            return {};
        }
        made->path = path;
        return launch(made);
    }

    Launched brush(const std::string& path, int playType) {
        auto made = EffectLauncher::take<EffectDaDaoBi>(path, {0, 0, 0});
        if (!made) {
            return {};
        }
        made->path = path;
        made->playType = playType;
        return launch(made);
    }
    Launched tornado(const std::string& path) {
        auto made = EffectLauncher::take<EffectLongJuanFeng>(path, target->transform().position());
        if (!made) {
            return {};
        }
        made->path = path;
        made->dir = {1, 0, 0};
        made->damage = 1;
        return launch(made);
    }
    // The coin flies from the monster to the gold counter at the top left.
    Launched coin(const std::string& path) {
        const engine::Vector3 from = target->transform().position();
        auto made = EffectLauncher::take<EffectGoldCoin>(path, from);
        if (!made) {
            return {};
        }
        made->path = path;
        made->startPos = from;
        made->endPos = kGoldCounterAt;
        return launch(made);
    }
    // The sword item's line, from where the sword stands to the tower.
    Launched towerLine(const std::string& path) {
        auto made = EffectLauncher::take<EffectShaLuJianLine>(path, kFieldAt + engine::Vector3{0, 1, 0});
        if (!made) {
            return {};
        }
        made->path = path;
        made->enemy = shooter;
        return launch(made);
    }
    Launched lightning(const std::string&) {
        return launched(EffectShanDian::strike(target->getHitPos().position(), nullptr, level->battle()));
    }
    // A five-element link from the tower along two more towers' places.
    Launched link(const std::string& path) {
        auto made = EffectLauncher::take<EffectWuXingLine>(path, kTowerAt);
        if (!made) {
            return {};
        }
        made->path = path;
        made->posArr = {kTowerAt, kTowerAt + engine::Vector3{4, 0, 0}, kTowerAt + engine::Vector3{4, 0, -5}};
        return launch(made);
    }
    // The metal ring around the tower.
    Launched ring(const std::string& path) {
        auto made = EffectLauncher::take<EffectGuangQuan>(path, kTowerAt);
        if (!made) {
            return {};
        }
        made->path = path;
        made->color = engine::Color{1.0f, 0.85f, 0.3f, 1};
        return launch(made);
    }
    // The chain is no effect: its object scrolls by itself from the tower to the road.
    Launched chain(const std::string& path) {
        const auto made = EffectLauncher::take<EffectSuoLian>(path, (kTowerAt + kRoadMiddle) * 0.5f);
        return made ? Launched{nullptr, made->gameObjectPtr()} : Launched{};
    }
    // The missile with its muzzle wait.
    Launched missile(const std::string& path) {
        auto made = EffectLauncher::take<EffectMissileTowerDaoDan>(path, muzzle());
        if (!made) {
            return {};
        }
        made->path = path;
        made->enemy = target;
        made->self = shooter;
        made->damage = 1;
        made->delay = 5;
        return launch(made);
    }
    // The puppet's shell has no damage of its own: its skill deals it.
    Launched puppetShell(const std::string& path) {
        auto made = EffectLauncher::take<EffectJinPuppetPaoDan>(path, muzzle());
        if (!made) {
            return {};
        }
        made->path = path;
        made->enemy = target;
        made->self = shooter;
        return launch(made);
    }
    // The airship's bomb, let go three units above the road ahead of the monster.
    Launched bomb(const std::string& path) {
        const engine::Vector3 below = target->transform().position() + engine::Vector3{1, 0, 0};
        auto made = EffectLauncher::take<EffectFeiTingPaoDan>(path, below + engine::Vector3{0, 3, 0});
        if (!made) {
            return {};
        }
        made->path = path;
        made->self = shooter;
        made->damage = 1;
        return launch(made);
    }
    // The flying sword, turned with its back up as the sword tower turns it.
    Launched sword(const std::string& path) {
        auto made = EffectLauncher::take<EffectFeiJian>(path, muzzle());
        if (!made) {
            return {};
        }
        made->transform().setRotation(engine::Quaternion::AngleAxis(90, engine::Vector3::right()));
        made->path = path;
        made->target = target;
        made->self = shooter;
        return launch(made);
    }
    // The meteor falls on the monster from up the screen, as the active skill brings it, but from
    // 5 rather than 10 so that it is on the screen from the start.
    Launched meteor(const std::string& path) {
        const engine::Vector3 onto = target->transform().position();
        const engine::Vector3 from = onto + engine::Vector3::forward() * 5;
        auto made = EffectLauncher::take<EffectLiuXing>(path, from);
        if (!made) {
            return {};
        }
        made->path = path;
        made->startPos = from;
        made->endPos = onto;
        return launch(made);
    }

    template <class T>
    Launched launch(const std::shared_ptr<T>& made) {
        EffectLauncher::launch(made, level->battle());
        return launched(made);
    }
    template <class T>
    static Launched launched(const std::shared_ptr<T>& made) {
        return made ? Launched{made, made->gameObjectPtr()} : Launched{};
    }

    // Where each must be seen. Around the effect's object:
    static Look atEffect(float reach) {
        return [reach](EffectGalleryTest&, const Launched& l) {
            return around(l.object->transform().position(), reach);
        };
    }
    // Around something in the air, which the top-down map draws up the screen by half its height.
    static Look aloft(float reach) {
        return [reach](EffectGalleryTest&, const Launched& l) {
            const engine::Vector3 at = l.object->transform().position();
            return around(at + engine::Vector3{0, 0, at.y * 0.5f}, reach);
        };
    }
    // The lightning's sheet stands up the screen from where it strikes, as a bolt from the sky.
    static Look bolt() {
        return [](EffectGalleryTest&, const Launched& l) {
            const engine::Vector3 at = l.object->transform().position();
            return Area{at.x - 1.2f, at.x + 1.2f, at.z - 0.6f, at.z + 3.2f};
        };
    }
    // Around the monster.
    static Look onTarget(float reach) {
        return [reach](EffectGalleryTest& g, const Launched&) {
            return around(g.target->transform().position(), reach);
        };
    }
    // Between the tower and the monster.
    static Look towerToTarget(float margin) {
        return [margin](EffectGalleryTest& g, const Launched&) {
            return spanning(g.muzzle(), g.target->transform().position(), margin);
        };
    }
    // A fixed stretch of the field.
    static Look fixed(Area area) {
        return [area](EffectGalleryTest&, const Launched&) {
            return area;
        };
    }

    static constexpr engine::Vector3 kFieldAt{3, 0, -2.5f};
    static constexpr engine::Vector3 kRoadMiddle{0, 0, 0};
    static constexpr engine::Vector3 kGoldCounterAt{-8, 0, 4.5f};

    // A row of the gallery.
    struct Kind {
        Kind(std::string name, Fire fire, Look look, int removeAfter = 0, std::string variant = {})
            : name(std::move(name)),
              fire(std::move(fire)),
              look(std::move(look)),
              removeAfter(removeAfter),
              variant(std::move(variant)) {}

        // The template below the effect folder, without ".prefab"; the label of its pictures.
        std::string name;
        Fire fire;
        Look look;
        // Steps after which a kind that never ends by itself is removed; 0 for the others.
        int removeAfter;
        // A second label for rows of one template played in different ways.
        std::string variant;
    };

    engine::Vector3 muzzle() { return shooter->getAttackStartPos().position(); }

    struct Played {
        // Steps until the battle let go of it, or until its removal; -1 when it never ended.
        int life = -1;
        // The step its explosion ("baozha", hidden at launch) first showed; 0 for none.
        int impact = 0;
        Launched launched;
    };
    // One play of `kind` against a fresh monster, whose object must be back in the pool and
    // whose every offshoot must have ended after it. At each step of `moments` the frame is
    // drawn, written out and checked.
    Played play(const Kind& kind, const std::vector<int>& moments) {
        Played played;
        const std::string path = kFolder + kind.name + ".prefab";
        target = walker();
        if (!target) {
            return played;
        }
        tick(kWarmUp);
        played.launched = kind.fire(*this, path);
        const Launched& l = played.launched;
        EXPECT_TRUE(l.object) << "nothing launched";
        if (!l.object) {
            target->DestroySelf();
            return played;
        }
        const engine::Transform* explosion = l.object->transform().find("baozha");
        if (explosion != nullptr && explosion->gameObject().activeSelf()) {
            explosion = nullptr;
        }
        constexpr int kLongest = 4000;
        for (int s = 1; s <= kLongest; ++s) {
            tick();
            if (explosion != nullptr && played.impact == 0 && explosion->gameObject().activeSelf()) {
                played.impact = s;
            }
            for (std::size_t m = 0; m < moments.size(); ++m) {
                if (moments[m] == s) {
                    look(kind, l, m, s);
                }
            }
            if (kind.removeAfter > 0 && s == kind.removeAfter) {
                if (l.effect) {
                    EXPECT_TRUE(effects().contains(l.effect)) << "it never ends by itself";
                    effects().removeEffect(l.effect);
                } else {
                    EffectLauncher::giveBack(path, l.object);
                }
                played.life = s;
                break;
            }
            if (kind.removeAfter == 0 && !effects().contains(l.effect)) {
                played.life = s;
                break;
            }
        }
        EXPECT_GT(played.life, 0) << "it ends within " << kLongest << " steps";
        EXPECT_FALSE(l.object->activeSelf()) << "its object is put away";
        EXPECT_GE(library::EffectPool::pooledCount(path), 1u) << "the pool has its object back";
        target->DestroySelf();
        // What the kind fired in turn (the sword item's lines) ends too.
        for (int s = 0; s < 300 && effects().count() > 0; ++s) {
            tick();
        }
        EXPECT_EQ(effects().count(), 0u) << "everything it started has ended";
        tick();
        return played;
    }

    // The monster of the gallery, from the game's template, walking in from the road's start.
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
        e->setWaypointPath(level->sharedGraph());
        level->AddEnemy(e);
        frame();
        return e;
    }

    // One logic step and the rendered frame after it, as the game runs them at 30 frames a second.
    void tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            logicStep();
            frame();
        }
    }

    // Draws the moment, writes it out, and checks that the kind is drawn where it should be.
    void look(const Kind& kind, const Launched& l, std::size_t moment, int step) {
        SCOPED_TRACE("moment " + std::to_string(moment) + ", step " + std::to_string(step));
        const Pixels with = tests::ContactSheet::drawWorld(*display);
        const std::string file = fileName(kind) + "-" + std::to_string(moment + 1) + ".png";
        EXPECT_TRUE(display->saveScreenshot(folder / file)) << file;
        std::vector<std::shared_ptr<engine::RenderComponent>> hidden;
        for (const auto& renderer : l.object->getComponentsInChildren<engine::RenderComponent>(true)) {
            if (renderer->enabled()) {
                renderer->setEnabled(false);
                hidden.push_back(renderer);
            }
        }
        const Pixels without = tests::ContactSheet::drawWorld(*display);
        for (const auto& renderer : hidden) {
            renderer->setEnabled(true);
        }
        const PixelBox box = onScreen(kind.look(*this, l));
        int inside = 0;
        int all = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const std::size_t i = static_cast<std::size_t>(y * kWidth + x);
                if (changed(with[i], without[i])) {
                    ++all;
                    inside += box.holds(x, y) ? 1 : 0;
                }
            }
        }
        EXPECT_GE(inside, kLeastChanged) << file << ": drawn where it should be, pixels " << box.left << ","
                                         << box.top << " to " << box.right << "," << box.bottom;
        EXPECT_GE(inside, kLeastShareInside * all)
            << file << ": " << all - inside << " of " << all << " changed pixels lie elsewhere";
        const std::string label = kind.variant.empty() ? kind.name : kind.name + " " + kind.variant;
        shots.push_back({label + " (" + std::to_string(moment + 1) + ")", crop(with, box)});
        if (moment == 1) {
            middles.push_back({label, shots.back().pixels});
        }
    }

    static PixelBox onScreen(const Area& area) {
        const auto camera = engine::Camera::main();
        const engine::Vector3 a = camera->WorldToScreenPoint({area.left, 0, area.far});
        const engine::Vector3 b = camera->WorldToScreenPoint({area.right, 0, area.near});
        return {std::clamp(static_cast<int>(std::floor(std::min(a.x, b.x))), 0, kWidth),
                std::clamp(static_cast<int>(std::floor(std::min(a.y, b.y))), 0, kHeight),
                std::clamp(static_cast<int>(std::ceil(std::max(a.x, b.x))), 0, kWidth),
                std::clamp(static_cast<int>(std::ceil(std::max(a.y, b.y))), 0, kHeight)};
    }

    static std::string fileName(const Kind& kind) {
        std::string name = kind.name + (kind.variant.empty() ? "" : "-" + kind.variant);
        std::replace(name.begin(), name.end(), '/', '-');
        return name;
    }

    // The frame's kCropWidth x kCropHeight around the middle of `box`, kept inside the frame.
    static Pixels crop(const Pixels& frame, const PixelBox& box) {
        return tests::ContactSheet::crop(frame, kWidth, (box.left + box.right) / 2,
                                         (box.top + box.bottom) / 2, kCropWidth, kCropHeight);
    }

    void writeSheet(const std::vector<Thumbnail>& thumbnails, int columns, const std::string& file) {
        tests::ContactSheet::write(thumbnails, kCropWidth, kCropHeight, columns, folder / file);
    }
    // The contact sheet of the middle moments, and every kind's three moments side by side, two
    // kinds a row, on pages of kKindsAPage.
    void writeSheets() {
        writeSheet(middles, kThumbColumns, "contact.png");
        constexpr std::size_t kKindsAPage = 18;
        for (std::size_t first = 0, page = 1; first < shots.size(); first += 3 * kKindsAPage, ++page) {
            const auto from = shots.begin() + static_cast<std::ptrdiff_t>(first);
            const auto to =
                shots.begin() + static_cast<std::ptrdiff_t>(std::min(shots.size(), first + 3 * kKindsAPage));
            writeSheet({from, to}, 6, "moments-" + std::to_string(page) + ".png");
        }
    }

    std::unique_ptr<engine::Display> display;
    std::shared_ptr<Tower> shooter;
    std::shared_ptr<Enemy> target;
    std::filesystem::path folder;
    std::vector<Thumbnail> middles;
    std::vector<Thumbnail> shots;
};

TEST_F(EffectGalleryTest, EveryEffectKindIsSeenWhereItActsEndsAndGoesBackToThePool) {
    using G = EffectGalleryTest;
    const Look shotLook = atEffect(1.0f);
    const Look shellLook = aloft(1.4f);
    const Kind kinds[] = {
        // Homing shots.
        {"arrow", &G::shot<BaseEffectGuangQiu>, shotLook},
        {"guangjian", &G::shot<BaseEffectGuangQiu>, shotLook},
        {"towerEffect/zidan", &G::shot<BaseEffectGuangQiu>, shotLook},
        {"towerEffect/bingci", &G::shot<BaseEffectGuangQiu>, shotLook},
        {"towerEffect/feihua", &G::shot<BaseEffectGuangQiu>, shotLook},
        {"shengbo", &G::shot<BaseEffectGuangQiu>, shotLook},
        // Its smoke trails behind it all the way from the muzzle.
        {"monster1018_attackEffect", &G::shot<BaseEffectGuangQiu>, towerToTarget(0.8f)},
        {"monster1014_attackEffect", &G::shot<BaseEffectGuangQiu>, shotLook},
        {"monster1025_attackEffect_guangshu", &G::shot<BaseEffectGuangQiu>, shotLook},
        {"monster1031_skill1Effect_guangzhu", &G::shot<BaseEffectGuangQiu>, shotLook},
        {"towerEffect/shuipao", &G::shot<EffectShuiPao>, shotLook},
        {"duyao", &G::shot<EffectPoison>, shotLook},
        {"B1RobotEffect", &G::aimed<EffectB1RobotFire>, shotLook},
        {"towerEffect/thorns", &G::aimed<EffectThornsSkillA>, shotLook},
        {"feilonghuoqiu", &G::aimed<EffectFeiLongHuoQiu>, atEffect(1.5f)},
        // Marks, auras, the heal, the icicle, the tornado, the items and the coin.
        {"jisha", &G::mark<EffectLifeOver>, onTarget(1.2f)},
        {"baoji", &G::mark<EffectLifeOver>, onTarget(1.2f)},
        {"shanbi", &G::mark<EffectLifeOver>, onTarget(1.2f)},
        {"zixue", &G::mark<EffectBloodLoss>, onTarget(1.2f)},
        {"towerEffect/jingjizhihuan", &G::mark<EffectThornsLoop>, onTarget(1.4f)},
        {"towerEffect/renjia", &G::mark<EffectReflectionDamage>, onTarget(1.4f)},
        {"towerEffect/heishuifushi", &G::mark<EffectBlackWaterTowerSkillA>, onTarget(1.6f)},
        {"towerEffect/bingxuejianglin", &G::mark<EffectIceTowerSkillA>, atEffect(2.0f)},
        {"towerEffect/tengmanchanrao", &G::mark<EffectVineTowerSkillA>, atEffect(2.0f)},
        {"samanSpeed", &G::mark<EffectSamanSpeed>, atEffect(2.2f)},
        {"huixue", &G::onUnit<EffectAddHp>, onTarget(1.4f)},
        {"towerEffect/bingrenbingci", &G::onUnit<EffectBingZhui>, atEffect(1.8f)},
        {"monster1029_skill1Effect", &G::tornado, atEffect(1.4f)},
        {"dadaobiEffect", [](G& g, const std::string& p) { return g.brush(p, 0); },
         fixed({-3.5f, 3.5f, -3.5f, 3.5f}), 0, "mie"},
        {"dadaobiEffect", [](G& g, const std::string& p) { return g.brush(p, 1); },
         fixed({-3.5f, 3.5f, -3.5f, 3.5f}), 0, "ding"},
        {"dadaobiEffect", [](G& g, const std::string& p) { return g.brush(p, 2); },
         fixed({-3.5f, 3.5f, -3.5f, 3.5f}), 0, "jing"},
        {"hongyundenglong", &G::item<EffectHongYunDengLong>, atEffect(1.6f)},
        {"shalujian", &G::item<EffectShaLuJian>, atEffect(2.0f)},
        {"xuanhuangta", &G::item<EffectXuanHuangTa>, atEffect(2.4f)},
        {"goldCoins", &G::coin, atEffect(0.8f)},
        // Lines, beams, jets, links, rings, the lightning and the chain.
        {"towerEffect/fireLine", &G::shot<EffectFireLine>, towerToTarget(0.6f)},
        {"jiguang", &G::shot<EffectGuangShu>, towerToTarget(0.6f)},
        {"towerEffect/tuxi", &G::shot<EffectFireLineA>, towerToTarget(1.0f)},
        {"feilongpenhuo", &G::aimed<EffectFeiLongPenHuo>, towerToTarget(1.2f)},
        {"shalujianline", &G::towerLine, fixed(spanning(kFieldAt, kTowerAt, 0.6f))},
        {"shandian", &G::lightning, bolt()},
        {"towerEffect/line1", &G::link, fixed(spanning(kTowerAt, kTowerAt + engine::Vector3{4, 0, -5}, 0.5f)),
         60},
        {"guangquan", &G::ring, fixed(around(kTowerAt, 1.5f)), 60},
        {"suolian", &G::chain, atEffect(2.5f), 60},
        // Shells and special flights.
        {"paodan", &G::shot<EffectPaoDan>, shellLook},
        {"jiguanpaodan", &G::shot<EffectPaoDan>, shellLook},
        {"shuqiu", &G::shot<EffectPaoDan>, shellLook},
        {"towerEffect/paodan1", &G::shot<EffectMissileTower>, shellLook},
        {"towerEffect/daodan", &G::missile, shellLook},
        {"monster1027_attackEffect", &G::shot<EffectMonster1027AttackEffect>, shellLook},
        {"feitingpaodan", &G::bomb, shellLook},
        {"jinPuppetPaoDan", &G::puppetShell, shellLook},
        {"towerEffect/feijian", &G::sword, shellLook},
        {"liuxing", &G::meteor, atEffect(2.2f)},
    };
    std::cout << "effect gallery: " << folder.string() << std::endl;
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name + " " + kind.variant);
        // The first play times the kind; the second, from the pooled object, is drawn at three
        // moments of that life (just after Play, in the middle, near the end) and must run the
        // same course.
        const Played first = play(kind, {});
        if (first.life <= 0) {
            continue;
        }
        const int life = first.life;
        // Shells and other things that explode: launched, half way, and just after the blast.
        const std::vector<int> moments =
            first.impact > 0
                ? std::vector<int>{1, std::max(1, first.impact / 2), std::min(life - 1, first.impact + 2)}
                : std::vector<int>{std::max(1, life / 10), std::max(1, life / 2), std::max(1, life - 1)};
        const Played second = play(kind, moments);
        EXPECT_EQ(second.launched.object, first.launched.object) << "the pooled object is used again";
        EXPECT_EQ(second.life, life) << "and starts from its template";
        EXPECT_EQ(second.impact, first.impact);
    }
    writeSheets();
}

} // namespace
} // namespace battle
