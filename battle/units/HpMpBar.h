#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class SpriteRenderer;
}

namespace battle {

// The health bar over monsters, soldiers and heroes, made from "bar.prefab" as a child of the
// unit. Its health part draws a fill whose width follows the property "hp" (the sprite of the
// fill is drawn from its left end, scaled along x); its mana part is scaled along x directly.
class HpMpBar final : public engine::Component {
public:
    static inline const std::string kPrefabPath = "assets/gamelogic/res/prefab/map/bar.prefab";

    // A bar named "hpbar" from its template as a child of `unit`, at the template's place over it; null
    // (logged) when the template cannot be made.
    static std::shared_ptr<HpMpBar> create(engine::Transform& unit);

    // Shows the health fraction `v` (0 to 1): the property "hp" becomes `v`; the fill is drawn
    // from it.
    void updateHp(float v);
    // Shows the mana fraction `v`: the x scale of the mana part, keeping y and z.
    void updateMp(float v);
    // The property "hp" the fill shows; empty before the first updateHp.
    std::optional<float> hpProperty() const;

    // Template data: the paths of the two parts below the bar's object.
    std::string hpPath;
    std::string mpPath;

protected:
    void awake() override;

private:
    // The per-renderer override of the fill; made on first use.
    struct MaterialPropertyBlock {
        float hp = 1;
        float fullWidth = 1; // the fill's x scale from the template, at "hp" 1
    };

    void apply();

    std::weak_ptr<engine::GameObject> hpT;
    std::weak_ptr<engine::GameObject> mpT;
    std::shared_ptr<engine::SpriteRenderer> _mr;
    std::optional<MaterialPropertyBlock> materialPropertyBlock;
};

} // namespace battle
