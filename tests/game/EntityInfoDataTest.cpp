/*
 * Checks the text rows that EntityInfoData fills in for a monster, a tower and a soldier. Each
 * test sets raw numbers on a fake unit, passes the unit to the record's filling method for that
 * kind, then compares the strings and the type that come out. Rows that do not apply to a kind are
 * expected as empty strings, so a value set on the unit must not leak into them. The battle is
 * started in SetUp, before a unit is made.
 */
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
    // Hit points and attack drop their fraction instead of rounding: 45.8 reads 45 and 8.9 reads
    // 8. Speed is multiplied by 30 and printed with two decimals, so 0.05 gives 1.50 and 1/30
    // gives 1.00.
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
        // A fresh record for each case, so no row can carry over from the case before.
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

TEST_F(EntityInfoDataTest, ATowersAndASoldiersRows) {
    const auto t = unit<FakeTower>("tower");
    t->id = 10021;
    t->minAttack = 8.9;
    t->maxAttack = 12.2;
    t->attackInterval = 24;
    t->attackRange = 2.5f;
    t->defense = 5;
    EntityInfoData tower;
    tower.tower(*t);
    EXPECT_EQ(tower.type, EntityInfoData::type_tower);
    EXPECT_EQ(tower.name, flow::GameControl::getLang("towerName_10021"));
    EXPECT_EQ(tower.atk, "8-12");
    EXPECT_EQ(tower.atkSpeed, "24");
    EXPECT_EQ(tower.atkRange, "2.5");
    // The tower has a defense of 5, yet its defense row must stay empty, as must the other rows
    // listed here.
    for (const std::string* none : {&tower.hp, &tower.speed, &tower.def, &tower.magicDef, &tower.life}) {
        EXPECT_EQ(*none, "");
    }

    const auto s = unit<FakeSoldier>("soldier");
    s->id = 1003;
    s->maxHp = 150;
    // 99.9 must read 99 and 6.99 below must read 6; rounding would give 100 and 7.
    s->setHp(99.9);
    s->minAttack = 4;
    s->maxAttack = 6.99;
    s->attackInterval = 40;
    s->defense = 12;
    s->magicDefense = 8;
    // A speed is set on purpose, so that the empty speed row checked below proves it is left out
    // and not merely zero.
    s->setSpeed(0.1f);
    EntityInfoData soldier;
    soldier.soldier(*s);
    EXPECT_EQ(soldier.type, EntityInfoData::type_soldier);
    EXPECT_EQ(soldier.id, 1003);
    EXPECT_EQ(soldier.name, flow::GameControl::getLang("soldierName_1003"));
    EXPECT_EQ(soldier.hp, "99/150");
    EXPECT_EQ(soldier.atk, "4-6");
    EXPECT_EQ(soldier.atkSpeed, "40");
    EXPECT_EQ(soldier.def, "12");
    EXPECT_EQ(soldier.magicDef, "8");
    for (const std::string* none : {&soldier.atkRange, &soldier.speed, &soldier.life}) {
        EXPECT_EQ(*none, "") << "a soldier shows no range, speed or life";
    }
}

TEST_F(EntityInfoDataTest, ATowersRangeReadsInGeneralFormatToASinglesSevenDigits) {
    struct Case {
        float range;
        const char* shown;
    };
    // 3.2 x 1.1 in single precision is 3.5200002: a computed range keeps only its meaningful digits.
    const Case cases[] = {
        {2.5f, "2.5"}, {3.0f, "3"}, {3.2f * 1.1f, "3.52"}, {0.1f, "0.1"}, {12.34567f, "12.34567"}};
    const auto t = unit<FakeTower>("tower");
    t->id = 10021;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        t->attackRange = c.range;
        EntityInfoData record;
        record.tower(*t);
        EXPECT_EQ(record.atkRange, c.shown);
    }
}

} // namespace
} // namespace battle
