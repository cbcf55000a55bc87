#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"

#include <memory>
#include <vector>

namespace flow {
class Level;
}

namespace battle {

class Tower;

// The tower purchases and sales the battle's menus offer: building on the selected site,
// upgrading a tower into the next one of its line, and selling a tower back for part of its
// price. Every check comes before the gold moves, so a refused or failed purchase costs nothing,
// and a sale never pays more than the tower cost, so building and selling never makes gold.
class TowerTrade final {
public:
    TowerTrade() = delete;

    // A sale pays back this share of the row's price (single precision, rounded up).
    static constexpr float kRefundShare = 0.6f;

    // An offer is locked when the map's highest tower level is below the row's, or the map
    // forbids the row's id.
    static bool locked(const ConfigProtobuf::TowerConfig& row, int limitTowerLv,
                       const std::vector<int>& limitTowerIDs);
    // The price shown and charged, for builds and upgrades alike: the row's CostGold less the
    // build-cost boost, rounded down.
    static int price(const ConfigProtobuf::TowerConfig& row);
    // Buys the tower of `row` in `level`: on the level's selected holder when `replaced` is null
    // (the holder is disposed of), else in the place of `replaced`, which hands over its rally
    // point and dies. The tower joins the level and the menus are told to hide; after an upgrade
    // the unit panel is told to show the new tower. Null, with the gold untouched, when there is
    // no selected holder or tower to replace, when the gold is short (toast "map_lable1") or when
    // the tower's template cannot be made.
    static std::shared_ptr<Tower> buy(const std::shared_ptr<flow::Level>& level,
                                      const ConfigProtobuf::TowerConfig& row,
                                      const std::shared_ptr<Tower>& replaced = nullptr);
    // What selling `tower` pays: the refund share of its row's price, never more than was paid
    // for it; 0 before its set-up.
    static int refund(const Tower& tower);
    // Pays the refund (never doubled by the double-gold boost), puts an empty holder where the
    // tower stood and kills the tower, then tells the menus and the unit panel to hide. False,
    // changing nothing, for a tower that is gone or dead or outside a running level, or when the
    // holder cannot be made.
    static bool sell(const std::shared_ptr<Tower>& tower);
};

} // namespace battle
