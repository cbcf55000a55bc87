/*
 * Checks relative paths by their text alone and joins accepted ones to a root folder.
 * resolveInside runs the check first, so a refused path is never joined.
 */
#include "engine/io/SafePath.h"

#include <spdlog/spdlog.h>

namespace engine {

bool isSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/') {
        return false;
    }
    std::size_t start = 0;
    // `<=` lets a trailing slash yield one last empty segment: for "a/" start becomes 2, equal to
    // the size, and the path is refused.
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string_view segment =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (segment.empty() || segment == "." || segment == "..") {
            return false;
        }
        for (const char c : segment) {
            // Unsigned, so bytes from 0x80 up, as in UTF-8 names, do not count as control
            // characters where char is signed.
            const auto u = static_cast<unsigned char>(c);
            if (u < 0x20 || c == '\\' || c == ':' || u == 0x7f) {
                return false;
            }
        }
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    return true;
}

std::optional<std::filesystem::path> resolveInside(const std::filesystem::path& root,
                                                   std::string_view relative, std::string_view what) {
    if (!isSafeRelativePath(relative)) {
        spdlog::error("{}: refused path '{}' (it must stay inside its folder)", what, relative);
        return std::nullopt;
    }
    return root / std::filesystem::path(std::string(relative));
}

} // namespace engine
