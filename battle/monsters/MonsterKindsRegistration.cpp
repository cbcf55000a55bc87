/*
 * Links type names to monster classes so that templates can ask for them by name. Kinds without
 * extra template data go through addUnitType; those that need paths or an action are added to the
 * component registry with a reader of their own. The airship shows how such data travels: its
 * reader stores the two paths, and its Init later looks up the parts they lead to.
 */
#include "battle/monsters/MonsterKindsRegistration.h"

#include "battle/BattleTypes.h"
#include "battle/monsters/B1RobotMonster.h"
#include "battle/monsters/BatDemonMonster.h"
#include "battle/monsters/BianFuGuaiMonster.h"
#include "battle/monsters/CowMonster.h"
#include "battle/monsters/ELongMonster.h"
#include "battle/monsters/FeiLongMonster.h"
#include "battle/monsters/FeiTingMonster.h"
#include "battle/monsters/FeiXingQiuMonster.h"
#include "battle/monsters/HuoJianCheMonster.h"
#include "battle/monsters/MuShiMonster.h"
#include "battle/monsters/QiuRobotMonster.h"
#include "battle/monsters/RobotMonster.h"
#include "battle/monsters/SaManMonster.h"
#include "battle/monsters/ShieldZombieMonster.h"
#include "battle/monsters/ShuGuaiMonster.h"
#include "battle/monsters/SiZuJiGuangPaoMonster.h"
#include "battle/monsters/SiZuTanKeMonster.h"
#include "battle/monsters/TestEnemy.h"
#include "battle/monsters/ThunderShamanMonster.h"
#include "battle/monsters/TouShiCheMonster.h"
#include "battle/monsters/XieEWuShiMonster.h"
#include "battle/monsters/XieZITankMonster.h"
#include "battle/monsters/ZhiZhuMonster.h"

namespace battle {

// Templates refer to the string, so a class may be renamed freely, but a changed string needs its
// templates changed too.
void registerMonsterKinds() {
    addUnitType<B1RobotMonster>("B1RobotMonster");
    addUnitType<BianFuGuaiMonster>("BianFuGuaiMonster");
    addUnitType<CowMonster>("CowMonster");
    // The two dragons are named separately; their shared base DragonMonster gets no name here.
    addUnitType<ELongMonster>("ELongMonster");
    addUnitType<FeiLongMonster>("FeiLongMonster");
    addUnitType<FeiXingQiuMonster>("FeiXingQiuMonster");
    addUnitType<HuoJianCheMonster>("HuoJianCheMonster");
    addUnitType<RobotMonster>("RobotMonster");
    addUnitType<SaManMonster>("SaManMonster");
    addUnitType<ShuGuaiMonster>("ShuGuaiMonster");
    addUnitType<SiZuJiGuangPaoMonster>("SiZuJiGuangPaoMonster");
    addUnitType<SiZuTanKeMonster>("SiZuTanKeMonster");
    addUnitType<ThunderShamanMonster>("ThunderShamanMonster");
    addUnitType<TouShiCheMonster>("TouShiCheMonster");
    addUnitType<XieZITankMonster>("XieZITankMonster");
    // The kinds with parts of their own read the parts' paths below the monster.
    engine::ComponentRegistry::add<QiuRobotMonster>(
        "QiuRobotMonster", [](QiuRobotMonster& unit, const engine::PropertyReader& p) {
            // A reader of its own has to call this itself, or the shared unit properties would go
            // unread.
            applyUnitProperties(unit, p);
            // The current value serves as the fallback, so a template without the key keeps the
            // path set in the class.
            unit.skillAtkPosPath = p.text("skillAtkPos", unit.skillAtkPosPath);
            unit.saPath = p.text("sa", unit.saPath);
        });
    engine::ComponentRegistry::add<ShieldZombieMonster>(
        "ShieldZombieMonster", [](ShieldZombieMonster& unit, const engine::PropertyReader& p) {
            applyUnitProperties(unit, p);
            unit.goPath = p.text("go", unit.goPath);
        });
    addUnitType<BatDemonMonster>("BatDemonMonster");
    engine::ComponentRegistry::add<FeiTingMonster>("FeiTingMonster",
                                                   [](FeiTingMonster& unit, const engine::PropertyReader& p) {
                                                       applyUnitProperties(unit, p);
                                                       // No fallback is passed: an empty path has a
                                                       // meaning, as monsterPart then takes the first part
                                                       // on or below the airship.
                                                       unit.maPath = p.text("ma");
                                                       unit.apPath = p.text("ap");
                                                   });
    engine::ComponentRegistry::add<TestEnemy>("TestEnemy",
                                              [](TestEnemy& preview, const engine::PropertyReader& p) {
                                                  // Reads the action alone and does not apply the
                                                  // shared unit properties.
                                                  preview.action = p.text("action", preview.action);
                                              });
    addUnitType<MuShiMonster>("MuShiMonster");
    addUnitType<XieEWuShiMonster>("XieEWuShiMonster");
    addUnitType<ZhiZhuMonster>("ZhiZhuMonster");
}

} // namespace battle
