#pragma once

#include "engine/math/Vector3.h"
#include "tests/support/PlayerAssists.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ConfigProtobuf {
class TowerConfig;
}

namespace battle {
class Skill;
class Tower;
class TowerHolder;
} // namespace battle

namespace flow {
class Level;
}

namespace tests {

class HeadlessGame;

// The plain strategy the shipped maps are balanced against, played only with what a player can
// do: build on a site, upgrade a tower, start a wave early (and, in the barracks plan below, drag
// a rally flag). Every kEvery logic steps it spends gold, one purchase at a time, through
// TowerTrade as the menus do:
//  1. While a free site within reach of the road is left, it taps the one nearest the road and
//     buys the cheapest unlocked tower of the build menu (10011, 10021, 10031, 10041, 10051; of
//     equal prices the earlier button) once the gold pays for it.
//  2. Then, with every such site used, it buys the cheapest unlocked upgrade of any of its towers
//     (of equal prices the tower on the earlier site in the order above, then the earlier choice
//     of the upgrade menu) once the gold pays for it. The map's own towers are never upgraded.
// It starts every wave the step it is released, as a tap on the wave's button does (without the
// button's early-start gold), and it never sells. It takes its turn at the end of every logic
// step, as the map's level script, so it acts at the same steps whatever the frame rate.
//
// "Nearest the road" is measured as a tower's range ellipse measures: across the screen plain,
// in depth twice (the ellipse is half as deep as wide), to the nearest point of the lines the
// monsters walk (the graph's edges). A site is within reach when that distance is at most the
// tower's AttackRange: a tower there covers some of the road.
//
// On map 1 (limitTowerLv 2, 300 gold) the cheapest tower is 10011 (BeamTower, 70 gold, range 3) and
// all eight sites are in reach. The sites are the level's "towerHolder" objects, made in the
// order of the map's towerPos list (index: ground x, y). It builds 10011 on them in the order
//   #2 (-3, -0.2), #4 (5, -1.7), #5 (6.5, 0), #1 (-4.6, 3.5), #6 (7.5, -3.1), #7 (9.5, -1.3),
//   #3 (1.5, 0.3), #0 (-8, 2.2)
// and then upgrades them to 10012 (110 gold) in the same order, as far as the gold goes (the
// battle ends after the first upgrade under the shipped content).
// Options add what else a player does (upgrading along lines, tower skills, a hero, the skill bar,
// element combinations); BalanceStrategies names the mixes the shipped maps are tuned against
// and BalanceTest holds the rules: map 1 falls to this plain strategy with three stars, map 2
// takes a hero or skills for three stars, map 3 third-level towers and a helper to be won.
class PlainPlayer final {
public:
    // What the player does beyond starting the waves; every choice below is deterministic from
    // the level's state, so a seed replays the battle.
    struct Options {
        // Base towers on the free sites in reach, as step 1 above.
        bool build = true;
        // Then upgrades, as step 2 above.
        bool upgrade = true;
        // Upgrades one tower at a time up its line, site order, before the next (else the
        // cheapest upgrade of any tower).
        bool lines = false;
        // No upgrade into a tower level above this (the map's own limit holds as well).
        int topLevel = 3;
        // A tower skill's level in place of the upgrade when it costs less (the Skills plan).
        bool towerSkills = false;
        // The barracks plan below in place of building and upgrading.
        bool barracks = false;
        // Hero `heroId` with `heroStars` stars taken into battle (0: none), sent along the road to
        // the point nearest the first site built whenever it stands idle elsewhere.
        int heroId = 0;
        int heroStars = 0;
        // The skill bar's skills cast as soon as each is ready and has a mark (PlayerAssists).
        bool activeSkills = false;
        // Every element combination bought before the battle, and the sites built in generating
        // order (metal, water, wood, fire, round again), so each tower has its pair.
        bool combos = false;
    };
    enum class Plan {
        Plain,
        // Only starts the waves.
        BuildNothing,
        // Two barracks and three light towers, bought through the battle screen's build menu
        // (10051, 10011, 10051, 10011, 10011 on the sites nearest the road, each once the gold
        // pays for it), and nothing more. Each barracks' rally flag is put down through its
        // upgrade menu and dragged onto the road point nearest the barracks.
        Barracks,
        // As Plain, and once every site is used it buys a skill level instead of the upgrade
        // when the level costs less: through the skill menu, a tap on the tower, a tap on the
        // skill's button and the menus closed again, as a tap on the open map closes them.
        Skills,
    };
    static Options preset(Plan plan);
    // One purchase: when (the player's step), where (the site's or the tower's ground place),
    // what (the tower id bought) and for how much.
    struct Purchase {
        int step = 0;
        engine::Vector3 place;
        int towerId = 0;
        int price = 0;
        bool upgrade = false;
        // The skill a level was bought of, 0 for a tower.
        int skillId = 0;
    };
    // How a played level ended.
    struct Outcome {
        bool finished = false;
        bool won = false;
        int stars = 0;
        int life = 0;
        int goldSpent = 0;
        int towersBuilt = 0;
        int upgrades = 0;
        int skillLevels = 0;
        int steps = 0;
        int goldLeft = 0;
        // The highest tower level bought.
        int highestLevel = 0;
        // Active skills cast, times the hero was sent, towers holding an element bonus at the end.
        int casts = 0;
        int heroMoves = 0;
        int combos = 0;
    };

