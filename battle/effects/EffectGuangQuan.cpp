/*
 * Writes the creator's colour into the material at each Play, searching for the renderer only
 * until one is found.
 */
#include "battle/effects/EffectGuangQuan.h"

#include "engine/render/MeshRenderer.h"

namespace battle {

void EffectGuangQuan::Play() {
    BaseEffect::Play();
    if (!mr) {
        mr = gameObject().getComponentInChildren<engine::MeshRenderer>(true);
    }
    if (mr) {
        mr->material()->color = color;
    }
}

} // namespace battle
