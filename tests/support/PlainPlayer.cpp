/*
 * Plays a battle by simple rules, through the game's own menus, taps and trade calls. play()
 * registers a PlayerScript for the map, so the level's logic steps call turn(), which starts waves
 * and on every kEvery-th turn spends gold, casts skills and moves the hero. What is bought goes
 * into `bought`; later choices read their order from it and play() sums it up into the outcome.
 * Building comes before upgrades, and a choice that is too dear is waited for, not replaced by
 * another.
 */
#include "tests/support/PlainPlayer.h"

#include "battle/heroes/Hero.h"
#include "battle/skills/Skill.h"
#include "battle/skills/SkillSlot.h"
#include "battle/soldiers/ArmyFlag.h"
#include "battle/towers/Tower.h"
#include "battle/towers/TowerHolder.h"
#include "battle/towers/TowerLine.h"
#include "battle/towers/TowerTrade.h"
#include "data/GameGlobalData.h"
#include "data/PBData.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Button.h"
#include "flow/GameControl.h"
#include "flow/Level.h"
#include "flow/level/LevelScriptsFactory.h"
#include "flow/level/MapView.h"
#include "screens/battle/BattleMainUI.h"
#include "screens/battle/TowerListItem.h"
#include "screens/battle/TowerListUI.h"
#include "screens/battle/TowerSkillItem.h"
#include "screens/battle/TowerSkillUI.h"
#include "screens/battle/TowerUpgraderUI.h"
#include "screens/battle/WaveStartBtn.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/PlayerAssists.h"
#include "tests/support/PlayerTaps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

