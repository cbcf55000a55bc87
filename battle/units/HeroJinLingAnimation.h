#pragma once

#include "battle/units/HeroAnimation.h"

namespace battle {

// The adapter of the metal hero; it plays as every hero does.
class HeroJinLingAnimation final : public HeroAnimation {};

} // namespace battle
