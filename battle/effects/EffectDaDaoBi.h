#pragma once

#include "battle/effects/BaseEffect.h"

#include <memory>
#include <string>

namespace engine {
class Animator;
class GameObject;
class MeshRenderer;
class Texture2D;
struct Material;
} // namespace engine

namespace battle {

// The brush item's effect: a brush writes one of three characters over the field stroke by
// stroke (60, 60 or 90 steps), calls the item back when the character is complete, and the
// character stays 30 steps more. The character's material shows "fontTexture" up to the stroke
// its "frame" says.
class EffectDaDaoBi final : public BaseEffect {
public:
    static constexpr int kStayFrames = 30;

    void Play() override;
    void OnFrameUpdate() override;

    std::weak_ptr<engine::Animator> penAni;
    std::weak_ptr<engine::MeshRenderer> penMR;
    // Each a strip of as many square cells as its character has strokes, cell i showing the
    // first i + 1 strokes.
    std::shared_ptr<engine::Texture2D> mie;
    std::shared_ptr<engine::Texture2D> ding;
    std::shared_ptr<engine::Texture2D> jing;
    // 0 "mie", 1 "ding", any other "jing".
    int playType = 0;
    float bihua = 1;
    std::shared_ptr<engine::Material> penMaterial;
    // 0 writing, 1 standing.
    int step = 0;

    // Template data: the paths of the brush and of the character below the effect's object.
    std::string penPath;
    std::string characterPath;

protected:
    void awake() override;

private:
    // The character's picture for the material's "fontTexture" and "frame".
    void showStrokes();
    void showPen(bool shown);
};

} // namespace battle