namespace tests {
namespace {

// The range ellipse is half as deep as it is wide.
constexpr float kDepthWeight = 2.0f;
// The distance when the map has no usable road segment; it is beyond any smaller range, so
// sitesInReach() leaves such sites out.
constexpr float kNoRoad = std::numeric_limits<float>::max();
// What the barracks plan buys, in order.
constexpr std::array<int, 5> kBarracksPlan{10051, 10011, 10051, 10011, 10011};
constexpr int kBarracksId = 10051;

const ConfigProtobuf::TowerConfig* row(int id) {
    const auto store = data::GameGlobalData::pbData();
    return store ? store->getTowers().find(id) : nullptr;
}

// An offer of the menus the level lets the player buy.
const ConfigProtobuf::TowerConfig* offer(const flow::Level& level, int id) {
    const ConfigProtobuf::TowerConfig* r = row(id);
    return r != nullptr &&
                   !battle::TowerTrade::locked(*r, level.map().limitTowerLv(), level.map().limitTowerIDs())
               ? r
               : nullptr;
}

// The distance from `p` to the segment a-b on the ground, depth weighted.
float segmentDistance(engine::Vector3 p, const ConfigProtobuf::Point& a, const ConfigProtobuf::Point& b) {
    const float ax = a.x();
    const float az = a.y() * kDepthWeight;
    const float bx = b.x() - ax;
    const float bz = b.y() * kDepthWeight - az;
    const float px = p.x - ax;
    const float pz = p.z * kDepthWeight - az;
    const float length2 = bx * bx + bz * bz;
    // The clamp keeps the nearest point between the ends. For a (0, 0), b (4, 0) and p at x 5, z
    // 1, t is 20 / 16, cut to 1, and the distance is hypot(1, 2), about 2.24. A segment of no
    // length gives t 0 and so the distance to a.
    const float t = length2 > 0 ? std::clamp((px * bx + pz * bz) / length2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(px - t * bx, pz - t * bz);
}

// The point of the segment a-b nearest to `p` on the ground, depth weighted as above.
engine::Vector3 segmentPoint(engine::Vector3 p, const ConfigProtobuf::Point& a,
                             const ConfigProtobuf::Point& b) {
    const float bx = b.x() - a.x();
    const float bz = (b.y() - a.y()) * kDepthWeight;
    const float px = p.x - a.x();
    const float pz = (p.z - a.y()) * kDepthWeight;
    const float length2 = bx * bx + bz * bz;
    const float t = length2 > 0 ? std::clamp((px * bx + pz * bz) / length2, 0.0f, 1.0f) : 0.0f;
    // The weight only serves to find t. The fraction is the same on the unweighted segment, so the
    // result is in plain ground coordinates.
    return {a.x() + t * (b.x() - a.x()), 0, a.y() + t * (b.y() - a.y())};
}

// The live tower standing on `place`, or null.
std::shared_ptr<battle::Tower> towerAt(const flow::Level& level, engine::Vector3 place) {
    std::shared_ptr<battle::Tower> found;
    for (const auto& t : level.GetTowers()) {
        // The ground position identifies a tower, because a purchase through a menu button hands
        // no tower back.
        if (battle::isLive(t) && sameGround(t->transform().position(), place)) {
            found = t;
        }
    }
    return found;
}

// Generating order: metal feeds water, water wood, wood fire. No barracks: a rally point in a
// dragon's reach keeps it off the road, out of the towers' reach, for as long as soldiers come.
constexpr std::array<int, 4> kGeneratingOrder{1, 3, 2, 4};

// The player as the partner of the map's own script: the script goes first, as in the game.
class PlayerScript final : public flow::ILevelScripts {
public:
    PlayerScript(PlainPlayer& player, std::shared_ptr<flow::ILevelScripts> own)
        : player(player), own(std::move(own)) {}
    void onStart() override {
        if (own) {
            own->onStart();
        }
    }
    void onStop() override {
        if (own) {
            own->onStop();
        }
    }
    void OnFrameUpdate() override {
        if (own) {
            own->OnFrameUpdate();
        }
        const auto level = flow::GameControl::currentLevel;
        // turn() copes with a null level, so only the callback below needs the check.
        player.turn(level);
        if (player.onStep && level) {
            // Runs after the turn, so the callback sees the purchases already made in this step.
            player.onStep(*level);
        }
    }

private:
    PlainPlayer& player;
    std::shared_ptr<flow::ILevelScripts> own;
};

} // namespace

PlainPlayer::Options PlainPlayer::preset(Plan plan) {
    Options o;
    switch (plan) {
    case Plan::Plain:
        break;
    case Plan::BuildNothing:
        // Either switch would do: spend() returns before the upgrades when building is off.
        o.build = o.upgrade = false;
        break;
    case Plan::Barracks:
        o.barracks = true;
        break;
    case Plan::Skills:
        o.towerSkills = true;
        break;
    }
    return o;
}

PlainPlayer::Outcome PlainPlayer::play(HeadlessGame& game, int mapId, std::uint32_t seed,
                                       float frameSeconds) {
    Outcome outcome;
    if (options.heroId != 0) {
        takeHeroIntoBattle(options.heroId, options.heroStars);
    }
    if (options.combos) {
        unlockEveryCombination();
    }
    // Fetched before the add below, which registers the wrapper under the same map id. It may be
    // null for a map without a script, which PlayerScript and `restore` both allow for.
    const std::shared_ptr<flow::ILevelScripts> own = flow::LevelScriptsFactory::get(mapId);
    flow::LevelScriptsFactory::add(mapId, std::make_shared<PlayerScript>(*this, own));
    // The partner refers to this player: it goes before the player does, and the map's own
    // script is put back.
    const auto restore = [&] {
        flow::LevelScriptsFactory::removeAll();
        if (own) {
            flow::LevelScriptsFactory::add(mapId, own);
        }
    };
    // The wrapper must be registered by now, because the level's start hooks run before enterMap()
    // returns.
    const std::shared_ptr<flow::Level> level = game.enterMap(mapId, seed);
    if (!level) {
        restore();
        return outcome;
    }
    // The step limit ends a battle that would go on for ever. Such a battle is reported as not
    // finished and not won, with no stars.
    while (!level->isFinish() && level->battle().step() < kMaxSteps) {
        game.frame(frameSeconds);
    }
    outcome.combos = towersWithBonus(*level);
    restore();
    outcome.casts = caster.casts();
    outcome.heroMoves = heroMoves;
    outcome.goldLeft = level->economy().gold();
    outcome.steps = static_cast<int>(level->battle().step());
    outcome.finished = level->isFinish();
    // A battle ends lost at no life and won with some left.
    outcome.won = level->isFinish() && level->economy().life() > 0;
    outcome.stars = outcome.won ? level->getStarNum() : 0;
    outcome.life = level->economy().life();
    for (const Purchase& p : bought) {
        outcome.goldSpent += p.price;
        // A skill purchase carries the row of the tower as it already stood, so it is no evidence
        // of a new level.
        if (const ConfigProtobuf::TowerConfig* r = row(p.towerId); r != nullptr && p.skillId == 0) {
            outcome.highestLevel = std::max(outcome.highestLevel, r->level());
        }
        // The skill is tested first because skill purchases are also marked as upgrades; the other
        // way round they would be counted as such.
        ++(p.skillId != 0 ? outcome.skillLevels : p.upgrade ? outcome.upgrades : outcome.towersBuilt);
    }
    return outcome;
}

void PlainPlayer::turn(const std::shared_ptr<flow::Level>& level) {
    if (!level || !level->alive() || level->isFinish()) {
        return;
    }
    // Counts each live step, also those on which nothing is bought; purchases are stamped with it.
    ++steps;
    // The remembered number makes startWave() run once for a wave. Without it the call would be
    // repeated on every step until the number changed.
    if (level->waves().currentWaveNum() > wavesStarted) {
        wavesStarted = level->waves().currentWaveNum();
        screens::WaveStartBtn::startWave(*level);
    }
    // The count is compared before it goes up, so the first turn acts. Were kEvery 10, turns 0, 10
    // and 20 would act.
    if (turns++ % kEvery != 0) {
        return;
    }
    if (options.barracks) {
        spendOnBarracks(level);
    } else {
        spend(level);
    }
    if (options.activeSkills) {
        caster.castReady(*level);
    }
    if (options.heroId != 0) {
        moveHero(*level);
    }
}

void PlainPlayer::moveHero(const flow::Level& level) {
    const auto hero = level.getBattleHero();
    // The hero's post is the road by the first purchase, so there is none before that. A hero with
    // a walk still pending gets no new order.
    if (bought.empty() || !hero || hero->walkPending()) {
        return;
    }
    const engine::Vector3 to = nearestRoadPoint(level, bought.front().place);
    const engine::Vector3 at = hero->transform().position();
    constexpr float kThere = 0.5f;
    // Within half a unit the hero counts as arrived; without this margin he would be sent again
    // for the smallest offset. Only orders that sendHero() accepts are counted.
    if (std::hypot(at.x - to.x, at.z - to.z) > kThere && sendHero(level, to)) {
        ++heroMoves;
    }
}

// Goes through the build menu's buttons and skips the locked ones. Prices 70, 50, 50 give the
// second button. Whether the gold is there is left to build(), which waits for it.
const ConfigProtobuf::TowerConfig* PlainPlayer::cheapestBaseTower(const flow::Level& level) {
    const auto store = data::GameGlobalData::pbData();
    if (!store) {
        return nullptr;
    }
    const ConfigProtobuf::TowerConfig* best = nullptr;
    for (const ConfigProtobuf::TowerConfig* button : battle::TowerLine::offers(store->getTowers())) {
        const ConfigProtobuf::TowerConfig* r = offer(level, button->id());
        // <: of equal prices the earlier button.
        if (r != nullptr &&
            (best == nullptr || battle::TowerTrade::price(*r) < battle::TowerTrade::price(*best))) {
            best = r;
        }
    }
    return best;
}

const ConfigProtobuf::TowerConfig* PlainPlayer::baseTowerOf(const flow::Level& level, int element) {
    const auto store = data::GameGlobalData::pbData();
    if (!store) {
        return nullptr;
    }
    for (const ConfigProtobuf::TowerConfig* button : battle::TowerLine::offers(store->getTowers())) {
        if (button->wuxing() == element) {
            // The first button of the element decides: when it is locked the result is null, and
            // nextElement() passes on to another element.
            return offer(level, button->id());
        }
    }
    return nullptr;
}

int PlainPlayer::nextElement(const flow::Level& level) const {
    int built = 0;
    for (const Purchase& p : bought) {
        // Upgrades and learned skills leave the turn where it is; only new towers move it on.
        built += p.upgrade ? 0 : 1;
    }
    // A locked element gives its turn to the next one the menu sells.
    for (std::size_t i = 0; i < kGeneratingOrder.size(); ++i) {
        // After 5 towers the index is 5 % 4 = 1, which is element 3. If that is locked, index 2
        // gives element 2.
        const int element = kGeneratingOrder[(built + i) % kGeneratingOrder.size()];
        if (baseTowerOf(level, element) != nullptr) {
            return element;
        }
    }
    // Reached when no element can be bought. build() then finds no tower for it either and returns
    // false, which lets the upgrades go ahead.
    return kGeneratingOrder.front();
}

float PlainPlayer::roadDistance(const flow::Level& level, engine::Vector3 site) {
    float best = kNoRoad;
    const auto& nodes = level.map().graph().nodes();
    for (const auto& node : nodes) {
        for (const int child : node.childnodes()) {
            // Children are indices into the node list; one outside it would read past the end, so
            // it is skipped.
            if (child >= 0 && child < nodes.size()) {
                best = std::min(best, segmentDistance(site, node.point(), nodes[child].point()));
            }
        }
    }
    return best;
}

// The sites still alive whose distance to the road is at most `range`, nearest first, so callers
// take the front one.
std::vector<std::shared_ptr<battle::TowerHolder>> PlainPlayer::sitesInReach(const flow::Level& level,
                                                                            float range) {
    std::vector<std::pair<float, std::shared_ptr<battle::TowerHolder>>> found;
    for (const auto& holder : level.map().towerHolders()) {
        if (!holder || !holder->alive()) {
            continue;
        }
        if (const float d = roadDistance(level, holder->transform().position()); d <= range) {
            found.emplace_back(d, holder);
        }
    }
    // Stable, so sites at equal distance keep the map's order and the same battle fills them in
    // the same order. Distances 3, 1, 3 give the second site, then the first, then the third.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::shared_ptr<battle::TowerHolder>> sites;
    for (auto& [distance, holder] : found) {
        sites.push_back(std::move(holder));
    }
    return sites;
}

engine::Vector3 PlainPlayer::nearestRoadPoint(const flow::Level& level, engine::Vector3 site) {
    // Without any road segment the answer is the site itself at ground height.
    engine::Vector3 best{site.x, 0, site.z};
    float bestDistance = kNoRoad;
    const auto& nodes = level.map().graph().nodes();
    for (const auto& node : nodes) {
        for (const int child : node.childnodes()) {
            if (child >= 0 && child < nodes.size()) {
                if (const float d = segmentDistance(site, node.point(), nodes[child].point());
                    d < bestDistance) {
                    bestDistance = d;
                    best = segmentPoint(site, node.point(), nodes[child].point());
                }
            }
        }
    }
    return best;
}

// Buys at most one entry of the plan per turn. An entry that is locked, too dear or without a site
// is tried again on the next acting turn, and the later entries wait behind it.
void PlainPlayer::spendOnBarracks(const std::shared_ptr<flow::Level>& level) {
    const auto screen = battleScreen();
    if (barracksPlanNext >= kBarracksPlan.size() || !screen || !screen->towerMenu) {
        return;
    }
    const int id = kBarracksPlan[barracksPlanNext];
    const ConfigProtobuf::TowerConfig* tower = offer(*level, id);
    if (tower == nullptr) {
        return;
    }
    const auto free = sitesInReach(*level, tower->attackrange());
    if (free.empty() || !level->hasGold(battle::TowerTrade::price(*tower))) {
        return;
    }
    // Noted before the purchase, as the new tower is looked for at this place.
    const engine::Vector3 place = free.front()->transform().position();
    // The tap on the site opens the build menu; its button for the row buys.
    engine::PointerEventData tap;
    free.front()->OnPointerClick(tap);
    const int before = level->economy().gold();
    for (const auto& item : screen->towerMenu->towers) {
        if (item && item->tc && item->tc->id() == id) {
            press(item->btn);
        }
    }
    // The press reports nothing, so a live tower on the site is the sign that it worked. Otherwise
    // the plan stays at this entry.
    const std::shared_ptr<battle::Tower> built = towerAt(*level, place);
    if (!built) {
        return;
    }
    // The price is the gold that really went, not the one in the table.
    bought.push_back({steps, place, id, before - level->economy().gold(), false});
    ++barracksPlanNext;
    if (id == kBarracksId) {
        rallyOnRoad(level, built);
    }
}

// Moves the soldiers' flag to the road point nearest to the barracks by the same pointer events a
// finger would cause. It gives up quietly when the screen, the menu or the flag is not there.
void PlainPlayer::rallyOnRoad(const std::shared_ptr<flow::Level>& level,
                              const std::shared_ptr<battle::Tower>& barracks) {
    const auto screen = battleScreen();
    if (!screen || !screen->towerUpgrader) {
        return;
    }
    // The tap on the tower opens its upgrade menu, whose flag button puts the flag down.
    engine::PointerEventData tap;
    barracks->OnPointerDown(tap);
    barracks->OnPointerUp(tap);
    press(screen->towerUpgrader->flagBtn);
    // The tower holds the flag weakly, so it may be null if the button put none down.
    const auto flag = barracks->armyFlag.lock();
    if (!flag || !flag->alive()) {
        return;
    }
    const engine::Vector3 from = flag->transform().position();
    const engine::Vector3 to = nearestRoadPoint(*level, barracks->transform().position());
    auto begin = pointerAt({from.x, 0, from.z});
    flag->OnBeginDrag(begin);
    // One drag event halfway: from (0, 0) to (4, 2) it is at (2, 1).
    auto move = pointerAt({(from.x + to.x) / 2, 0, (from.z + to.z) / 2});
    flag->OnDrag(move);
    auto end = pointerAt(to);
    flag->OnEndDrag(end);
}

void PlainPlayer::spend(const std::shared_ptr<flow::Level>& level) {
    // With building off this returns at once, so neither upgrades nor skills are bought.
    if (!options.build || build(level)) {
        return;
    }
    if (!options.upgrade) {
        return;
    }
    const UpgradeChoice up = options.lines ? nextOnLine(*level) : cheapestUpgrade(*level);
    const SkillChoice learn = options.towerSkills ? cheapestSkill(*level) : SkillChoice{};
    // Of equal prices the upgrade.
    if (learn.skill && (up.into == nullptr || learn.price < battle::TowerTrade::price(*up.into))) {
        learnSkill(level, learn);
    } else if (up.into != nullptr) {
        upgrade(level, up);
    }
}

// Returns true as long as a tower is on offer and a site is in its reach, even when the gold is
// short, so that spend() saves for the tower. False means there is nothing left to build.
bool PlainPlayer::build(const std::shared_ptr<flow::Level>& level) {
    const ConfigProtobuf::TowerConfig* tower =
        options.combos ? baseTowerOf(*level, nextElement(*level)) : cheapestBaseTower(*level);
    if (tower == nullptr) {
        return false;
    }
    const auto free = sitesInReach(*level, tower->attackrange());
    if (free.empty()) {
        return false;
    }
    if (level->hasGold(battle::TowerTrade::price(*tower))) {
        const std::shared_ptr<battle::TowerHolder>& site = free.front();
        const engine::Vector3 place = site->transform().position();
        // The tap on the site selects it and opens the build menu; the menu's button buys.
        engine::PointerEventData tap;
        site->OnPointerClick(tap);
        const int before = level->economy().gold();
        if (battle::TowerTrade::buy(level, *tower)) {
            bought.push_back({steps, place, tower->id(), before - level->economy().gold(), false});
        }
    }
    // Sites are left to fill: no upgrade yet, bought or not.
    return true;
}

void PlainPlayer::forEachUpgrade(const flow::Level& level,
                                 const std::function<void(const UpgradeChoice&)>& visit) const {
    const auto store = data::GameGlobalData::pbData();
    if (!store) {
        return;
    }
    // Maps a tower's row to the rows it can become. A tower without an entry has no upgrade and is
    // passed over.
    const std::map<int, std::vector<int>> upgrades = battle::TowerLine::upgradeTable(store->getTowers());
    for (const auto& tower : level.GetTowers()) {
        const auto found = upgrades.find(tower->id);
        if (!battle::isLive(tower) || found == upgrades.end()) {
            continue;
        }
        for (const int id : found->second) {
            const ConfigProtobuf::TowerConfig* r = offer(level, id);
            // Leaves out locked rows and those above the level the options allow, so callers need
            // not check either.
            if (r != nullptr && r->level() <= options.topLevel) {
                visit({tower, r});
            }
        }
    }
}

PlainPlayer::UpgradeChoice PlainPlayer::cheapestUpgrade(const flow::Level& level) const {
    UpgradeChoice best;
    forEachUpgrade(level, [&](const UpgradeChoice& c) {
        const int price = battle::TowerTrade::price(*c.into);
        // The 0 is never compared: while there is no best choice, the first test below already
        // accepts the candidate.
        const int bestPrice = best.into ? battle::TowerTrade::price(*best.into) : 0;
        if (best.into == nullptr || price < bestPrice ||
            (price == bestPrice && rankOf(*c.tower) < rankOf(*best.tower))) {
            best = c;
        }
    });
    return best;
}

PlainPlayer::UpgradeChoice PlainPlayer::nextOnLine(const flow::Level& level) const {
    UpgradeChoice best;
    // Of one tower's choices the earlier of the menu.
    forEachUpgrade(level, [&](const UpgradeChoice& c) {
        // The lowest rank wins regardless of price, so the first built tower is taken as far as it
        // can go before the second gets anything.
        if (best.into == nullptr || rankOf(*c.tower) < rankOf(*best.tower)) {
            best = c;
        }
    });
    return best;
}

void PlainPlayer::upgrade(const std::shared_ptr<flow::Level>& level, const UpgradeChoice& choice) {
    if (!level->hasGold(battle::TowerTrade::price(*choice.into))) {
        return;
    }
    const engine::Vector3 place = choice.tower->transform().position();
    const int before = level->economy().gold();
    // `place` and `before` are read ahead of this call, which is handed the old tower to trade in.
    // A refused purchase leaves no record and is tried again on a later turn.
    if (battle::TowerTrade::buy(level, *choice.into, choice.tower)) {
        bought.push_back({steps, place, choice.into->id(), before - level->economy().gold(), true});
    }
}

PlainPlayer::SkillChoice PlainPlayer::cheapestSkill(const flow::Level& level) const {
    SkillChoice best;
    for (const auto& tower : level.GetTowers()) {
        if (!battle::isLive(tower) || !tower->skills) {
            continue;
        }
        for (const auto& s : tower->skills->skills()) {
            // Finished skills and those at their top level have nothing more to sell.
            if (!s || s->isFinish || s->UpgradeMaxLv()) {
                continue;
            }
            const int price = static_cast<int>(s->getUpgraderCostGold());
            const bool better =
                !best.skill || price < best.price ||
                (price == best.price && tower != best.tower && rankOf(*tower) < rankOf(*best.tower));
            if (better) {
                best = {tower, s, price};
            }
        }
    }
    return best;
}

// Learns through the skill menu's button instead of a direct call, so a missing screen or menu
// means that nothing is bought.
void PlainPlayer::learnSkill(const std::shared_ptr<flow::Level>& level, const SkillChoice& choice) {
    if (!level->hasGold(choice.price)) {
        return;
    }
    const auto view = battleScreen();
    if (!view || !view->towerSkill) {
        return;
    }
    // The tap on the tower: its upgrade menu hands it over to the skill menu.
    engine::PointerEventData tap;
    choice.tower->OnPointerDown(tap);
    choice.tower->OnPointerUp(tap);
    const int before = level->economy().gold();
    for (const auto& button : view->towerSkill->child) {
        // The button must be on show and belong to the chosen skill, as `child` may also hold
        // buttons that are not in use.
        if (button->gameObject().activeInHierarchy() && button->skill() == choice.skill && button->btn) {
            button->btn->onClick.invoke();
            break;
        }
    }
    // The taps above opened menus; they are closed whether or not a button was found.
    flow::MapView::closeMenus();
    // The click returns no result, so gold that went down is taken as the sign of a purchase.
    if (level->economy().gold() < before) {
        bought.push_back({steps, choice.tower->transform().position(), choice.tower->id,
                          before - level->economy().gold(), true, choice.skill->ID});
    }
}

// The place in the building order, counted over sites and not tower objects, so a tower keeps its
// rank when it is upgraded. With A, B, an upgrade of A, then C bought, the ranks are A 0, B 1, C
// 2. A tower the player did not build comes after all of them, here with 3.
int PlainPlayer::rankOf(const battle::Tower& tower) const {
    const engine::Vector3 place = tower.transform().position();
    int rank = 0;
    for (const Purchase& p : bought) {
        if (!p.upgrade) {
            if (sameGround(p.place, place)) {
                return rank;
            }
            ++rank;
        }
    }
    return rank;
}

} // namespace tests
