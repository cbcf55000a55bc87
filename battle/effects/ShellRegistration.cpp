/*
 * Ties template names to effect classes and tells the registry how to fill each class from a
 * template's properties. Each reader passes a field's present value along with the property name
 * and stores the result in the same field, so no default is repeated here. Arc shells share
 * applyArcShell, those with a splash value go through addSplashShell, and the others list their
 * properties themselves. The meteor is also entered in a second table, by skill number.
 */
#include "battle/effects/ShellRegistration.h"

#include "battle/effects/EffectFeiJian.h"
#include "battle/effects/EffectFeiTingPaoDan.h"
#include "battle/effects/EffectJinPuppetPaoDan.h"
#include "battle/effects/EffectLiuXing.h"
#include "battle/effects/EffectMissileTower.h"
#include "battle/effects/EffectMissileTowerDaoDan.h"
#include "battle/effects/EffectMonster1027AttackEffect.h"
#include "battle/effects/EffectPaoDan.h"
#include "battle/effects/FlightPicture.h"
#include "data/GameConst.h"
#include "engine/assets/ComponentRegistry.h"

namespace battle {
namespace {

using engine::ComponentRegistry;
using engine::PropertyReader;

constexpr int kMeteorSkill = 10000;

// "speed", "line" and the part names "baodan" and "baozha" every arc shell may give.
void applyArcShell(ArcShell& shell, const PropertyReader& p) {
    // Works on the ArcShell base, so one reader serves the shells that call it; a property added
    // here reaches all of them at once.
    shell.speed = p.number("speed", shell.speed);
    shell.line = p.integer("line", shell.line);
    shell.baodanPath = p.text("baodan", shell.baodanPath);
    shell.baozhaPath = p.text("baozha", shell.baozhaPath);
}

// The arc shells with a splash switch, "addSplashDamage" besides.
template <class T>
void addSplashShell(const char* name) {
    // T has to derive from ArcShell and have an addSplashDamage member, or the instantiation does
    // not compile. The reader captures nothing, so it does not depend on how long `name` lives.
    ComponentRegistry::add<T>(name, [](T& shell, const PropertyReader& p) {
        applyArcShell(shell, p);
        shell.addSplashDamage = p.number("addSplashDamage", shell.addSplashDamage);
    });
}

} // namespace

// The quoted names are independent of the C++ type names: renaming a class leaves its string as it
// is, and changing a string changes the name the component is registered under.
void registerShellEffects() {
    ComponentRegistry::add<FlightPicture>("FlightPicture",
                                          [](FlightPicture& picture, const PropertyReader& p) {
                                              picture.lift = p.number("lift", picture.lift);
                                              picture.turns = p.flag("turns", picture.turns);
                                          });
    addSplashShell<EffectPaoDan>("EffectPaoDan");
    addSplashShell<EffectMissileTower>("EffectMissileTower");
    addSplashShell<EffectMonster1027AttackEffect>("EffectMonster1027AttackEffect");
    // Registered apart from the splash shells because it reads "delay" and no "addSplashDamage".
    ComponentRegistry::add<EffectMissileTowerDaoDan>(
        "EffectMissileTowerDaoDan", [](EffectMissileTowerDaoDan& shell, const PropertyReader& p) {
            applyArcShell(shell, p);
            shell.delay = p.integer("delay", shell.delay);
        });
    // The flying picture's property is "paodan" here, while the arc shells use "baodan"; a
    // template with the wrong one does not reach paodanPath.
    ComponentRegistry::add<EffectFeiTingPaoDan>(
        "EffectFeiTingPaoDan", [](EffectFeiTingPaoDan& bomb, const PropertyReader& p) {
            bomb.speed = p.number("speed", bomb.speed);
            bomb.totalFrame = p.integer("totalFrame", bomb.totalFrame);
            bomb.paodanPath = p.text("paodan", bomb.paodanPath);
            bomb.baozhaPath = p.text("baozha", bomb.baozhaPath);
        });
    // Reads the four arc shell properties itself, plus "g", so a change in applyArcShell does not
    // carry over to this shell.
    ComponentRegistry::add<EffectJinPuppetPaoDan>("EffectJinPuppetPaoDan",
                                                  [](EffectJinPuppetPaoDan& shell, const PropertyReader& p) {
                                                      shell.speed = p.number("speed", shell.speed);
                                                      shell.g = p.number("g", shell.g);
                                                      shell.line = p.integer("line", shell.line);
                                                      shell.baodanPath = p.text("baodan", shell.baodanPath);
                                                      shell.baozhaPath = p.text("baozha", shell.baozhaPath);
                                                  });
    // The only effect here with a rise of its own ("upFlyNum", "upFlySpeed"); it reads no part
    // names.
    ComponentRegistry::add<EffectFeiJian>("EffectFeiJian", [](EffectFeiJian& sword, const PropertyReader& p) {
        sword.upFlyNum = p.number("upFlyNum", sword.upFlyNum);
        sword.upFlySpeed = p.number("upFlySpeed", sword.upFlySpeed);
        sword.r = p.number("r", sword.r);
        sword.speed = p.number("speed", sword.speed);
        sword.delayFrame = p.integer("delayFrame", sword.delayFrame);
    });
    ComponentRegistry::add<EffectLiuXing>("EffectLiuXing",
                                          [](EffectLiuXing& meteor, const PropertyReader& p) {
                                              meteor.speed = p.number("speed", meteor.speed);
                                              meteor.paodanPath = p.text("paodan", meteor.paodanPath);
                                              meteor.baozhaPath = p.text("baozha", meteor.baozhaPath);
                                          });
    // This table holds the launch function, not a component: the registry entry above covers the
    // meteor's template, this one the skill that fires it. Both are needed.
    data::GameConst::ActiveSkillEffectPaths().add(kMeteorSkill, &EffectLiuXing::launchOnto);
}

} // namespace battle
