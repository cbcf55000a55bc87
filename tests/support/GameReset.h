#pragma once

namespace tests {

// Puts the game's static managers back as they were before the game started (the scene's
// objects already cleared), so the next test in the process starts a fresh game.
void resetGame();

} // namespace tests
