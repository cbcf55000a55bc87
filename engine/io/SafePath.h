#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// True for a relative path made of plain names separated by '/': no root, no drive, no "." or
// ".." segment, no backslash, no empty segment, no control character. Paths from content lists,
// manifests and bundles must pass this before they touch the file system.
bool isSafeRelativePath(std::string_view path);

// `root / relative` when `relative` is safe, else nothing (logged with `what` naming the source).
std::optional<std::filesystem::path> resolveInside(const std::filesystem::path& root,
                                                   std::string_view relative, std::string_view what);

} // namespace engine
