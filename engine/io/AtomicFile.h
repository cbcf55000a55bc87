#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Writes a file the player would miss: to a temporary file in the same folder, flushed and
// synced, then renamed over the old one, so a crash leaves either the old or the new file.
// Returns false (logged, old file untouched) on any failure.
bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
bool writeFileAtomically(const std::filesystem::path& path, std::string_view text);

// The whole file, or nothing (logged unless it simply does not exist).
std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& path);

// Moves a file that failed to parse aside as NAME.bad (replacing an older .bad), logged.
void moveAside(const std::filesystem::path& path, std::string_view why);

} // namespace engine
