#pragma once

#include "engine/input/PointerEventData.h"
#include "engine/math/Vector3.h"

#include <memory>

namespace engine {
class Button;
}

namespace screens {
class BattleMainUI;
}

namespace tests {

// What the scripted player's finger does on the battle screen and the field.

// The battle screen the player taps, or null.
std::shared_ptr<screens::BattleMainUI> battleScreen();
// A press of a button a player can see and use; any other is not pressed.
void press(const std::shared_ptr<engine::Button>& button);
// A pointer on the window point where the main camera shows `world`, carrying `world` as the
// point it hit.
engine::PointerEventData pointerAt(engine::Vector3 world);
// Whether two places stand on one ground point.
bool sameGround(engine::Vector3 a, engine::Vector3 b);

} // namespace tests
