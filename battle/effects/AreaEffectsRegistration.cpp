/*
 * Tells the component registry how to fill the area effects and marks from template properties.
 * `registerAreaEffects` ties each type name to a class and to a function that copies the named
 * properties into a new component's fields. Kinds with step counts share `readFrames`, and those
 * with nothing else go through `addTimed`. It has to run before a template using these names is
 * built.
 */
#include "battle/effects/AreaEffectsRegistration.h"

#include "battle/effects/ChangeColor.h"
#include "battle/effects/EffectAddHp.h"
#include "battle/effects/EffectBingZhui.h"
#include "battle/effects/EffectDaDaoBi.h"
#include "battle/effects/EffectGoldCoin.h"
#include "battle/effects/EffectHongYunDengLong.h"
#include "battle/effects/EffectLongJuanFeng.h"
#include "battle/effects/EffectSamanSpeed.h"
#include "battle/effects/EffectShaLuJian.h"
#include "battle/effects/EffectXuanHuangTa.h"
#include "battle/effects/UnitMark.h"
#include "engine/assets/ComponentRegistry.h"

namespace battle {
namespace {

using engine::ComponentRegistry;
using engine::PropertyReader;

void readFrames(BaseEffect& effect, const PropertyReader& p) {
    // The field's present value is passed as the fallback, so a template that omits the property
    // keeps the default set by the class.
    effect.delayFrame = p.integer("delayFrame", effect.delayFrame);
    effect.totalFrame = p.integer("totalFrame", effect.totalFrame);
}

// A kind whose template gives only its step counts.
template <class T>
void addTimed(const std::string& typeName) {
    // `T` must derive from `BaseEffect`, or the call to `readFrames` does not compile.
    ComponentRegistry::add<T>(typeName, [](T& effect, const PropertyReader& p) { readFrames(effect, p); });
}

} // namespace

void registerAreaEffects() {
    ComponentRegistry::add<ChangeColor>("ChangeColor", [](ChangeColor& setter, const PropertyReader& p) {
        setter.color = p.color("color", setter.color);
    });

    // The class and the string are paired by hand: a mismatch still compiles, but registers the
    // wrong class under that name.
    addTimed<EffectBloodLoss>("EffectBloodLoss");
    addTimed<EffectThornsLoop>("EffectThornsLoop");
    addTimed<EffectReflectionDamage>("EffectReflectionDamage");
    addTimed<EffectBlackWaterTowerSkillA>("EffectBlackWaterTowerSkillA");
    addTimed<EffectIceTowerSkillA>("EffectIceTowerSkillA");
    addTimed<EffectVineTowerSkillA>("EffectVineTowerSkillA");
    // "c": the ring below the aura's object.
    ComponentRegistry::add<EffectSamanSpeed>("EffectSamanSpeed",
                                             [](EffectSamanSpeed& aura, const PropertyReader& p) {
                                                 readFrames(aura, p);
                                                 // Unlike the step counts, the path is read with no
                                                 // fallback passed, so the field's earlier value is
                                                 // not offered to the reader.
                                                 aura.ringPath = p.text("c");
                                             });

    // "ps": the sparkles below the heal's object (its own when absent).
    ComponentRegistry::add<EffectAddHp>(
        "EffectAddHp", [](EffectAddHp& heal, const PropertyReader& p) { heal.particlesPath = p.text("ps"); });
    ComponentRegistry::add<EffectBingZhui>(
        "EffectBingZhui", [](EffectBingZhui& icicle, const PropertyReader& p) {
            // Only the lifetime is read here; `readFrames` is not called, so `delayFrame` and
            // `totalFrame` in a template would have no effect on this kind.
            icicle.lifeFrameTime = p.integer("lifeFrameTime", icicle.lifeFrameTime);
        });
    ComponentRegistry::add<EffectLongJuanFeng>(
        "EffectLongJuanFeng", [](EffectLongJuanFeng& tornado, const PropertyReader& p) {
            tornado.speed = p.number("speed", tornado.speed);
            // This kind is timed by its own `delay` and `lifeFrameTime`, so the template must use
            // these names rather than those of `readFrames`.
            tornado.delay = p.integer("delay", tornado.delay);
            tornado.attackRange = p.number("attackRange", tornado.attackRange);
            tornado.lifeFrameTime = p.integer("lifeFrameTime", tornado.lifeFrameTime);
        });
    // The string is matched as text, so its double r has to stay the same here and in the
    // templates.
    ComponentRegistry::add<EffectMonsterrDebris>("EffectMonsterrDebris",
                                                 [](EffectMonsterrDebris& debris, const PropertyReader& p) {
                                                     debris.speed = p.number("speed", debris.speed);
                                                 });

    // "penAni" and "penMR": the brush and the character below the effect's object; "mie",
    // "ding", "jing": the characters' stroke strips.
    ComponentRegistry::add<EffectDaDaoBi>("EffectDaDaoBi", [](EffectDaDaoBi& brush, const PropertyReader& p) {
        // The shared step counts come first, then the kind's own properties; the reads are
        // independent, so a new one can go anywhere in the block.
        readFrames(brush, p);
        brush.penPath = p.text("penAni");
        brush.characterPath = p.text("penMR");
        brush.mie = p.texture("mie");
        brush.ding = p.texture("ding");
        brush.jing = p.texture("jing");
    });
    // "center" and "radius" ([x, z] half-axes) of the lantern's ellipse, "angleSpeed" a step.
    ComponentRegistry::add<EffectHongYunDengLong>(
        "EffectHongYunDengLong", [](EffectHongYunDengLong& lantern, const PropertyReader& p) {
            readFrames(lantern, p);
            lantern.center = p.vector3("center", lantern.center);
            // The pair's second number is the half-axis along z, not y: [4, 2] reaches 4 along x
            // and 2 along z.
            lantern.radius = p.vector2("radius", lantern.radius);
            lantern.angleSpeed = p.number("angleSpeed", lantern.angleSpeed);
        });
    // A property added to either of these two classes is not read from templates until the kind
    // gets its own function, like the lantern's above.
    addTimed<EffectShaLuJian>("EffectShaLuJian");
    addTimed<EffectXuanHuangTa>("EffectXuanHuangTa");
}

} // namespace battle
