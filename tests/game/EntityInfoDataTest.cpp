#include "battle/units/EntityInfoData.h"

#include "tests/game/BattleFixture.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

class EntityInfoDataTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        startBattle();
    }
};

TEST_F(EntityInfoDataTest, AMonstersRowsAsThePanelShowsThem) {
    struct Case {
        const char* name;
        double hp, maxHp, minAttack, maxAttack;
        float speed;
        const char *shownHp, *shownAtk, *shownSpeed;
    };
    const Case cases[] = {
        {"whole numbers cut toward zero", 45.8, 120, 8.9, 12.2, 0.05f, "45/120", "8-12", "1.50"},
        {"under one hit point reads 0", 0.4, 80, 0, 0, 1.0f / 30, "0/80", "0-0", "1.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto e = unit<FakeEnemy>("monster");
        e->id = 1005;
        e->maxHp = c.maxHp;
        e->setHp(c.hp);
        e->minAttack = c.minAttack;
        e->maxAttack = c.maxAttack;
        e->setSpeed(c.speed);
        e->attackInterval = 36;
        e->defense = 20;
        e->magicDefense = 30;
        e->costLife = 2;
        battle::EntityInfoData record;
        record.enemy(*e);
        EXPECT_EQ(record.type, battle::EntityInfoData::type_enemy);
        EXPECT_EQ(record.id, 1005);
        EXPECT_EQ(record.name, flow::GameControl::getLang("monsterName_1005"));
        EXPECT_EQ(record.hp, c.shownHp);
        EXPECT_EQ(record.atk, c.shownAtk);
        EXPECT_EQ(record.speed, c.shownSpeed);
        EXPECT_EQ(record.atkSpeed, "36");
        EXPECT_EQ(record.def, "20");
        EXPECT_EQ(record.magicDef, "30");
        EXPECT_EQ(record.life, "2");
        EXPECT_EQ(record.atkRange, "") << "monsters show no range";
    }
}

} // namespace
} // namespace battle
