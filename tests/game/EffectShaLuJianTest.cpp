#include "battle/effects/EffectShaLuJian.h"

#include "tests/game/AreaEffectFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

#include <vector>

namespace battle {
namespace {

// A line as the sword asks for it: where it starts and which tower it runs to.
class DrawnLine final : public IEffect {
public:
    void Play() override { ++plays; }
    void Release() override {}
    void OnFrameUpdate() override {}
    bool GetIsOver() override { return false; }

    std::string path;
    engine::Vector3 from;
    std::shared_ptr<Tower> tower;
    int plays = 0;
};

class EffectShaLuJianTest : public AreaEffectFixture {
protected:
    void SetUp() override {
        AreaEffectFixture::SetUp();
        path = addTemplate("shalujian.prefab",
                           R"({"name": "shalujian", "components": [{"type": "EffectShaLuJian"}]})");
        EffectShaLuJian::makeLine = [this](const std::string& linePath, engine::Vector3 from,
                                           const std::shared_ptr<Tower>& tower) {
            auto line = std::make_shared<DrawnLine>();
            line->path = linePath;
            line->from = from;
            line->tower = tower;
            lines.push_back(line);
            return line;
        };
    }
    void TearDown() override {
        EffectShaLuJian::makeLine = nullptr;
        AreaEffectFixture::TearDown();
    }
    std::shared_ptr<EffectShaLuJian> sword() {
        return fire<EffectShaLuJian>(path, {0, 5, -2.5f}, [this](EffectShaLuJian& s) {
            s.delayFrame = 0;
            s.TotalFrame(60);
            s.attackCallBack = [this](const std::shared_ptr<GameEntity>& unit) {
                ++calls;
                EXPECT_EQ(unit, nullptr);
            };
        });
    }

    std::string path;
    std::vector<std::shared_ptr<DrawnLine>> lines;
    int calls = 0;
};

TEST_F(EffectShaLuJianTest, TheSwordDrawsALineToEveryTowerThenCallsTheItemBackAfterSixtySteps) {
    const auto a = tower(kMetal, {1, 0, 1});
    const auto b = tower(kWood, {-2, 0, 0});
    frame();
    const auto s = sword();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->tower, a);
    EXPECT_EQ(lines[1]->tower, b);
    for (const auto& line : lines) {
        EXPECT_EQ(line->path, EffectShaLuJian::kLinePath);
        EXPECT_TRUE(tests::VectorNear(line->from, {0, 6, -2.5f})) << "one unit above the sword";
        EXPECT_EQ(line->plays, 1);
        EXPECT_TRUE(effects().contains(line));
    }
    step(59);
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(effects().contains(s));
    const auto later = tower(kMetal, {3, 0, 0});
    step(5);
    EXPECT_EQ(lines.size(), 2u) << "a tower built later gets no line";
}

TEST_F(EffectShaLuJianTest, WithoutTowersOrALineKindTheSwordStillRunsItsCourse) {
    sword();
    EXPECT_TRUE(lines.empty());
    step(60);
    EXPECT_EQ(calls, 1);

    EffectShaLuJian::makeLine = nullptr;
    tower(kMetal, {1, 0, 1});
    tests::LogCapture log;
    sword();
    EXPECT_TRUE(log.contains("no line kind"));
    step(60);
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace battle
