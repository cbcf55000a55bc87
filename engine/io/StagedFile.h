#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace engine {

// A file on its way to replacing another: written beside its target as TARGET.XXXXXX.tmp, synced, and
// renamed over the target only by commit, so the target is at every moment either the old file
// or the whole new one. A staged file that is dropped uncommitted is removed. Writes may come from
// a worker thread; nothing here logs, the caller reports error().
class StagedFile final {
public:
    // Null, with `why`, when the folder or the temporary file cannot be made.
    static std::unique_ptr<StagedFile> open(const std::filesystem::path& target, std::string& why);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // False when the disk refuses the bytes; the file is then unusable.
    bool write(std::span<const std::uint8_t> bytes);
    // Syncs the bytes and closes the file; it can then be read at stagedPath() but not written.
    bool finish();
    // Finishes if needed, renames over the target and syncs the folder. False when any step
    // fails; the target is then untouched and the temporary file gone.
    bool commit();

    const std::filesystem::path& target() const { return targetPath; }
    const std::filesystem::path& stagedPath() const { return tempPath; }
    const std::string& error() const { return failure; }

private:
    StagedFile(std::filesystem::path target, std::filesystem::path temp, int fd);
    bool fail(const std::string& why);

    std::filesystem::path targetPath;
    std::filesystem::path tempPath;
    int fd;
    bool committed = false;
    std::string failure;
};

} // namespace engine
