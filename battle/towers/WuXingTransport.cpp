/*
 * Finds groups of towers that strengthen one another, draws them and remembers who benefits. A
 * call to play rebuilds everything: it releases the old effects, runs three searches over the
 * level's tower tree, each gated by its own list of locks, and then has the living towers update
 * themselves. The searches fill sameT, aToBT and wuxingT, which the addition checks read, so those
 * answers date from the last play. Lines and rings share the list es, which clear empties.
 */
#include "battle/towers/WuXingTransport.h"

#include "battle/BattleContext.h"
#include "battle/effects/EffectGuangQuan.h"
#include "battle/effects/EffectLauncher.h"
#include "battle/effects/EffectManager.h"
#include "battle/effects/EffectWuXingLine.h"
#include "battle/towers/Tower.h"
#include "battle/towers/TowerTree.h"
#include "data/Protobuf/SaveDataProtobuf.pb.h"
#include "flow/GameControl.h"
#include "flow/Level.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstddef>

namespace battle {

namespace {

// The entry of `id` (1-based) in `list`, or null (logged) outside it.
template <class List>
auto* entry(List& list, int id, const char* what) {
    // Ids count from 1: in a list of five, id 5 reads index 4, while 0 and 6 are logged and give
    // null.
    if (id < 1 || id > static_cast<int>(list.size())) {
        spdlog::error("WuXingTransport::{}({}): out of 1..{}; refused", what, id, list.size());
        // The cast gives null the same pointer type as the other return, const for a const list,
        // because a deduced return type must agree in both.
        return static_cast<decltype(&list[0])>(nullptr);
    }
    return &list[static_cast<std::size_t>(id - 1)];
}

bool holds(const std::vector<UnitRef<Tower>>& list, const Tower& t) {
    // Compares identity, not id, so two towers built from the same row stay distinct.
    return std::any_of(list.begin(), list.end(),
                       [&t](const UnitRef<Tower>& r) { return r.get().get() == &t; });
}

template <std::size_t N>
void loadList(std::array<int, N>& locks,
              const google::protobuf::RepeatedField<google::protobuf::int32>& saved, const char* name) {
    // A shorter saved list leaves the remaining locks as they were: three entries for five locks
    // overwrite the first three. Seven entries fill all five and log a warning.
    const std::size_t n = std::min(N, static_cast<std::size_t>(saved.size()));
    for (std::size_t i = 0; i < n; ++i) {
        locks[i] = saved[static_cast<int>(i)];
    }
    if (static_cast<std::size_t>(saved.size()) > N) {
        spdlog::warn("WuXingTransport::load: {} has {} entries; entries beyond {} ignored", name,
                     saved.size(), N);
    }
}

template <std::size_t N>
void saveList(const std::array<int, N>& locks,
              google::protobuf::RepeatedField<google::protobuf::int32>& saved) {
    // Adding appends, so without this a message that already held locks would grow with each save.
    saved.Clear();
    for (const int lock : locks) {
        saved.Add(lock);
    }
}

} // namespace

void WuXingTransport::unlockSameAttr(int WuXingId) {
    // Flips the lock and nothing more; the towers on the field combine under it from the next
    // play.
    if (auto* e = entry(SameAttributeLock, WuXingId, "unlockSameAttr")) {
        *e = 1;
    }
}

bool WuXingTransport::getSameAttrUnlockState(int WuXingId) const {
    const auto* e = entry(SameAttributeLock, WuXingId, "getSameAttrUnlockState");
    // An id out of range counts as locked.
    return e != nullptr && *e == 1;
}

int WuXingTransport::getUnlockDiamondSameAttr(int WuXingId) const {
    const auto* e = entry(SameAttributeUnlockDiamond, WuXingId, "getUnlockDiamondSameAttr");
    // A result of 0 also stands for an id out of range.
    return e != nullptr ? *e : 0;
}

void WuXingTransport::unlockAToB(int WuXingId) {
    if (auto* e = entry(AToBAttributeLock, WuXingId, "unlockAToB")) {
        *e = 1;
    }
}

bool WuXingTransport::getAToBAttrUnlockState(int WuXingId) const {
    const auto* e = entry(AToBAttributeLock, WuXingId, "getAToBAttrUnlockState");
    return e != nullptr && *e == 1;
}

int WuXingTransport::getUnlockDiamondAToB(int WuXingId) const {
    const auto* e = entry(AToBUnlockDiamond, WuXingId, "getUnlockDiamondAToB");
    return e != nullptr ? *e : 0;
}

void WuXingTransport::unlockWuXingLevel(int lv) {
    // This list is indexed by tower level, not by element like the two before it.
    if (auto* e = entry(WuXingLevelLock, lv, "unlockWuXingLevel")) {
        *e = 1;
    }
}

bool WuXingTransport::getWuXingLevelUnlockState(int lv) const {
    const auto* e = entry(WuXingLevelLock, lv, "getWuXingLevelUnlockState");
    return e != nullptr && *e == 1;
}

int WuXingTransport::getUnlockDiamondWuXingLevel(int lv) const {
    const auto* e = entry(WuXingLevelUnlockDiamond, lv, "getUnlockDiamondWuXingLevel");
    return e != nullptr ? *e : 0;
}

bool WuXingTransport::checkSameAddition(const Tower& t) const {
    return holds(sameT, t);
}

bool WuXingTransport::checkAToBAddition(const Tower& t) const {
    return holds(aToBT, t);
}

bool WuXingTransport::checkWuXingAddition(const Tower& t) const {
    return holds(wuxingT, t);
}

void WuXingTransport::towerChange() {
    play();
}

void WuXingTransport::play() {
    play(flow::GameControl::currentLevel);
}

void WuXingTransport::play(const std::shared_ptr<flow::Level>& level) {
    // Must run before _level is replaced, because the effects in es are released through the level
    // they were launched in.
    clear();
    if (!level || !level->alive()) {
        spdlog::error("WuXingTransport::play without a level: nothing combined");
        // Emptied so that the addition checks answer false instead of reporting groups from an
        // earlier level.
        sameT.clear();
        aToBT.clear();
        wuxingT.clear();
        return;
    }
    _level = level;
    findSameTower();
    findAToBTower();
    findWuXingTower();
    // Comes last, when all three lists are complete, so a tower that asks about its additions gets
    // the new answer.
    updateTowerWuXing();
}

void WuXingTransport::clear() {
    const auto level = _level.lock();
    for (const auto& e : es) {
        // A level that ended let its effects go already; releasing them again would pool twice.
        if (level && level->battle().effects().contains(e)) {
            level->battle().effects().removeEffect(e);
        }
    }
    es.clear();
}

void WuXingTransport::findSameTower() {
    sameT.clear();
    const auto level = _level.lock();
    if (!level) {
        return;
    }
    const TowerTree& tree = level->tTree();
    for (int e = 1; e <= kElements; ++e) {
        if (SameAttributeLock[static_cast<std::size_t>(e - 1)] < 1) {
            continue;
        }
        const auto& l1 = tree.getTowers(e, 1);
        const auto& l2 = tree.getTowers(e, 2);
        const auto& l3 = tree.getTowers(e, 3);
        // Groups pair the towers by filing order, and the shortest list sets their number: with 3,
        // 2 and 1 towers on levels 1 to 3 there is one group, made of the first of each.
        const std::size_t n = std::min({l1.size(), l2.size(), l3.size()});
        for (std::size_t i = 0; i < n; ++i) {
            createEffect({l1[i]->transform().position() + offsetY, l2[i]->transform().position() + offsetY,
                          l3[i]->transform().position() + offsetY});
            createEffectGuangQuan(c1, l3[i]->transform().position());
            // Of the three towers, the level 3 one alone gets the ring and the addition; the other
            // two just complete the group.
            sameT.emplace_back(l3[i]);
        }
    }
}

void WuXingTransport::findAToBTower() {
    aToBT.clear();
    const auto level = _level.lock();
    if (!level) {
        return;
    }
    const TowerTree& tree = level->tTree();
    for (int a = 1; a <= kElements; ++a) {
        if (AToBAttributeLock[static_cast<std::size_t>(a - 1)] < 1) {
            continue;
        }
        // The partner element comes from bArr, and both towers must have the same level. Two
        // towers of a and three of b on one level make two pairs, leaving the third b without an
        // addition.
        const int b = bArr[static_cast<std::size_t>(a - 1)];
        for (int l = 1; l <= kLevels; ++l) {
            const auto& as = tree.getTowers(a, l);
            const auto& bs = tree.getTowers(b, l);
            const std::size_t n = std::min(as.size(), bs.size());
            for (std::size_t i = 0; i < n; ++i) {
                createEffect(
                    {as[i]->transform().position() + offsetY, bs[i]->transform().position() + offsetY});
                // The rings of the three kinds are shifted along z by 0, 0.15 and 0.3, so a tower
                // in several groups does not get them on the same spot.
                createEffectGuangQuan(c2, bs[i]->transform().position() + engine::Vector3(0, 0, 0.15f));
                // The addition goes to the b side; the a tower gets one only if it is also the b
                // of another pair.
                aToBT.emplace_back(bs[i]);
            }
        }
    }
}

void WuXingTransport::findWuXingTower() {
    wuxingT.clear();
    const auto level = _level.lock();
    if (!level) {
        return;
    }
    const TowerTree& tree = level->tTree();
    for (int l = 1; l <= kLevels; ++l) {
        if (WuXingLevelLock[static_cast<std::size_t>(l - 1)] < 1) {
            continue;
        }
        // Pointers into the tree's own lists, which spares copying them; they hold because nothing
        // in this loop files or removes towers.
        std::array<const std::vector<std::shared_ptr<Tower>>*, kElements> t{};
        // Starts at the largest value so the first list always sets the minimum. One element
        // without a tower on this level brings it to 0, and no circle forms.
        std::size_t n = SIZE_MAX;
        for (int e = 1; e <= kElements; ++e) {
            t[static_cast<std::size_t>(e - 1)] = &tree.getTowers(e, l);
            n = std::min(n, t[static_cast<std::size_t>(e - 1)]->size());
        }
        for (std::size_t i = 0; i < n; ++i) {
            // Gives the position of the i-th tower of element e, turning the 1-based element into
            // an index.
            const auto at = [&](int e) {
                return (*t[static_cast<std::size_t>(e - 1)])[i]->transform().position();
            };
            // Round the generating circle: metal, wood, earth, water, fire and back to metal.
            createEffect({at(1) + offsetY, at(2) + offsetY, at(5) + offsetY, at(3) + offsetY, at(4) + offsetY,
                          at(1) + offsetY});
            for (int e = 1; e <= kElements; ++e) {
                createEffectGuangQuan(c3, at(e) + engine::Vector3(0, 0, 0.3f));
            }
            // Here all five towers gain the addition, unlike the two searches above, which record
            // one tower per group.
            for (int e = 1; e <= kElements; ++e) {
                wuxingT.emplace_back((*t[static_cast<std::size_t>(e - 1)])[i]);
            }
        }
    }
}

void WuXingTransport::updateTowerWuXing() {
    const auto level = _level.lock();
    if (!level) {
        return;
    }
    // Goes over the level's towers rather than the three lists, because a tower that has just
    // dropped out of a group must update too.
    for (const auto& tower : level->units().towers()) {
        if (tower && tower->alive()) {
            tower->updateWuXingCombination();
        }
    }
}

void WuXingTransport::load(const SaveDataProtobuf::WuXingSD* sd) {
    // Without saved data the locks keep their current values. Loading does not search again, so
    // new locks show from the next play.
    if (sd == nullptr) {
        return;
    }
    loadList(SameAttributeLock, sd->same(), "same");
    loadList(AToBAttributeLock, sd->atob(), "atob");
    loadList(WuXingLevelLock, sd->wuxing(), "wuxing");
}

void WuXingTransport::save(SaveDataProtobuf::WuXingSD& sd) const {
    saveList(SameAttributeLock, *sd.mutable_same());
    saveList(AToBAttributeLock, *sd.mutable_atob());
    saveList(WuXingLevelLock, *sd.mutable_wuxing());
}

void WuXingTransport::createEffect(const std::vector<engine::Vector3>& arr) {
    const auto level = _level.lock();
    // The emptiness test protects arr.front() below, which is undefined on an empty vector.
    if (!level || arr.empty()) {
        return;
    }
    const auto line = EffectLauncher::take<EffectWuXingLine>(path, arr.front());
    // A missing effect costs the picture alone: the searches record their towers whether or not a
    // line or ring was made.
    if (!line) {
        return;
    }
    // The points are set before the launch, so the effect starts with its full course.
    line->posArr = arr;
    line->speed = 0;
    line->path = path;
    EffectLauncher::launch(line, level->battle());
    // Kept so that clear can release it before the next search draws anew.
    es.push_back(line);
}

void WuXingTransport::createEffectGuangQuan(engine::Color c, engine::Vector3 pos) {
    const auto level = _level.lock();
    if (!level) {
        return;
    }
    const auto ring = EffectLauncher::take<EffectGuangQuan>(path1, pos);
    if (!ring) {
        return;
    }
    // Set before the launch; the colour tells the three kinds of group apart.
    ring->color = c;
    ring->path = path1;
    EffectLauncher::launch(ring, level->battle());
    es.push_back(ring);
}

} // namespace battle
