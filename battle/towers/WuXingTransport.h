#pragma once

#include "battle/units/UnitRef.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace SaveDataProtobuf {
class WuXingSD;
}

namespace flow {
class Level;
}

namespace battle {

class IEffect;
class Tower;

// The element combinations of the towers on the field: which are unlocked (saved with the
// progress), which towers hold a bonus now, and the lines and rings that show them.
class WuXingTransport {
public:
    static constexpr int kElements = 5;
    static constexpr int kLevels = 3;

    std::array<int, kElements> SameAttributeLock{0, 0, 0, 0, 0};
    std::array<int, kElements> SameAttributeUnlockDiamond{10, 10, 10, 10, 10};
    std::array<int, kElements> AToBAttributeLock{0, 0, 0, 0, 0};
    std::array<int, kElements> AToBUnlockDiamond{10, 10, 10, 10, 10};
    std::array<int, kLevels> WuXingLevelLock{0, 0, 0};
    std::array<int, kLevels> WuXingLevelUnlockDiamond{10, 20, 30};
    std::vector<UnitRef<Tower>> sameT;
    std::vector<UnitRef<Tower>> aToBT;
    std::vector<UnitRef<Tower>> wuxingT;
    std::string path = "assets/gamelogic/res/prefab/effect/towerEffect/line1.prefab";
    std::string path1 = "assets/gamelogic/res/prefab/effect/guangquan.prefab";
    std::vector<std::shared_ptr<IEffect>> es;
    // The element each element generates: metal water, wood fire, water wood, fire earth, earth metal.
    std::array<int, kElements> bArr{3, 4, 2, 5, 1};
    engine::Vector3 offsetY{0, 0.1f, 0};
    engine::Color c1{1, 0.24f, 0, 1};
    engine::Color c2{0.15f, 0.96f, 0, 1};
    engine::Color c3{0, 0.51f, 1, 1};

    // Ids outside 1..5 (levels outside 1..3) are logged and refused: unlocked never, priced 0.
    void unlockSameAttr(int WuXingId);
    bool getSameAttrUnlockState(int WuXingId) const;
    int getUnlockDiamondSameAttr(int WuXingId) const;
    void unlockAToB(int WuXingId);
    bool getAToBAttrUnlockState(int WuXingId) const;
    int getUnlockDiamondAToB(int WuXingId) const;
    void unlockWuXingLevel(int lv);
    bool getWuXingLevelUnlockState(int lv) const;
    int getUnlockDiamondWuXingLevel(int lv) const;

    bool checkSameAddition(const Tower& t) const;
    bool checkAToBAddition(const Tower& t) const;
    bool checkWuXingAddition(const Tower& t) const;

    void towerChange();
    // On the current level of the controller; without one only the old drawing goes.
    void play();
    void play(const std::shared_ptr<flow::Level>& level);
    void clear();
    void findSameTower();
    void findAToBTower();
    void findWuXingTower();
    void updateTowerWuXing();

    // A null record changes nothing. Entries beyond the lock lists are ignored with a log.
    void load(const SaveDataProtobuf::WuXingSD* sd);
    void save(SaveDataProtobuf::WuXingSD& sd) const;

private:
    void createEffect(const std::vector<engine::Vector3>& arr);
    void createEffectGuangQuan(engine::Color c, engine::Vector3 pos);

    // The level the drawing belongs to: its effect list may already have let the drawing go.
    std::weak_ptr<flow::Level> _level;
};

} // namespace battle
