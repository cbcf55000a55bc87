/*
 * Checks that bytes written to a staged file reach the target on commit and not before. Each test
 * opens a staged file for a path in a temporary folder, writes to it, then commits or drops it,
 * and looks at the target's text and at how many files remain.
 */
#include "engine/io/StagedFile.h"

#include "engine/io/AtomicFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// A view, not a copy: the text must outlive it. A temporary made from a literal lasts until the
// end of the full expression, long enough for a write call.
std::span<const std::uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string readText(const std::filesystem::path& path) {
    const auto bytes = readFileBytes(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<none>");
}

std::size_t filesIn(const std::filesystem::path& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++count;
    }
    return count;
}

TEST(StagedFileTest, TheTargetChangesOnlyOnCommit) {
    tests::TempDir dir;
    // The test does not create "bundles", so the first write has to succeed without the folder
    // being made here.
    const auto target = dir.path() / "bundles" / "ui.bundle";
    ASSERT_TRUE(writeFileAtomically(target, std::string_view("old")));
    std::string why;
    auto staged = StagedFile::open(target, why);
    ASSERT_TRUE(staged) << why;
    ASSERT_TRUE(staged->write(bytesOf("new ")));
    ASSERT_TRUE(staged->write(bytesOf("bytes")));
    ASSERT_TRUE(staged->finish());
    // Readable where it stands before it replaces anything.
    EXPECT_EQ(readText(staged->stagedPath()), "new bytes");
    EXPECT_EQ(readText(target), "old");
    ASSERT_TRUE(staged->commit());
    EXPECT_EQ(readText(target), "new bytes");
    // Commit leaves no staged file beside the target.
    EXPECT_EQ(filesIn(target.parent_path()), 1u);
}

TEST(StagedFileTest, AStagedFileDroppedUncommittedLeavesNothing) {
    tests::TempDir dir;
    const auto target = dir.path() / "ui.bundle";
    ASSERT_TRUE(writeFileAtomically(target, std::string_view("old")));
    {
        std::string why;
        auto staged = StagedFile::open(target, why);
        ASSERT_TRUE(staged);
        ASSERT_TRUE(staged->write(bytesOf("refused")));
    }
    EXPECT_EQ(readText(target), "old");
    EXPECT_EQ(filesIn(dir.path()), 1u);
}

// Two staged files of one target (a refused download still held while its retry starts) never
// share a file: dropping the first leaves the second whole.
TEST(StagedFileTest, TwoStagedFilesOfOneTargetAreApart) {
    tests::TempDir dir;
    const auto target = dir.path() / "ui.bundle";
    std::string why;
    auto first = StagedFile::open(target, why);
    auto second = StagedFile::open(target, why);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->stagedPath(), second->stagedPath());
    ASSERT_TRUE(second->write(bytesOf("second")));
    first.reset();
    // Here commit follows write with no finish() call between, and the target does not exist yet.
    ASSERT_TRUE(second->commit());
    EXPECT_EQ(readText(target), "second");
}

} // namespace
} // namespace engine
