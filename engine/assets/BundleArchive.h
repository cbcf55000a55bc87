#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An asset bundle on disk: a zip archive whose entries are assets named by their resource
// path, so any stock zip tool can list and unpack one. Entry names that could escape a folder
// are refused when the bundle opens.
class BundleArchive final {
public:
    // Null (logged) when the file is missing or not a readable zip.
    static std::unique_ptr<BundleArchive> open(const std::filesystem::path& path);
    ~BundleArchive();
    BundleArchive(const BundleArchive&) = delete;
    BundleArchive& operator=(const BundleArchive&) = delete;

    const std::vector<std::string>& entries() const { return names; }
    bool contains(std::string_view name) const;
    // The bytes of one entry, or nothing (logged) when absent or unreadable.
    std::optional<std::vector<std::uint8_t>> read(std::string_view name) const;
    const std::filesystem::path& path() const { return file; }

    // Writes a bundle from (entry name, bytes) pairs; false (logged) on an unsafe name or I/O error.
    static bool write(const std::filesystem::path& path,
                      const std::map<std::string, std::vector<std::uint8_t>>& entries);

private:
    struct Handle;
    BundleArchive(std::unique_ptr<Handle> handle, std::filesystem::path file, std::vector<std::string> names);

    std::unique_ptr<Handle> zip;
    std::filesystem::path file;
    std::vector<std::string> names;
};

} // namespace engine
