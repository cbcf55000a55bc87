/*
 * Moves one codec's values between memory and disk. init fixes the path and decodes the main file
 * or else its backup; save takes a snapshot and hands it to write. snapshot needs both the codec
 * and the path, so saving is refused before init and again after clear. Every write first links
 * the current file as the backup and then replaces it.
 */
#include "data/StorageData.h"

#include "data/SaveDecodeError.h"
#include "engine/io/AtomicFile.h"

#include <spdlog/spdlog.h>

#include <system_error>

namespace data {

StorageData::StorageData(std::string name, std::string fileName, std::filesystem::path persistentDataPath)
    : _name(std::move(name)), _fileName(std::move(fileName)), folder(std::move(persistentDataPath) / "tmp") {}

void StorageData::init() {
    _path = folder / _fileName;
    spdlog::info("save file: {}", _path.string());
    makeFolder(folder);
    // The owner must assign BinEncoding before calling init, because nothing here loads the file
    // later.
    if (!BinEncoding) {
        spdlog::error("save file {} has no codec; nothing loaded", _path.string());
        return;
    }
    if (tryLoad(_path)) {
        return;
    }
    // Restored values live only in the codec until the next save. Once a bad main file is moved
    // aside, that save finds nothing to link in keepBackup and so leaves this good backup in
    // place.
    if (tryLoad(backupPath())) {
        spdlog::warn("progress restored from the backup {}", backupPath().string());
    }
}

void StorageData::clear() {
    _path.clear();
    BinEncoding.reset();
}

bool StorageData::save() {
    const auto taken = snapshot();
    return taken && write(*taken);
}

std::optional<StorageData::Snapshot> StorageData::snapshot() const {
    if (!BinEncoding || _path.empty()) {
        spdlog::error("save of {} refused: the holder is not initialised", _name);
        return std::nullopt;
    }
    auto bytes = BinEncoding->MarshalBinary();
    if (!bytes) {
        return std::nullopt;
    }
    return Snapshot{_path, std::move(*bytes)};
}

bool StorageData::write(const Snapshot& snapshot) {
    if (!makeFolder(snapshot.path.parent_path())) {
        return false;
    }
    // Must come before the write, while the path still names the old contents. Its failure is only
    // logged, so a save goes ahead without a fresh backup.
    keepBackup(snapshot.path);
    return engine::writeFileAtomically(snapshot.path, snapshot.bytes);
}

std::filesystem::path StorageData::backupOf(const std::filesystem::path& path) {
    // Appends to the whole name instead of replacing the extension: "a.dat" gives "a.dat.bak".
    return path.string() + ".bak";
}

bool StorageData::tryLoad(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        return false;
    }
    const auto bytes = engine::readFileBytes(file);
    if (!bytes) {
        return false;
    }
    try {
        BinEncoding->UnmarshalBinary(*bytes);
        return true;
    } catch (const SaveDecodeError& error) {
        engine::moveAside(file, error.what());
        return false;
    }
}

void StorageData::keepBackup(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        return;
    }
    // A fresh link renamed over the old backup: the backup is whole at every moment.
    const std::filesystem::path backup = backupOf(path);
    const std::filesystem::path link = backup.string() + ".tmp";
    // A link left by an interrupted save would make create_hard_link fail. An error from this
    // removal is overwritten by the next call, so a link that was not there does no harm.
    std::filesystem::remove(link, ec);
    std::filesystem::create_hard_link(path, link, ec);
    if (!ec) {
        std::filesystem::rename(link, backup, ec);
    }
    if (ec) {
        spdlog::warn("cannot keep a backup of {}: {}", path.string(), ec.message());
    }
}

bool StorageData::makeFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    // The return value is false for a folder that already exists, so only the error code tells a
    // failure.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        spdlog::error("cannot create the folder {}: {}", folder.string(), ec.message());
        return false;
    }
    return true;
}

} // namespace data
