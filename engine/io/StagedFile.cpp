/*
 * Writes a replacement file under a temporary name and swaps it in at the end. open creates it,
 * write adds bytes, finish syncs and closes, and commit finishes if needed before renaming. The
 * state lives in `fd`, which is -1 once closed, and in `failure`, which blocks a later commit. The
 * destructor removes whatever was not committed.
 */
#include "engine/io/StagedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace engine {
namespace {

constexpr const char* kSuffix = ".tmp";

} // namespace

std::unique_ptr<StagedFile> StagedFile::open(const std::filesystem::path& target, std::string& why) {
    std::error_code ec;
    if (target.has_parent_path()) {
        // `ec` is not read: a folder that is still missing makes mkostemps fail, and that error
        // becomes `why`.
        std::filesystem::create_directories(target.parent_path(), ec);
    }
    // A fresh name each time, made exclusively: two staged files of one target never share a
    // file, and no link planted under the name is followed.
    std::string name = target.string() + ".XXXXXX" + kSuffix;
    // Replaces the six X's inside `name` itself; the second argument is the length of the suffix
    // after them, 4 here.
    const int fd = ::mkostemps(name.data(), static_cast<int>(std::strlen(kSuffix)), O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return nullptr;
    }
    ::fchmod(fd, 0644);
    return std::unique_ptr<StagedFile>(new StagedFile(target, name, fd));
}

StagedFile::StagedFile(std::filesystem::path target, std::filesystem::path temp, int fd)
    : targetPath(std::move(target)), tempPath(std::move(temp)), fd(fd) {}

StagedFile::~StagedFile() {
    if (fd >= 0) {
        ::close(fd);
    }
    if (!committed) {
        std::error_code ec;
        std::filesystem::remove(tempPath, ec);
    }
}

bool StagedFile::fail(const std::string& why) {
    // The first reason is kept, so a write tried after a failure cannot hide it behind "the file
    // is closed".
    if (failure.empty()) {
        failure = why;
    }
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
    return false;
}

bool StagedFile::write(std::span<const std::uint8_t> bytes) {
    if (fd < 0) {
        return fail("the file is closed");
    }
    const std::uint8_t* data = bytes.data();
    std::size_t size = bytes.size();
    while (size > 0) {
        // May take fewer bytes than asked: if 4 of 10 are accepted, the loop goes round again for
        // the other 6.
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return fail(std::strerror(errno));
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool StagedFile::finish() {
    if (fd < 0) {
        // Already closed: true after an earlier finish, false after a failure.
        return failure.empty();
    }
    if (::fsync(fd) != 0) {
        return fail(std::strerror(errno));
    }
    const int closing = fd;
    // Cleared before the close, so neither fail nor the destructor closes the same descriptor
    // again.
    fd = -1;
    if (::close(closing) != 0) {
        return fail(std::strerror(errno));
    }
    return true;
}

bool StagedFile::commit() {
    if (!failure.empty() || !finish()) {
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(tempPath, targetPath, ec);
    if (ec) {
        return fail("cannot replace it: " + ec.message());
    }
    committed = true;
    // Sync the folder too, so the rename itself survives a power cut.
    const std::string folder =
        targetPath.has_parent_path() ? targetPath.parent_path().string() : std::string(".");
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

} // namespace engine
