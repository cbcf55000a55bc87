/*
 * Sends one wave's monsters, step by step, from its configured groups. Start arms the wave, and
 * each OnFrameUpdate then either counts down to the next group, starts it, or finishes the wave,
 * before the started groups send what is due. GenerateMonster picks the entry root, makes the
 * monster, registers it with the level and announces it. The level is held weakly, so a wave that
 * outlives it sends nothing.
 */
#include "flow/level/Wave.h"

#include "battle/monsters/Enemy.h"
#include "battle/monsters/MonsterSpawn.h"
#include "data/DataManager.h"
#include "data/GameLogicEventConst.h"
#include "data/PBData.h"
#include "flow/Level.h"
#include "library/events/EventCenter.h"

#include <spdlog/spdlog.h>

namespace flow {

Wave::Wave(ConfigProtobuf::WaveConfig config, std::weak_ptr<Level> level)
    : _pb(std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name))),
      _wc(std::move(config)),
      _currentLevel(std::move(level)),
      drawnRoots(static_cast<std::size_t>(_wc.monsters_size()), -1) {
    // Sized once, so the steps never allocate.
    _activeWaveMonsters.reserve(static_cast<std::size_t>(_wc.monsters_size()));
}

void Wave::Start() {
    _birthTimeFrameCounter = 0;
    _currentIndex = 0;
    isFinish = false;
    isRunning = true;
}

void Wave::startGroup(int group) {
    _activeWaveMonsters.push_back({group, 0, 0});
}

void Wave::OnFrameUpdate() {
    if (isFinish || !isRunning) {
        return;
    }
    const int groups = _wc.monsters_size();
    // A group's delay counts only while no group of the wave is sending.
    if (_activeWaveMonsters.empty()) {
        if (_currentIndex < groups) {
            // A delay of 3 is counted for three steps; the group starts on the fourth and sends
            // its first monster in that same step.
            if (_birthTimeFrameCounter < _wc.monsters(_currentIndex).delay()) {
                ++_birthTimeFrameCounter;
            } else {
                _birthTimeFrameCounter = 0;
                startGroup(_currentIndex);
                // Groups of delay 0 start together with the one before them.
                while (_currentIndex + 1 < groups && _wc.monsters(_currentIndex + 1).delay() == 0) {
                    ++_currentIndex;
                    startGroup(_currentIndex);
                }
                ++_currentIndex;
            }
        } else {
            // Reached one step after the last group has ended, or on the first step for a wave
            // without groups. Monsters still alive do not hold it back.
            isFinish = true;
            isRunning = false;
        }
    }
    // From the last started group.
    for (std::size_t i = _activeWaveMonsters.size(); i-- > 0;) {
        ActiveGroup& active = _activeWaveMonsters[i];
        // The first monster goes at once, the others every interval steps: a count of 3 with
        // interval 2 sends on steps 1, 3 and 5. An interval of 1 or less sends on every step.
        if (active.sent == 0 || ++active.frameCounter >= _wc.monsters(active.group).interval()) {
            active.frameCounter = 0;
            // Counted before the attempt, so a monster that cannot be made still uses up its turn
            // and the group can end.
            ++active.sent;
            GenerateMonster(active.group);
        }
    }
    // In one pass, since groups end in any order. A group sends at least one monster, even with
    // a count of 0 or less.
    std::erase_if(_activeWaveMonsters, [this](const ActiveGroup& active) {
        return active.sent >= _wc.monsters(active.group).monsternum();
    });
}

void Wave::GenerateMonster(int group) {
    const auto level = _currentLevel.lock();
    if (!level || !level->alive() || !_pb || group < 0 || group >= _wc.monsters_size()) {
        return;
    }
    const WaveMonster& g = _wc.monsters(group);
    // Checked up front so the log names the missing id.
    if (_pb->getMonsters().find(g.monsterid()) == nullptr) {
        spdlog::error("Wave: monster {} has no row in the monster table; none sent", g.monsterid());
        return;
    }
    const ConfigProtobuf::WaypointGraph& graph = level->map().graph();
    const int root = getRootIndex(group, graph.roots_size());
    if (root < 0) {
        spdlog::error("Wave: the level's graph has no root; monster {} not sent", g.monsterid());
        return;
    }
    const ConfigProtobuf::Point& p = graph.roots(root).point();
    const auto e = battle::MonsterSpawn::make(level, g.monsterid(), root, g.y(), {p.x(), 0, p.y()}, "Wave");
    if (!e) {
        return;
    }
    // Only ever set to true, so a group not marked as boss leaves what make gave.
    if (g.isboss()) {
        e->isBoss = true;
    }
    // Registered before the event, so listeners find the monster already in the level.
    level->AddEnemy(e);
    library::EventCenter::dispatchEvent(data::GameLogicEventConst::monster_create, g.monsterid());
}

// Gives the index of the root where the group enters, or -1 when the group or the roots are
// missing. The group's x is the index itself; a negative x asks for a random root, drawn at the
// first monster and shared by the whole group. With 3 roots, x 1 gives 1 and x 5 falls back to 0.
int Wave::getRootIndex(int group, int rootCount) {
    if (group < 0 || group >= _wc.monsters_size()) {
        spdlog::error("Wave::getRootIndex: the wave has no group {}", group);
        return -1;
    }
    if (rootCount <= 0) {
        return -1;
    }
    int root = _wc.monsters(group).x();
    if (root < 0) {
        // A reference, so the draw below is stored for the group's later monsters; -1 means not
        // drawn yet.
        int& drawn = drawnRoots[static_cast<std::size_t>(group)];
        if (drawn < 0) {
            const auto level = _currentLevel.lock();
            battle::BattleContext& battle = level ? level->battle() : battle::BattleContext::detached();
            drawn = battle.random().range(0, rootCount);
        }
        root = drawn;
    }
    return root < rootCount ? root : 0;
}

} // namespace flow
