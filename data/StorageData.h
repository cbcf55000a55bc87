#pragma once

#include "data/IBaseData.h"
#include "data/IEncoding.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace data {

// The holder of one save file in the folder "tmp" of the persistent data folder: loads it
// into its codec once at start-up and rewrites it at every save. Writes are atomic and keep
// the previous file as NAME.bak; a file that does not decode is kept aside as NAME.bad and the
// backup is tried next.
class StorageData final : public IBaseData {
public:
    StorageData(std::string name, std::string fileName, std::filesystem::path persistentDataPath);

    std::string getName() const override { return _name; }
    // Loads the file, else its backup, into BinEncoding; without either the codec keeps its
    // defaults.
    void init() override;
    // Leaves the file untouched.
    void clear() override;

    // The bytes of one save and the file they go to, taken on the main thread and written on
    // any thread.
    struct Snapshot {
        std::filesystem::path path;
        std::vector<std::uint8_t> bytes;
    };

    // Writes BinEncoding's values. False (logged, the old file kept) when there is nothing to
    // write or the file system refuses; the next save tries again.
    bool save();
    // BinEncoding's values now; nullopt (logged) when there is nothing to write.
    std::optional<Snapshot> snapshot() const;
    // Writes a snapshot atomically, keeping the previous file as the backup. Touches no holder,
    // so a worker thread may run it; snapshots of one file must be written one at a time.
    static bool write(const Snapshot& snapshot);

    // Empty until init.
    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path backupPath() const { return backupOf(_path); }
    static std::filesystem::path backupOf(const std::filesystem::path& path);

    std::shared_ptr<IEncoding> BinEncoding;

private:
    // True when `file` exists and decoded; a file that does not decode is moved aside.
    bool tryLoad(const std::filesystem::path& file);

    // Links the current file as the backup, so a bad write can never cost both.
    static void keepBackup(const std::filesystem::path& path);
    static bool makeFolder(const std::filesystem::path& folder);

    const std::string _name;
    const std::string _fileName;
    const std::filesystem::path folder;
    std::filesystem::path _path;
};

} // namespace data
