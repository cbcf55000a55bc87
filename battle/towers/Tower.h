#pragma once

#include "battle/units/GameEntity.h"
#include "data/GameGlobalData.h"
#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector2.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace data {
class PBData;
}

namespace battle {

class ArmyFlag;

// The base of every tower on the field: a unit that never moves. It takes its attributes from
// the tower row of its id, picks the nearest monster inside its range ellipse, fires one shot per
// attack cycle whose arrival deals the damage, adds crit, double damage and the element relation
// to each roll, keeps a rally point for soldiers, and turns a tap into the upgrade menu and a
// long press into a range preview. Made by TowerTrade (the menus) and by the level's map build;
// the level ticks it once per logic step.
class Tower : public GameEntity, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static inline const std::string kShotPath = "assets/gamelogic/res/prefab/effect/guangjian.prefab";
    static inline const std::string kCritPath = "assets/gamelogic/res/prefab/effect/baoji.prefab";
    // A hit lands at step 2 of the cycle and the dodge is rolled at step 1.
    static constexpr int kAttackTime = data::GameGlobalData::kTowerAttackTime;
    static constexpr int kAttackDodgeTime = 1;
    // A press held this long (rendered seconds) only previews the range.
    static constexpr double kPressSeconds = 0.2;
    // The mark's life and its offset from the target's hit point towards +z.
    static constexpr int kMarkFrames = 30;
    static constexpr float kMarkOffset = 0.5f;

    // Set-up: the row, the attributes, the skills, the rally point, idle, and the "statusChange"
    // handler. A missing row or store is logged and the tower destroys itself.
    void Init() override;
    // Attacks a target found inside the attack ellipse.
    void idleHandler() override;
    // The nearest live, visible monster inside the search ellipse (flying ones only when
    // findFly); of equal distances the later in the level's list.
    std::shared_ptr<GameEntity> FindTarget() override;
    // One shot at the target, carrying 0 when the cycle was dodged; the roll is made anyway.
    void AttackTarget() override;
    // Base roll plus crit, double damage and the element relation, each on the same base.
    double GetAttack() override;
    // The template's attackSound; silent without one.
    void PlayAttackSound() override;

    void OnPointerDown(engine::PointerEventData& data) override;
    // A tap raises "showTowerUpgrader" with the tower and "showSelectEntityInfo" with its
    // record; the end of a long press only hides the range again.
    void OnPointerUp(engine::PointerEventData& data) override;
    // Told by the rally flag after rallyPoint changed.
    virtual void RallPointChange() {}
    // The unit's removal, and the rally flag goes with the tower.
    void DestroySelf() override;
    // Recomputes the attributes from the row (nothing before set-up); the buffs' recorded
    // changes apply on top of the new bases.
    virtual void updateAttr();
    // Makes the tower's skills; the base only empties the slot.
    virtual void updateSkill();
    // Deals a fresh roll to `ge` at once, 0 when `dodged`; nothing for an absent or dead unit.
    virtual void damageEnemy(const std::shared_ptr<GameEntity>& ge, bool dodged);
    // The visible shot that carries the damage: the homing shot of the template's attackEffect
    // (whose component is the shot's kind) from the attack start point. Kinds override it only
    // for a delivery of their own (a burst, two shots at once).
    virtual void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                                    const std::shared_ptr<GameEntity>& target);

    // The arrival callback for shots that carry no damage of their own: damageEnemy with the
    // dodged flag of the cycle that fires it, so a slow shot never reads a later cycle's flag.
    // Skipped once the tower is gone.
    std::function<void(const std::shared_ptr<GameEntity>&)> arrivalCallBack();

    // The rally point at the graph node nearest to the tower; unchanged without a level.
    void findToweRallyPoint();
    // The ground point (x, z) of the node of the level's graph nearest to `pos` (the earlier of
    // equals); `pos` itself when the graph has no nodes or there is no level.
    engine::Vector2 findPath(engine::Vector3 pos) const;
    static engine::Vector3 distance(const ConfigProtobuf::Point& point, engine::Vector3 pos);
    void ShowAttackRangeView(bool b);
    // The tower's row; null before set-up. For one call.
    const ConfigProtobuf::TowerConfig* getTowerConfig() const { return _tc ? &*_tc : nullptr; }
    void UpgradeSkillLevel(int skillId);
    void statusChangeFun(const std::string& eventName, std::any& data);
    // The five-element transport calls it on every tower after each recomputation.
    void updateWuXingCombination() { updateAttr(); }
    // The crit mark at the target's hit point; the amount is not shown.
    void createBaoJi(const std::shared_ptr<GameEntity>& target, double criteDamageNum);

    // Template data: the path of the range-view object below the tower.
    std::string fieldOfViewPath;
    // Template data: the sound of a shot, empty for none.
    std::string attackSound;
    // Template data: the shot's template.
    std::string attackEffect = kShotPath;

    std::weak_ptr<engine::GameObject> FieldOfViewTransform;
    // The rally flag the menus show for this tower, null when none; the scene owns it.
    std::weak_ptr<ArmyFlag> armyFlag;
    // Rally point inherited from the tower this one replaced; zero when none.
    engine::Vector3 presetRallyPoint;
    engine::Vector3 rallyPoint;
    int DamageType = 0;
    // Rendered seconds since start when the current press began.
    double downTime = 0;
    bool isDown = false;
    bool isPress = false;
    bool findFly = true;
    // The gold paid for this tower when it was built or upgraded to; a sale refunds no more.
    int paidGold = 0;

protected:
    // The anchors and the range view; with an id from the template, the element of its row.
    void awake() override;
    // The per-frame press check, on rendered time (also while the battle is paused).
    void update() override;
    void onDestroy() override;

    // The five-element bonuses: same element, A-to-B and five elements. No until the
    // transport exists.
    // Asked of the controller's element transport; no transport, no bonus.
    virtual bool checkSameAddition();
    virtual bool checkAToBAddition();
    virtual bool checkWuXingAddition();

    std::shared_ptr<GameEntity> selfUnit() {
        return std::static_pointer_cast<GameEntity>(shared_from_this());
    }

    std::shared_ptr<data::PBData> _pb;
    std::optional<ConfigProtobuf::TowerConfig> _tc;

private:
    void removeArmyFlag();

    bool listening = false;
};

} // namespace battle
