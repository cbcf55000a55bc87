/*
 * Writes a character in two phases: while step is 0 a growing "frame" value uncovers the strokes
 * and the brush animation advances with it, then step 1 holds the finished character. Play takes
 * the state name, length and stroke count from playType. Each time, "frame" must be set before
 * showStrokes runs, because showStrokes reads it back from the material. Brush, renderer and
 * material may each be missing; the step count and the callback carry on without them.
 */
#include "battle/effects/EffectDaDaoBi.h"

#include "battle/units/TemplateAnchor.h"
#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace battle {
namespace {

constexpr float kStepSeconds = 1.0f / 30.0f;

// The animator state of a character, its writing time in steps and its number of strokes.
struct Character {
    const char* state;
    int frames;
    float strokes;
};

Character characterOf(int playType) {
    switch (playType) {
    case 0:
        return {"mie", 60, 6};
    case 1:
        return {"ding", 60, 10};
    default:
        return {"jing", 90, 17};
    }
}

} // namespace

void EffectDaDaoBi::awake() {
    BaseEffect::awake();
    if (const auto pen = findBelow(*this, penPath).lock()) {
        penAni = pen->getComponent<engine::Animator>();
    }
    if (const auto character = findBelow(*this, characterPath).lock()) {
        penMR = character->getComponent<engine::MeshRenderer>();
    }
}

void EffectDaDaoBi::Play() {
    const auto renderer = penMR.lock();
    penMaterial = renderer ? renderer->material() : nullptr;
    currentFrame = 0;
    isDispose = false;
    isRun = true;
    showPen(true);
    const Character c = characterOf(playType);
    totalFrame = c.frames;
    bihua = c.strokes;
    const auto& texture = playType == 0 ? mie : playType == 1 ? ding : jing;
    if (const auto pen = penAni.lock()) {
        pen->Play(c.state, 0, 0.0f);
    }
    if (penMaterial) {
        penMaterial->SetTexture("fontTexture", texture);
        penMaterial->SetFloat("frame", 1);
    }
    step = 0;
    showStrokes();
}

void EffectDaDaoBi::OnFrameUpdate() {
    BaseEffect::OnFrameUpdate();
    if (!isRun) {
        return;
    }
    ++currentFrame;
    if (step == 0) {
        const float t =
            std::clamp(static_cast<float>(currentFrame) / static_cast<float>(totalFrame), 0.0f, 1.0f);
        // Grows from 1 to bihua: for "mie", step 30 of 60 gives 0.5 * 5 + 1 = 3.5, which
        // showStrokes cuts to 3 strokes.
        if (penMaterial) {
            penMaterial->SetFloat("frame", t * (bihua - 1) + 1);
        }
        showStrokes();
        if (const auto pen = penAni.lock()) {
            pen->advance(kStepSeconds);
        }
        if (currentFrame >= totalFrame) {
            step = 1;
            // currentFrame is not reset, so the end moves out instead: a character written in 60
            // steps ends at step 90.
            totalFrame += kStayFrames;
            showPen(false);
            // No unit goes with the call; it only reports that the character is complete.
            if (attackCallBack) {
                attackCallBack(nullptr);
            }
        }
    } else if (currentFrame >= totalFrame) {
        isRun = false;
    }
}

void EffectDaDaoBi::showStrokes() {
    const auto renderer = penMR.lock();
    if (!renderer || !penMaterial) {
        return;
    }
    const int cells = std::max(1, static_cast<int>(std::lround(bihua)));
    const int drawn = static_cast<int>(std::floor(penMaterial->GetFloat("frame")));
    // Strokes count from 1 and cells from 0: 3 strokes of 6 show cell 2, at offset 2/6 and width
    // 1/6.
    const int cell = std::clamp(drawn - 1, 0, cells - 1);
    penMaterial->mainTexture = penMaterial->GetTexture("fontTexture");
    penMaterial->mainTextureScale = {1.0f / static_cast<float>(cells), 1.0f};
    penMaterial->mainTextureOffset = {static_cast<float>(cell) / static_cast<float>(cells), 0.0f};
}

void EffectDaDaoBi::showPen(bool shown) {
    if (const auto pen = penAni.lock()) {
        pen->gameObject().setActive(shown);
    }
}

} // namespace battle
