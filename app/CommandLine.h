#pragma once

#include "engine/input/InputScriptStep.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    int frames = 0; // 0 runs until quit
    std::filesystem::path screenshot;
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;
    std::string lang;
    std::optional<std::uint32_t> seed;
    bool verbose = false;
    // Shows the settings screen's button into the map editor.
    bool mapEditor = false;
    // The steps of --input-script, read and checked before the game starts.
    std::optional<std::vector<engine::InputScriptStep>> inputScript;
};

// Parses the command line. Returns the options, or the exit code when the program should stop
// at once (0 after --help, 2 after a bad flag or input script, with the message already printed).
struct ParseResult {
    std::optional<Options> options;
    int exitCode = 0;
};
ParseResult parseCommandLine(int argc, char** argv);

} // namespace app
