#pragma once

namespace app {

// The objects the first scene holds: the start-up object, the screens' canvas, the main camera
// looking straight down on the ground plane and the world map, made once the content is there.
void buildFirstScene();

} // namespace app
