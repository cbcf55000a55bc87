/*
 * Creates the two maker tables on first use, with their slots and order fixed but empty of makers
 * until add() fills them.
 */
#include "data/GameConst.h"

namespace data {

FactoryTable<GameConst::BuffMaker>& GameConst::Buffs() {
    static FactoryTable<BuffMaker> table(
        {1000, 1001, 1002, 1003, 1004, 1021, 1006, 1007, 1008, 1009, 10000, 10001, 10002, 100001, 1018});
    return table;
}

FactoryTable<GameConst::EffectStarter>& GameConst::ActiveSkillEffectPaths() {
    static FactoryTable<EffectStarter> table({10000, 10001});
    return table;
}

} // namespace data
