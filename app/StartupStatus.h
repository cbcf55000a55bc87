#pragma once

#include <string>

namespace app {

// What start-up is doing or waiting for, in words: the start-up card shows it, and a run whose
// frames end before the game has started prints it, so a player or a script sees why.
struct StartupStatus {
    std::string headline;
    // The reason of a failure, or what is awaited and when the next try comes; may be empty.
    std::string detail;
    bool failed = false;
};

StartupStatus startupStatus();

} // namespace app
