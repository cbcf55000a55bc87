#include "tests/support/PlainPlayer.h"

#include "battle/skills/Skill.h"
#include "battle/skills/SkillSlot.h"
#include "battle/towers/Tower.h"
#include "battle/towers/TowerHolder.h"
#include "battle/towers/TowerLine.h"
#include "battle/towers/TowerTrade.h"
#include "data/GameGlobalData.h"
#include "data/PBData.h"
#include "engine/input/PointerEventData.h"
#include "flow/GameControl.h"
#include "flow/Level.h"
#include "flow/level/LevelScriptsFactory.h"
#include "flow/level/MapView.h"
#include "library/screens/UIManager.h"
#include "screens/battle/BattleMainUI.h"
#include "screens/battle/TowerSkillItem.h"
#include "screens/battle/TowerSkillUI.h"
#include "screens/battle/WaveStartBtn.h"
#include "tests/support/HeadlessGame.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace tests {
namespace {

// The range ellipse is half as deep as it is wide.
constexpr float kDepthWeight = 2.0f;
constexpr float kNoRoad = std::numeric_limits<float>::max();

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
    const float t = length2 > 0 ? std::clamp((px * bx + pz * bz) / length2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(px - t * bx, pz - t * bz);
}

bool sameGround(engine::Vector3 a, engine::Vector3 b) {
    return a.x == b.x && a.z == b.z;
}

// The player as the script of the map it plays.
class PlayerScript final : public flow::ILevelScripts {
public:
    explicit PlayerScript(PlainPlayer& player) : player(player) {}
    void onStart() override {}
    void onStop() override {}
    void OnFrameUpdate() override {
        const auto level = flow::GameControl::currentLevel;
        player.turn(level);
        if (player.onStep && level) {
            player.onStep(*level);
        }
    }

private:
    PlainPlayer& player;
};

} // namespace

PlainPlayer::Outcome PlainPlayer::play(HeadlessGame& game, int mapId, std::uint32_t seed,
                                       float frameSeconds) {
    Outcome outcome;
    flow::LevelScriptsFactory::add(mapId, std::make_shared<PlayerScript>(*this));
    const std::shared_ptr<flow::Level> level = game.enterMap(mapId, seed);
    if (!level) {
        flow::LevelScriptsFactory::removeAll();
        return outcome;
    }
    while (!level->isFinish() && level->battle().step() < kMaxSteps) {
        game.frame(frameSeconds);
    }
    // The script refers to this player: it goes before the player does.
    flow::LevelScriptsFactory::removeAll();
    outcome.steps = static_cast<int>(level->battle().step());
    outcome.finished = level->isFinish();
    // A battle ends lost at no life and won with some left.
    outcome.won = level->isFinish() && level->economy().life() > 0;
    outcome.stars = outcome.won ? level->getStarNum() : 0;
    outcome.life = level->economy().life();
    for (const Purchase& p : bought) {
        outcome.goldSpent += p.price;
        ++(p.skillId != 0 ? outcome.skillLevels : p.upgrade ? outcome.upgrades : outcome.towersBuilt);
    }
    return outcome;
}

void PlainPlayer::turn(const std::shared_ptr<flow::Level>& level) {
    if (!level || !level->alive() || level->isFinish()) {
        return;
    }
    ++steps;
    if (level->waves().currentWaveNum() > wavesStarted) {
        wavesStarted = level->waves().currentWaveNum();
        screens::WaveStartBtn::startWave(*level);
    }
    if (plan != Plan::BuildNothing && turns++ % kEvery == 0) {
        spend(level);
    }
}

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

float PlainPlayer::roadDistance(const flow::Level& level, engine::Vector3 site) {
    float best = kNoRoad;
    const auto& nodes = level.map().graph().nodes();
    for (const auto& node : nodes) {
        for (const int child : node.childnodes()) {
            if (child >= 0 && child < nodes.size()) {
                best = std::min(best, segmentDistance(site, node.point(), nodes[child].point()));
            }
        }
    }
    return best;
}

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
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::shared_ptr<battle::TowerHolder>> sites;
    for (auto& [distance, holder] : found) {
        sites.push_back(std::move(holder));
    }
    return sites;
}

void PlainPlayer::spend(const std::shared_ptr<flow::Level>& level) {
    if (build(level)) {
        return;
    }
    const UpgradeChoice up = cheapestUpgrade(*level);
    const SkillChoice learn = plan == Plan::Skills ? cheapestSkill(*level) : SkillChoice{};
    // Of equal prices the upgrade.
    if (learn.skill && (up.into == nullptr || learn.price < battle::TowerTrade::price(*up.into))) {
        learnSkill(level, learn);
    } else if (up.into != nullptr) {
        upgrade(level, up);
    }
}

bool PlainPlayer::build(const std::shared_ptr<flow::Level>& level) {
    const ConfigProtobuf::TowerConfig* tower = cheapestBaseTower(*level);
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

PlainPlayer::UpgradeChoice PlainPlayer::cheapestUpgrade(const flow::Level& level) const {
    UpgradeChoice best;
    const auto store = data::GameGlobalData::pbData();
    if (!store) {
        return best;
    }
    const std::map<int, std::vector<int>> upgrades = battle::TowerLine::upgradeTable(store->getTowers());
    for (const auto& tower : level.GetTowers()) {
        const auto found = upgrades.find(tower->id);
        if (!battle::isLive(tower) || found == upgrades.end()) {
            continue;
        }
        for (const int id : found->second) {
            const ConfigProtobuf::TowerConfig* r = offer(level, id);
            if (r == nullptr) {
                continue;
            }
            const int price = battle::TowerTrade::price(*r);
            const int intoPrice = best.into ? battle::TowerTrade::price(*best.into) : 0;
            const bool better = best.into == nullptr || price < intoPrice ||
                                (price == intoPrice && rankOf(*tower) < rankOf(*best.tower));
            if (better) {
                best = {tower, r};
            }
        }
    }
    return best;
}

void PlainPlayer::upgrade(const std::shared_ptr<flow::Level>& level, const UpgradeChoice& choice) {
    if (!level->hasGold(battle::TowerTrade::price(*choice.into))) {
        return;
    }
    const engine::Vector3 place = choice.tower->transform().position();
    const int before = level->economy().gold();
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

void PlainPlayer::learnSkill(const std::shared_ptr<flow::Level>& level, const SkillChoice& choice) {
    if (!level->hasGold(choice.price)) {
        return;
    }
    const auto screen = library::UIManager::getUI("battlemainui");
    const auto view = screen ? screen->getComponent<screens::BattleMainUI>() : nullptr;
    if (!view || !view->towerSkill) {
        return;
    }
    // The tap on the tower: its upgrade menu hands it over to the skill menu.
    engine::PointerEventData tap;
    choice.tower->OnPointerDown(tap);
    choice.tower->OnPointerUp(tap);
    const int before = level->economy().gold();
    for (const auto& button : view->towerSkill->child) {
        if (button->gameObject().activeInHierarchy() && button->skill() == choice.skill && button->btn) {
            button->btn->onClick.invoke();
            break;
        }
    }
    flow::MapView::closeMenus();
    if (level->economy().gold() < before) {
        bought.push_back({steps, choice.tower->transform().position(), choice.tower->id,
                          before - level->economy().gold(), true, choice.skill->ID});
    }
}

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
