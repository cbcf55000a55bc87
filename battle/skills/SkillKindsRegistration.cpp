/*
 * Fills SkillRegistry with one factory per skill id, which the registry calls when a unit needs
 * that skill. No skill is built and no configuration row is read here; both happen when a factory
 * runs, so a row that cannot be found shows up then and not during registration.
 */
#include "battle/skills/SkillKindsRegistration.h"

#include "battle/skills/AcidTowerSkillA.h"
#include "battle/skills/BlackWaterTowerSkillA.h"
#include "battle/skills/FeiJinTowerSkillA.h"
#include "battle/skills/FeiJinTowerSkillB.h"
#include "battle/skills/FlamesTowerSkillA.h"
#include "battle/skills/HeroWuXingSkill.h"
#include "battle/skills/IceTowerSkillA.h"
#include "battle/skills/IcemanTowerSkillA.h"
#include "battle/skills/JinPuppetSkillA.h"
#include "battle/skills/JinPuppetSkillB.h"
#include "battle/skills/MissileTowerSkillA.h"
#include "battle/skills/MusketeerTowerSkillA.h"
#include "battle/skills/MusketeerTowerSkillB.h"
#include "battle/skills/ReflectionDamageSkillA.h"
#include "battle/skills/ReflectionDamageSkillB.h"
#include "battle/skills/SkillRegistry.h"
#include "battle/skills/ThornsTowerSkillA.h"
#include "battle/skills/ThornsTowerSkillB.h"
#include "battle/skills/VineTowerSkillA.h"
#include "battle/skills/VineTowerSkillB.h"

#include <memory>

namespace battle {
namespace {

// Skill `id` is of kind T, made with its id, its level and its owner.
template <class T>
void add(int id) {
    // id is captured by value because the lambda outlives this call. T must derive from Skill and
    // accept id, level and owner in that order. Ownership by shared_ptr is required:
    // Skill::callback relies on shared_from_this.
    SkillRegistry::add(id, [id](int level, const std::shared_ptr<GameEntity>& owner) {
        return std::make_shared<T>(id, level, owner);
    });
}

} // namespace

void registerSkillKinds() {
    // Five ids share one class, which receives its own id through the constructor.
    for (int id = 1008; id <= 1012; ++id) {
        add<HeroWuXingSkill>(id);
    }
    add<JinPuppetSkillB>(1013);
    add<FeiJinTowerSkillA>(1014);
    add<FeiJinTowerSkillB>(1015);
    add<ReflectionDamageSkillA>(1016);
    add<ReflectionDamageSkillB>(1017);
    add<JinPuppetSkillA>(1018);
    add<ThornsTowerSkillA>(1019);
    add<ThornsTowerSkillB>(1020);
    add<VineTowerSkillA>(1021);
    add<VineTowerSkillB>(1022);
    add<MusketeerTowerSkillA>(1023);
    add<MusketeerTowerSkillB>(1024);
    add<IceTowerSkillA>(1025);
    add<BlackWaterTowerSkillA>(1026);
    add<IcemanTowerSkillA>(1027);
    // The ids skip 1028: unless a maker is added elsewhere, make returns null for it.
    add<FlamesTowerSkillA>(1029);
    add<AcidTowerSkillA>(1030);
    add<MissileTowerSkillA>(1031);
}

} // namespace battle