    static constexpr int kEvery = 15;
    // A level still running after an hour of battle counts as not finished.
    static constexpr int kMaxSteps = 30 * 3600;
    static constexpr float kFrameSeconds = 1.0f / 30.0f;

    explicit PlainPlayer(Plan plan = Plan::Plain) : options(preset(plan)) {}
    explicit PlainPlayer(const Options& options) : options(options) {}

    // Opens map `mapId` in `game` under `seed` and plays it, as the map's script's partner (the
    // map's own script runs first in every step, as in the game), to its result (or kMaxSteps of
    // battle) in rendered frames of `frameSeconds`.
    Outcome play(HeadlessGame& game, int mapId, std::uint32_t seed, float frameSeconds = kFrameSeconds);
    // The player's turn at the end of a logic step of the running `level`.
    void turn(const std::shared_ptr<flow::Level>& level);

    // Told of the level after each of the player's turns, for a trace of the battle.
    std::function<void(const flow::Level&)> onStep;

    // The row of the build menu the strategy buys; null when every base tower is locked.
    static const ConfigProtobuf::TowerConfig* cheapestBaseTower(const flow::Level& level);
    // The build menu's base tower of `element`; null when it is locked or missing.
    static const ConfigProtobuf::TowerConfig* baseTowerOf(const flow::Level& level, int element);
    // The distance from `site` to the road, as above; a large number on a map without a graph.
    static float roadDistance(const flow::Level& level, engine::Vector3 site);
    // The level's free sites within `range` of the road, nearest first (of equal distances in the
    // map's order).
    static std::vector<std::shared_ptr<battle::TowerHolder>> sitesInReach(const flow::Level& level,
                                                                          float range);
    // The ground point of the road nearest to `site`, measured as roadDistance; `site` on a map
    // without a graph.
    static engine::Vector3 nearestRoadPoint(const flow::Level& level, engine::Vector3 site);

    // Every purchase so far, in order.
    const std::vector<Purchase>& purchases() const { return bought; }

private:
    // One purchase, when the plan has one the gold pays for.
    void spend(const std::shared_ptr<flow::Level>& level);
    bool build(const std::shared_ptr<flow::Level>& level);
    struct UpgradeChoice {
        std::shared_ptr<battle::Tower> tower;
        const ConfigProtobuf::TowerConfig* into = nullptr;
    };
    struct SkillChoice {
        std::shared_ptr<battle::Tower> tower;
        std::shared_ptr<battle::Skill> skill;
        int price = 0;
    };
    // The cheapest upgrade of any of its towers (of equal prices the tower on the earlier site,
    // then the earlier choice of the upgrade menu); none when no tower can be upgraded.
    UpgradeChoice cheapestUpgrade(const flow::Level& level) const;
    // The first upgrade of the first tower, in site order, not yet at the top of its line.
    UpgradeChoice nextOnLine(const flow::Level& level) const;
    // Every upgrade the menus offer the player's towers, up to its top level: towers in the
    // level's order, each tower's choices in the menu's.
    void forEachUpgrade(const flow::Level& level,
                        const std::function<void(const UpgradeChoice&)>& visit) const;
    // The cheapest next skill level of any of its towers, ordered as upgrades are.
    SkillChoice cheapestSkill(const flow::Level& level) const;
    // Each buys its choice once the gold pays for it.
    void upgrade(const std::shared_ptr<flow::Level>& level, const UpgradeChoice& choice);
    void learnSkill(const std::shared_ptr<flow::Level>& level, const SkillChoice& choice);
    // The site rank of a tower: the order in which its site was built on, kept by its place.
    int rankOf(const battle::Tower& tower) const;
    // The barracks plan's next purchase through the build menu, then its flag.
    void spendOnBarracks(const std::shared_ptr<flow::Level>& level);
    // Taps the barracks, presses its menu's flag button and drags the flag to the road.
    void rallyOnRoad(const std::shared_ptr<flow::Level>& level,
                     const std::shared_ptr<battle::Tower>& barracks);

    // The element of the next site built under `combos`.
    int nextElement(const flow::Level& level) const;
    void moveHero(const flow::Level& level);

    Options options;
    SkillCaster caster;
    int heroMoves = 0;
    int steps = 0;
    int turns = 0;
    int wavesStarted = 0;
    std::vector<Purchase> bought;
    std::size_t barracksPlanNext = 0;
};

} // namespace tests
