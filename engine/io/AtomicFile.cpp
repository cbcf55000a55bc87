/*
 * Saves and loads whole files and reports failures to the log. Writing goes through a StagedFile,
 * which logs nothing itself, so its error text becomes a log line here. Reading gives back the
 * bytes or nothing, and moveAside renames a file out of the way.
 */
#include "engine/io/AtomicFile.h"

#include "engine/io/StagedFile.h"

#include <spdlog/spdlog.h>

#include <fstream>
#include <system_error>

namespace engine {

bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::string why;
    const auto staged = StagedFile::open(path, why);
    if (!staged) {
        spdlog::error("cannot write {}: {}", path.string(), why);
        return false;
    }
    // When either step fails, the early return destroys `staged`, which removes the temporary
    // file.
    if (!staged->write(bytes) || !staged->commit()) {
        spdlog::error("cannot write {}: {}", path.string(), staged->error());
        return false;
    }
    return true;
}

bool writeFileAtomically(const std::filesystem::path& path, std::string_view text) {
    return writeFileAtomically(path,
                               std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::error_code ec;
        // With an error_code a failed check does not throw; it counts as not existing, so nothing
        // is logged.
        if (std::filesystem::exists(path, ec)) {
            spdlog::error("cannot read {}", path.string());
        }
        return std::nullopt;
    }
    // An empty file gives an empty vector, not nothing.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        spdlog::error("cannot read {}", path.string());
        return std::nullopt;
    }
    return bytes;
}

void moveAside(const std::filesystem::path& path, std::string_view why) {
    std::error_code ec;
    // The suffix goes after the full name: `a.json` becomes `a.json.bad`.
    const std::filesystem::path bad = path.string() + ".bad";
    std::filesystem::rename(path, bad, ec);
    if (ec) {
        spdlog::error("{} ({}); it could not be moved aside: {}", path.string(), why, ec.message());
        return;
    }
    spdlog::warn("{} ({}); kept as {}", path.string(), why, bad.string());
}

} // namespace engine
