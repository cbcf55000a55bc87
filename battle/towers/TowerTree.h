#pragma once

#include "battle/towers/TowerLine.h"

#include <array>
#include <memory>
#include <vector>

namespace battle {

class Tower;

// The towers of one tower level of one element, in filing order, each once.
class TowerTreeNode final {
public:
    TowerTreeNode(int towerLv, int wuxingId) : towerLv(towerLv), towerWuXingId(wuxingId) {}

    // Appends `t` unless the node holds it already.
    void addChild(const std::shared_ptr<Tower>& t);
    // Takes out `t`; a tower that is not here changes nothing. True when it was here.
    bool removeChild(const std::shared_ptr<Tower>& t);

    int towerLv;
    int towerWuXingId;
    std::vector<std::shared_ptr<Tower>> childs;
};

// The level's towers filed by element and tower level, so the five-element transport can find
// all level-2 wood towers at once; TowerLine says which node a tower belongs in. The tree only
// groups: the level owns the towers, files them when it registers them and takes them out when
// it removes them.
class TowerTree final {
public:
    TowerTree();

    // Files `t` by the id and element it carries now; a map's own towers, above their line's
    // buildable ids, count as level 3. A tower whose element lies outside 1 to 5 or whose id lies
    // below its element's line is logged and not filed.
    void addTower(const std::shared_ptr<Tower>& t);
    // Takes `t` out of whichever node holds it, so a tower whose id or element changed since it
    // was filed still leaves; one that was never filed changes nothing.
    void removeTower(const std::shared_ptr<Tower>& t);
    // The live list of the node, or an empty list (logged) for an element outside 1 to 5 or a
    // level outside 1 to 3.
    const std::vector<std::shared_ptr<Tower>>& getTowers(int wuxingId, int lv) const;
    // Forgets every tower; the nodes stay.
    void clear();

private:
    // data[e - 1][k] is the node of element e and tower level k + 1.
    std::array<std::vector<TowerTreeNode>, TowerLine::kElements> data;
};

} // namespace battle
