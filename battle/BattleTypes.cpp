/*
 * Ties the type names used in templates to component types and to the functions that copy a
 * template's properties into a new component. registerBattleTypes is the way in: it runs the three
 * local groups, then the registration functions of the other battle families. The apply functions
 * read through a PropertyReader, mostly giving a default for a missing key, and log bad input
 * instead of throwing, so one faulty entry costs only itself. Unit and tower kinds share
 * applyUnitProperties, which applyTowerProperties extends.
 */
#include "battle/BattleTypes.h"

#include "battle/buffs/BuffRegistration.h"
#include "battle/effects/AreaEffectsRegistration.h"
#include "battle/effects/BaseEffect.h"
#include "battle/effects/BaseEffectGuangQiu.h"
#include "battle/effects/BeamRegistration.h"
#include "battle/effects/EffectDodge.h"
#include "battle/effects/EffectGoldCoin.h"
#include "battle/effects/EffectLifeOver.h"
#include "battle/effects/EffectPoison.h"
#include "battle/effects/HomingRegistration.h"
#include "battle/effects/Movement.h"
#include "battle/effects/ShellRegistration.h"
#include "battle/heroes/HeroRegistration.h"
#include "battle/monsters/Enemy.h"
#include "battle/monsters/MonsterKindsRegistration.h"
#include "battle/skills/ActiveSkillRegistration.h"
#include "battle/skills/SkillKindsRegistration.h"
#include "battle/soldiers/BarracksRegistration.h"
#include "battle/soldiers/Soldier.h"
#include "battle/towers/Tower.h"
#include "battle/towers/TowerHolder.h"
#include "battle/towers/TowerKindsRegistration.h"
#include "battle/towers/TowerSkillIcon.h"
#include "battle/units/AttackBehaviour.h"
#include "battle/units/EmptyUnitAnimation.h"
#include "battle/units/HeroJinLingAnimation.h"
#include "battle/units/HpMpBar.h"
#include "battle/units/SoldierAnimation.h"
#include "data/GameConst.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ClipSet.h"
#include "engine/assets/AssetResolver.h"
#include "flow/FrameAnimationTypes.h"
#include "library/assets/AssetBundleLoader.h"
#include "library/assets/AssetKinds.h"

#include <spdlog/spdlog.h>

