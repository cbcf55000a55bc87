#include "battle/effects/BeamRegistration.h"

#include "battle/effects/EffectFeiLongPenHuo.h"
#include "battle/effects/EffectFireLine.h"
#include "battle/effects/EffectFireLineA.h"
#include "battle/effects/EffectGuangQuan.h"
#include "battle/effects/EffectGuangShu.h"
#include "battle/effects/EffectShaLuJianLine.h"
#include "battle/effects/EffectSuoLian.h"
#include "battle/effects/EffectWuXingLine.h"
#include "engine/assets/ComponentRegistry.h"

namespace battle {
namespace {

using engine::ComponentRegistry;
using engine::PropertyReader;

template <class Line>
void addGrowingLine(const std::string& typeName) {
    ComponentRegistry::add<Line>(
        typeName, [](Line& line, const PropertyReader& p) { line.speed = p.number("speed", line.speed); });
}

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
    ComponentRegistry::add<EffectGuangQuan>(
        "EffectGuangQuan",
        [](EffectGuangQuan& ring, const PropertyReader& p) { ring.color = p.color("color", ring.color); });
    ComponentRegistry::add<EffectSuoLian>("EffectSuoLian", [](EffectSuoLian& chain, const PropertyReader& p) {
        chain.frame = p.integer("frame", chain.frame);
        chain.speed = p.number("speed", chain.speed);
    });
}

} // namespace battle
