#pragma once

namespace battle {

// Registers the shells, the bomb, the puppet shell, the flying sword and the meteor with the
// template registry, and the meteor as the active skill 10000's effect.
void registerShellEffects();

} // namespace battle
