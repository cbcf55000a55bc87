#pragma once

#include "engine/math/Color.h"
#include "engine/platform/Display.h"
#include "engine/render/Sprite.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace bench {

// The frame size every drawing benchmark measures at.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// A headless display of kWidth x kHeight drawn by the software renderer; null (the benchmark
// skipped with the reason) when it cannot start.
std::unique_ptr<engine::Display> openDisplay(benchmark::State& state);
// The top-down main camera of the game, showing 19.2 x 10.8 world units at 100 pixels each.
void addTopDownCamera();
// A filled disc of `side` pixels, transparent around it.
std::shared_ptr<engine::Sprite> discSprite(int side, engine::Color32 colour, const std::string& name);

// The world of a busy battle as first measured: 2,000 sprites and 200 world labels, drawn
// without the UI or the scene's updates.
void worldFrame(benchmark::State& state);

} // namespace bench
