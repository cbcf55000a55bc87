#pragma once

namespace app {

// The objects the first scene holds: the start-up object, the screens' canvas and the main camera
// looking straight down on the ground plane.
void buildFirstScene();

} // namespace app
