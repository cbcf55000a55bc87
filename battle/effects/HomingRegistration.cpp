/*
 * Registers readers that fill four kinds of shot component from their stored properties. Each
 * reader passes the component's present speed as the fallback, so the class default stands when
 * the property is absent. For the bubble and the thorn the reading has to come before awake, which
 * copies speed as the value to restore after each use.
 */
#include "battle/effects/HomingRegistration.h"

#include "battle/effects/EffectB1RobotFire.h"
#include "battle/effects/EffectFeiLongHuoQiu.h"
#include "battle/effects/EffectShuiPao.h"
#include "battle/effects/EffectThornsSkillA.h"
#include "engine/assets/ComponentRegistry.h"

namespace battle {
namespace {

using engine::ComponentRegistry;
using engine::PropertyReader;

// Unlike speed, these two shared fields fall back to 0 rather than to what the component already
// holds.
void readBase(BaseEffect& effect, const PropertyReader& p) {
    effect.delayFrame = p.integer("delayFrame", 0);
    effect.totalFrame = p.integer("totalFrame", 0);
}

} // namespace

void registerHomingEffects() {
    // "ps": the path of the spray below the bubble.
    ComponentRegistry::add<EffectShuiPao>("EffectShuiPao", [](EffectShuiPao& shot, const PropertyReader& p) {
        // The bubble derives from HomingShot and not from BaseEffect, so readBase does not apply
        // to it.
        shot.speed = p.number("speed", shot.speed);
        // The name must match the one EffectShuiPao::awake looks up in links.
        shot.links.read(p, {"ps"});
    });
    ComponentRegistry::add<EffectB1RobotFire>("EffectB1RobotFire",
                                              [](EffectB1RobotFire& bolt, const PropertyReader& p) {
                                                  readBase(bolt, p);
                                                  bolt.speed = p.number("speed", bolt.speed);
                                              });
    ComponentRegistry::add<EffectThornsSkillA>("EffectThornsSkillA",
                                               [](EffectThornsSkillA& thorn, const PropertyReader& p) {
                                                   // EffectThornsSkillA::Play works out totalFrame anew
                                                   // from distance and speed, so the value read here
                                                   // does not set the thorn's flight time.
                                                   readBase(thorn, p);
                                                   thorn.speed = p.number("speed", thorn.speed);
                                               });
    // "paodan", "baozha": the paths of the ball and the explosion below the fireball.
    ComponentRegistry::add<EffectFeiLongHuoQiu>("EffectFeiLongHuoQiu",
                                                [](EffectFeiLongHuoQiu& ball, const PropertyReader& p) {
                                                    readBase(ball, p);
                                                    ball.speed = p.number("speed", ball.speed);
                                                    ball.links.read(p, {"paodan", "baozha"});
                                                });
}

} // namespace battle
