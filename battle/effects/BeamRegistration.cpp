/*
 * Ties type names to component classes, some with a reader that copies template properties into
 * the component. Each reader hands over the field's present value as the fallback, so a property
 * the template leaves out keeps the class default. The lightning is entered twice, as a component
 * and as the handler that casts it by skill number.
 */
#include "battle/effects/BeamRegistration.h"

#include "battle/BattleContext.h"
#include "battle/effects/EffectFeiLongPenHuo.h"
#include "battle/effects/EffectFireLine.h"
#include "battle/effects/EffectFireLineA.h"
#include "battle/effects/EffectGuangQuan.h"
#include "battle/effects/EffectGuangShu.h"
#include "battle/effects/EffectShaLuJianLine.h"
#include "battle/effects/EffectShanDian.h"
#include "battle/effects/EffectSuoLian.h"
#include "battle/effects/EffectWuXingLine.h"
#include "data/GameConst.h"
#include "engine/assets/ComponentRegistry.h"
#include "flow/GameControl.h"
#include "flow/Level.h"

namespace battle {
namespace {

using engine::ComponentRegistry;
using engine::PropertyReader;

// For line kinds that take nothing but a speed from the template; Line must have a public speed
// member that accepts the reader's number.
template <class Line>
void addGrowingLine(const std::string& typeName) {
    ComponentRegistry::add<Line>(
        typeName, [](Line& line, const PropertyReader& p) { line.speed = p.number("speed", line.speed); });
}

// The lightning active skill: a strike at the cast point whose fall releases the skill.
constexpr int kLightningSkill = 10001;

} // namespace

void registerBeamEffects() {
    addGrowingLine<EffectFireLine>("EffectFireLine");
    addGrowingLine<EffectShaLuJianLine>("EffectShaLuJianLine");
    ComponentRegistry::add<EffectGuangShu>(
        "EffectGuangShu",
        [](EffectGuangShu& beam, const PropertyReader& p) { beam.speed = p.number("speed", beam.speed); });
    // The jets work their speeds out from the distance at Play.
    ComponentRegistry::add<EffectFireLineA>("EffectFireLineA");
    ComponentRegistry::add<EffectFeiLongPenHuo>("EffectFeiLongPenHuo");
    ComponentRegistry::add<EffectWuXingLine>(
        "EffectWuXingLine",
        [](EffectWuXingLine& line, const PropertyReader& p) { line.speed = p.number("speed", line.speed); });
    // The ring has no speed to read; its colour is the one property taken.
    ComponentRegistry::add<EffectGuangQuan>(
        "EffectGuangQuan",
        [](EffectGuangQuan& ring, const PropertyReader& p) { ring.color = p.color("color", ring.color); });
    // The strike sets its own time at Play.
    ComponentRegistry::add<EffectShanDian>("EffectShanDian");
    data::GameConst::ActiveSkillEffectPaths().add(
        kLightningSkill, [](engine::Vector3 point, std::function<void()> callBack) {
            // Read when the skill is cast, not when it is registered, so the strike joins the
            // level current at that moment; with no level it gets the detached context.
            const auto level = flow::GameControl::currentLevel;
            EffectShanDian::strike(point, std::move(callBack),
                                   level ? level->battle() : BattleContext::detached());
        });
    ComponentRegistry::add<EffectSuoLian>("EffectSuoLian", [](EffectSuoLian& chain, const PropertyReader& p) {
        chain.frame = p.integer("frame", chain.frame);
        chain.speed = p.number("speed", chain.speed);
    });
}

} // namespace battle
