/*
 * Reads and writes zip bundles through libzip. open() lists the entry names once, leaving out
 * folders and names that isSafeRelativePath() refuses, and read() serves only names on that list,
 * so a refused entry stays out of reach although the zip holds it. write() checks every name,
 * builds the whole archive in a memory buffer, reads that back and passes the bytes to
 * writeFileAtomically(), so a failure while building never touches the target file.
 */
#include "engine/assets/BundleArchive.h"

#include "engine/io/AtomicFile.h"
#include "engine/io/SafePath.h"

#include <spdlog/spdlog.h>
#include <zip.h>

#include <algorithm>
#include <system_error>

namespace engine {
namespace {

// PCM sound is read again whenever a sound effect plays after its last player let go, and
// inflating it cost more than the rest of a battle's step: stored, a read is a copy.
bool storedAsIs(std::string_view name) {
    return name.ends_with(".wav");
}

} // namespace

// Owns the open archive. Discarding closes it without writing, which suits an archive opened
// read-only.
struct BundleArchive::Handle {
    zip_t* archive = nullptr;
    ~Handle() {
        if (archive != nullptr) {
            zip_discard(archive);
        }
    }
};

BundleArchive::BundleArchive(std::unique_ptr<Handle> handle, std::filesystem::path file,
                             std::vector<std::string> names)
    : zip(std::move(handle)), file(std::move(file)), names(std::move(names)) {}

// Defined here because unique_ptr needs the full Handle type to delete it, and the header only
// declares that type.
BundleArchive::~BundleArchive() = default;

std::unique_ptr<BundleArchive> BundleArchive::open(const std::filesystem::path& path) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (archive == nullptr) {
        // zip_open() reports a bare code; it takes a zip_error_t to turn that into text, and the
        // text must be used before the fini call.
        zip_error_t why;
        zip_error_init_with_code(&why, error);
        spdlog::error("bundle {} not opened: {}", path.string(), zip_error_strerror(&why));
        zip_error_fini(&why);
        return nullptr;
    }
    auto handle = std::make_unique<Handle>();
    handle->archive = archive;
    std::vector<std::string> names;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (name == nullptr) {
            continue;
        }
        const std::string entry(name);
        if (!entry.empty() && entry.back() == '/') {
            continue; // folder entries carry nothing
        }
        if (!isSafeRelativePath(entry)) {
            spdlog::error("bundle {}: entry '{}' refused (it must stay inside the bundle)", path.string(),
                          entry);
            continue;
        }
        names.push_back(entry);
    }
    return std::unique_ptr<BundleArchive>(new BundleArchive(std::move(handle), path, std::move(names)));
}

bool BundleArchive::contains(std::string_view name) const {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::optional<std::vector<std::uint8_t>> BundleArchive::read(std::string_view name) const {
    if (!contains(name)) {
        spdlog::error("bundle {}: no entry '{}'", file.string(), name);
        return std::nullopt;
    }
    // A string_view need not end in a null character, which libzip's C strings require.
    const std::string key(name);
    zip_stat_t stat;
    zip_stat_init(&stat);
    // libzip marks in valid which fields it filled in; without the size bit, stat.size means
    // nothing.
    if (zip_stat(zip->archive, key.c_str(), 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
        spdlog::error("bundle {}: entry '{}' unreadable", file.string(), name);
        return std::nullopt;
    }
    zip_file_t* entry = zip_fopen(zip->archive, key.c_str(), 0);
    if (entry == nullptr) {
        spdlog::error("bundle {}: entry '{}' unreadable: {}", file.string(), name,
                      zip_strerror(zip->archive));
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stat.size));
    const zip_int64_t got = zip_fread(entry, bytes.data(), bytes.size());
    zip_fclose(entry);
    // A short read counts as damage: 60 bytes of an entry of 100 give nothing rather than a part.
    if (got < 0 || static_cast<std::uint64_t>(got) != stat.size) {
        spdlog::error("bundle {}: entry '{}' is damaged", file.string(), name);
        return std::nullopt;
    }
    return bytes;
}

bool BundleArchive::write(const std::filesystem::path& path,
                          const std::map<std::string, std::vector<std::uint8_t>>& entries) {
    for (const auto& [name, bytes] : entries) {
        if (!isSafeRelativePath(name)) {
            spdlog::error("bundle {}: refused entry name '{}'", path.string(), name);
            return false;
        }
    }
    // Build the archive in memory, then write it the safe way.
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &error) : nullptr;
    if (archive == nullptr) {
        spdlog::error("bundle {} not written: {}", path.string(), zip_error_strerror(&error));
        if (buffer != nullptr) {
            zip_source_free(buffer);
        }
        zip_error_fini(&error);
        return false;
    }
    // Closing or discarding the archive drops its hold on the buffer. This extra reference keeps
    // the buffer alive for reading back, and each path below must free it once.
    zip_source_keep(buffer);
    bool ok = true;
    // The map hands out entries sorted by name, so their order in the archive does not depend on
    // how the caller filled it.
    for (const auto& [name, bytes] : entries) {
        // The final 0 means libzip neither copies nor frees the bytes. It reads them as late as
        // zip_close(), so entries must stay unchanged until then.
        zip_source_t* data = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index =
            data == nullptr ? -1
                            : zip_file_add(archive, name.c_str(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            // zip_file_add() takes over the source only when it succeeds; after a failure it is
            // still ours to free.
            if (data != nullptr) {
                zip_source_free(data);
            }
            ok = false;
            break;
        }
        // A fixed time stamp keeps the bytes, and so the version hash, the same for the same input.
        constexpr time_t kFixedTime = 1577836800; // 2020-01-01
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kFixedTime, 0);
        if (storedAsIs(name) &&
            zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0) != 0) {
            ok = false;
            break;
        }
    }
    // The entries are compressed and written to the buffer here. A failed zip_close() leaves the
    // archive open, so both kinds of failure need the discard, after the error text is read.
    if (!ok || zip_close(archive) != 0) {
        spdlog::error("bundle {} not written: {}", path.string(), zip_strerror(archive));
        zip_discard(archive);
        zip_source_free(buffer);
        zip_error_fini(&error);
        return false;
    }
    std::vector<std::uint8_t> out;
    zip_stat_t stat;
    if (zip_source_stat(buffer, &stat) == 0 && zip_source_open(buffer) == 0) {
        out.resize(static_cast<std::size_t>(stat.size));
        const zip_int64_t got = zip_source_read(buffer, out.data(), out.size());
        zip_source_close(buffer);
        ok = got >= 0 && static_cast<std::uint64_t>(got) == stat.size;
    } else {
        ok = false;
    }
    zip_source_free(buffer);
    zip_error_fini(&error);
    if (!ok) {
        spdlog::error("bundle {} not written: archive could not be read back", path.string());
        return false;
    }
    return writeFileAtomically(path, out);
}

} // namespace engine
