/*
 * Checks that a file write either replaces the target completely or leaves the old content in
 * place, returning false and logging the failure. Each test works in its own temporary folder and
 * reads results back from disk. The last test covers setting an unreadable file aside under
 * another name.
 */
#include "engine/io/AtomicFile.h"

#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace engine {
namespace {

// Maps a failed read to a marker text, so a missing file shows up as a mismatch and differs from
// an empty one.
std::string readText(const std::filesystem::path& p) {
    const auto bytes = readFileBytes(p);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<none>");
}

TEST(AtomicFileTest, ReplacesTheOldFileAndLeavesNoTemporary) {
    tests::TempDir dir;
    // The folder "tmp" is not made here, so the write has to create it.
    const auto file = dir.path() / "tmp" / "save.vrx";
    ASSERT_TRUE(writeFileAtomically(file, std::string_view("first")));
    ASSERT_TRUE(writeFileAtomically(file, std::string_view("second")));
    EXPECT_EQ(readText(file), "second");
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        EXPECT_EQ(entry.path(), file) << "left behind";
    }
}

TEST(AtomicFileTest, FailedWriteKeepsTheOldFileAndSaysSo) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root ignores folder permissions";
    }
    tests::TempDir dir;
    const auto file = dir.path() / "save.vrx";
    ASSERT_TRUE(writeFileAtomically(file, std::string_view("kept")));
    ::chmod(dir.path().c_str(), 0500);
    tests::LogCapture log;
    // Mode 0500 still lets the old file be read but bars new entries in the folder. EXPECT rather
    // than ASSERT lets the test go on to restore the mode when the check fails.
    EXPECT_FALSE(writeFileAtomically(file, std::string_view("lost")));
    ::chmod(dir.path().c_str(), 0700);
    EXPECT_EQ(readText(file), "kept");
    EXPECT_TRUE(log.contains("cannot write"));
}

TEST(AtomicFileTest, WriteIntoAFileInPlaceOfAFolderFails) {
    tests::TempDir dir;
    // The unnamed stream closes at the end of this statement, so the file exists before the write
    // tries to use it as a folder.
    std::ofstream(dir.path() / "blocker") << "x";
    tests::LogCapture log;
    EXPECT_FALSE(writeFileAtomically(dir.path() / "blocker" / "save.vrx", std::string_view("data")));
    EXPECT_TRUE(log.contains("cannot write"));
}

TEST(AtomicFileTest, MoveAsideKeepsABadCopy) {
    tests::TempDir dir;
    const auto file = dir.path() / "mapdatas.bytes";
    ASSERT_TRUE(writeFileAtomically(file, std::string_view("garbage")));
    tests::LogCapture log;
    moveAside(file, "does not parse");
    EXPECT_FALSE(std::filesystem::exists(file));
    // The suffix is added to the whole name, giving "mapdatas.bytes.bad".
    EXPECT_EQ(readText(file.string() + ".bad"), "garbage");
    EXPECT_TRUE(log.contains("does not parse"));
    EXPECT_FALSE(readFileBytes(file).has_value());
}

} // namespace
} // namespace engine
