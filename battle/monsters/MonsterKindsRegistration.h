#pragma once

namespace battle {

// Registers the monster kinds by the names their templates give as "type".
void registerMonsterKinds();

} // namespace battle