namespace battle {
namespace {

using engine::ComponentRegistry;
using engine::PropertyReader;

// Behaviours animator states may name.
std::shared_ptr<engine::StateMachineBehaviour> makeBehaviour(const std::string& name,
                                                             const PropertyReader& p) {
    if (name == "AttackBehaviour") {
        return std::make_shared<AttackBehaviour>();
    }
    // The null result is skipped by applyAnimator, so a state with an unknown behaviour is still
    // added, just without it.
    spdlog::error("{}: no state behaviour \"{}\"", p.context(), name);
    return nullptr;
}

// "states": [{"name": "attack", "length": 0.6, "loop": false, "clip": "attack", "layer": 0,
//             "behaviours": ["AttackBehaviour"]}], "speed": 1.
void applyAnimator(engine::Animator& animator, const PropertyReader& p) {
    // Set before the states are looked at, so a template that gives only "speed" still has it
    // applied.
    animator.setSpeed(p.number("speed", 1.0f));
    const nlohmann::json* states = p.raw("states");
    if (states == nullptr) {
        return;
    }
    if (!states->is_array()) {
        spdlog::error("{}: \"states\" must be a list", p.context());
        return;
    }
    for (const auto& entry : *states) {
        // Wraps one list entry in a reader of its own with the same resolver; the longer context
        // makes messages point at a state rather than at the whole animator.
        const PropertyReader state(entry, p.resolver(), p.context() + " state");
        engine::AnimatorState s;
        s.name = state.text("name");
        // An entry of just {"name": "idle"} becomes a state of length 1 on layer 0 that does not
        // loop and names no clip.
        s.length = state.number("length", 1.0f);
        s.loop = state.flag("loop", false);
        s.clip = state.text("clip");
        for (const std::string& behaviour : state.texts("behaviours")) {
            if (auto made = makeBehaviour(behaviour, p)) {
                s.behaviours.push_back(std::move(made));
            }
        }
        animator.addState(state.integer("layer", 0), std::move(s));
    }
}

// Gives null both when the template has no "clips" and when they can't be loaded or parsed. The
// caller treats the two alike; the failed load is logged here.
std::shared_ptr<const engine::ClipSet> clipSetOf(const PropertyReader& p) {
    const nlohmann::json* clips = p.raw("clips");
    if (clips == nullptr) {
        return nullptr;
    }
    // A string is a resource path. Loading may throw, and catching it here keeps a bad path from
    // breaking off the rest of the template.
    if (clips->is_string()) {
        try {
            return library::AssetBundleLoader::Load<engine::ClipSet>(nullptr, clips->get<std::string>());
        } catch (const std::exception& e) {
            spdlog::error("{}: {}", p.context(), e.what());
            return nullptr;
        }
    }
    // The parser is handed an object with a "clips" key, so the inline value is wrapped first: [a,
    // b] becomes {"clips": [a, b]}.
    auto parsed = engine::ClipSet::fromJson(nlohmann::json{{"clips", *clips}}, p.context());
    return parsed ? std::make_shared<engine::ClipSet>(std::move(*parsed)) : nullptr;
}

// "clips": a clip-set resource path or the clips themselves; frame names are sprite paths.
void applyClipPlayer(engine::ClipPlayer& player, const PropertyReader& p) {
    // Without a set the player is left untouched, and "play" is not read either.
    const auto set = clipSetOf(p);
    if (!set) {
        return;
    }
    player.setClips(set);
    // Keyed by the sprite path exactly as the frames write it. Without a resolver the map stays
    // empty but is still handed over.
    std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> sprites;
    if (engine::AssetResolver* resolver = p.resolver()) {
        for (const engine::Clip* clip : set->all()) {
            for (const engine::ClipFrame& frame : clip->frames) {
                // Loads each path once across all clips: frames a, b, a need two loads. A path
                // that fails is not stored, so a later frame naming it tries again.
                if (!sprites.contains(frame.sprite)) {
                    if (auto sprite = resolver->loadSprite(frame.sprite)) {
                        sprites.emplace(frame.sprite, std::move(sprite));
                    }
                }
            }
        }
    }
    player.setSprites(std::move(sprites));
    // Comes last because the clip to start must already be in the player, along with its sprites.
    // No "play" key means nothing starts here.
    if (const std::string first = p.text("play"); !first.empty()) {
        player.play(first, p.flag("loop", true));
    }
}

void registerEngineParts() {
    ComponentRegistry::add<engine::Animator>("Animator", applyAnimator);
    ComponentRegistry::add<engine::ClipPlayer>("ClipPlayer", applyClipPlayer);
    flow::FrameAnimationTypes::registerAll();
}

void registerUnits() {
    // Goes through the tower helper, so this plain Tower reads the tower properties as well as the
    // unit ones.
    addTowerType<Tower>("Tower");
    ComponentRegistry::add<TowerHolder>("TowerHolder");
    ComponentRegistry::add<TowerSkillIcon>("TowerSkillIcon",
                                           [](TowerSkillIcon& icon, const PropertyReader& p) {
                                               // Only the path texts are stored at this point; no
                                               // object is looked up.
                                               icon.srPath = p.text("sr");
                                               icon.bodyPath = p.text("body");
                                           });
    // Enemy and Soldier read the shared unit properties and nothing more here.
    addUnitType<Enemy>("Enemy");
    addUnitType<Soldier>("Soldier");
    ComponentRegistry::add<UnitAnimation>("UnitAnimation");
    ComponentRegistry::add<EmptyUnitAnimation>("EmptyUnitAnimation");
    ComponentRegistry::add<Unit2DAnimation>("Unit2DAnimation");
    ComponentRegistry::add<SoldierAnimation>("SoldierAnimation");
    ComponentRegistry::add<HeroAnimation>("HeroAnimation");
    ComponentRegistry::add<HeroJinLingAnimation>("HeroJinLingAnimation");
    ComponentRegistry::add<HpMpBar>("HpMpBar", [](HpMpBar& bar, const PropertyReader& p) {
        bar.hpPath = p.text("hpT");
        bar.mpPath = p.text("mpT");
    });
}

void registerEffects() {
    ComponentRegistry::add<BaseEffect>("BaseEffect", [](BaseEffect& effect, const PropertyReader& p) {
        effect.delayFrame = p.integer("delayFrame", 0);
        effect.totalFrame = p.integer("totalFrame", 0);
    });
    ComponentRegistry::add<EffectLifeOver>(
        "EffectLifeOver",
        [](EffectLifeOver& mark, const PropertyReader& p) { mark.totalFrame = p.integer("totalFrame", 0); });
    ComponentRegistry::add<BaseEffectGuangQiu>("BaseEffectGuangQiu",
                                               [](BaseEffectGuangQiu& shot, const PropertyReader& p) {
                                                   // Passing the field itself as the default keeps the
                                                   // speed the class starts with when the key is
                                                   // absent; the delay falls back to 0 instead.
                                                   shot.speed = p.number("speed", shot.speed);
                                                   shot.delay = p.integer("delay", 0);
                                                   shot.back = p.flag("back", false);
                                               });
    ComponentRegistry::add<EffectPoison>("EffectPoison", [](EffectPoison& shot, const PropertyReader& p) {
        shot.speed = p.number("speed", shot.speed);
        shot.CorrosionDamage = p.number("CorrosionDamage", 0.0f);
    });
    ComponentRegistry::add<Movement>("Movement", [](Movement& move, const PropertyReader& p) {
        // Only 1 selects Beeline. A missing key, 0 or any other number gives FixPositon.
        move.mType = p.integer("mType", 0) == 1 ? MovementType::Beeline : MovementType::FixPositon;
        move.speed = p.number("speed", move.speed);
        move.lifeFrameTime = p.integer("lifeFrameTime", 0);
    });
    ComponentRegistry::add<EffectDodge>("EffectDodge", [](EffectDodge& mark, const PropertyReader& p) {
        // Both fields keep the class's own values when the template leaves them out.
        mark.len = p.integer("len", mark.len);
        mark.speed = p.number("speed", mark.speed);
    });
    ComponentRegistry::add<EffectGoldCoin>(
        "EffectGoldCoin",
        [](EffectGoldCoin& coin, const PropertyReader& p) { coin.speed = p.number("speed", coin.speed); });
}

} // namespace

// Most keys use the unit's current value as the default, so a template need only name what differs
// and values set by a unit kind's constructor survive. Absent anchor paths are the exception.
void applyUnitProperties(GameEntity& unit, const PropertyReader& p) {
    unit.id = p.integer("id", unit.id);
    unit.WuXingID = p.integer("WuXingID", unit.WuXingID);
    unit.attackInterval = p.integer("attackInterval", unit.attackInterval);
    unit.attackTime = p.integer("attackTime", unit.attackTime);
    unit.attackDodgeTime = p.integer("attackDodgeTime", unit.attackDodgeTime);
    unit.attackRange = p.number("attackRange", unit.attackRange);
    unit.findTargetRange = p.number("findTargetRange", unit.findTargetRange);
    unit.bodySize = p.number("bodySize", unit.bodySize);
    unit.defense = p.integer("defense", unit.defense);
    unit.magicDefense = p.integer("magicDefense", unit.magicDefense);
    unit.dodge = p.integer("dodge", unit.dodge);
    unit.minAttack = p.number("minAttack", static_cast<float>(unit.minAttack));
    unit.maxAttack = p.number("maxAttack", static_cast<float>(unit.maxAttack));
    unit.maxHp = p.number("maxHp", static_cast<float>(unit.maxHp));
    // Must follow maxHp, whose new value is the default: a template with "maxHp" 250 and no "hp"
    // passes 250 to setHp. Read earlier, it would take the old maximum.
    unit.setHp(p.number("hp", static_cast<float>(unit.maxHp)));
    unit.setSpeed(p.number("speed", unit.speed()));
    unit.isFlying = p.flag("isFlying", unit.isFlying);
    unit.invisibility = p.flag("invisibility", unit.invisibility);
    // The anchors have no fallback to the current value, so a path set before this call is
    // replaced even when the key is absent.
    unit.attackStartPosPath = p.text("AttackStartPos");
    unit.hitPosPath = p.text("HitPos");
}

void applyTowerProperties(Tower& tower, const PropertyReader& p) {
    // Unit properties go first, and the tower's own keys are then read from the same reader, so
    // one flat template entry describes both.
    applyUnitProperties(tower, p);
    tower.fieldOfViewPath = p.text("FieldOfViewTransform");
    tower.findFly = p.flag("findFly", tower.findFly);
    tower.DamageType = p.integer("DamageType", tower.DamageType);
    // The sound is overwritten even when its key is absent, whereas the effect below keeps the
    // value the tower kind gave it.
    tower.attackSound = p.text("attackSound");
    tower.attackEffect = p.text("attackEffect", tower.attackEffect);
}

// The first three groups are defined above; the others come from the registration headers of their
// families. A new family needs its call added here, or templates naming its types won't find them.
void registerBattleTypes() {
    registerEngineParts();
    registerUnits();
    registerEffects();
    registerAreaEffects();
    registerBeamEffects();
    registerShellEffects();
    registerHomingEffects();
    registerBuffs();
    registerTowerKinds();
    registerSkillKinds();
    registerBarracksTypes();
    registerHeroTypes();
    registerMonsterKinds();
    registerActiveSkills();
}

} // namespace battle
