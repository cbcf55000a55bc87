#pragma once

#include <filesystem>

namespace engine {

// Sets up the default spdlog logger: the console and, when a data folder is given, a rotating
// file "logs/tallowfen.log" inside it. Messages are UTF-8 (many log lines are Chinese).
// Safe to call again; the newest call wins.
void initLogging(const std::filesystem::path& dataDir, bool verbose);

} // namespace engine
