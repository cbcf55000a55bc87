/*
 * Writes bundles, which are zip archives, and reads them back through BundleArchive, checking
 * content, compression, repeatability and the refusal of bad names or damaged files. Most tests go
 * through write and then open. Two use libzip directly: one to see how entries are stored, the
 * other to build an archive that write would refuse to make. Failures come back as false, null or
 * an empty optional, with a log line checked in several cases.
 */
#include "engine/assets/BundleArchive.h"

#include "engine/io/AtomicFile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>

namespace engine {
namespace {

std::vector<std::uint8_t> bytesOf(std::string_view s) {
    return {s.begin(), s.end()};
}

TEST(BundleArchiveTest, WrittenBundleReadsBack) {
    tests::TempDir dir;
    const auto file = dir.path() / "ui.bundle";
    // The empty entry and the 4096-byte one cover both ends: a file with no data and one that
    // needs more than a trivial read.
    const std::map<std::string, std::vector<std::uint8_t>> entries{
        {"assets/gamelogic/res/ui/mainui.json", bytesOf("{\"name\": \"mainui\"}")},
        {"assets/gamelogic/res/images/empty.bin", {}},
        {"assets/sound/sound/gold2.wav", std::vector<std::uint8_t>(4096, 7)},
    };
    ASSERT_TRUE(BundleArchive::write(file, entries));
    auto bundle = BundleArchive::open(file);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->entries().size(), 3u);
    EXPECT_EQ(bundle->read("assets/gamelogic/res/ui/mainui.json"),
              std::optional(entries.at("assets/gamelogic/res/ui/mainui.json")));
    EXPECT_EQ(bundle->read("assets/sound/sound/gold2.wav"),
              std::optional(entries.at("assets/sound/sound/gold2.wav")));
    // An entry without data gives an optional holding an empty vector, which differs from the
    // empty optional for a missing name below.
    EXPECT_EQ(bundle->read("assets/gamelogic/res/images/empty.bin"),
              std::optional(std::vector<std::uint8_t>{}));
    tests::LogCapture log;
    EXPECT_FALSE(bundle->read("missing").has_value());
    EXPECT_TRUE(log.contains("no entry 'missing'"));
}

TEST(BundleArchiveTest, SoundIsStoredAsIsAndTheRestCompressed) {
    tests::TempDir dir;
    const auto file = dir.path() / "sound.bundle";
    // Equal bytes compress very well, and both entries share them, so a difference in stored size
    // can only come from how the name's extension is treated.
    const std::vector<std::uint8_t> repetitive(4096, 7);
    ASSERT_TRUE(BundleArchive::write(file, {{"hit.wav", repetitive}, {"hit.json", repetitive}}));
    int error = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_RDONLY, &error);
    ASSERT_NE(z, nullptr);
    zip_stat_t sound;
    zip_stat_t text;
    ASSERT_EQ(zip_stat(z, "hit.wav", 0, &sound), 0);
    ASSERT_EQ(zip_stat(z, "hit.json", 0, &text), 0);
    EXPECT_EQ(sound.comp_method, ZIP_CM_STORE);
    EXPECT_EQ(sound.comp_size, repetitive.size());
    EXPECT_LT(text.comp_size, repetitive.size());
    // Closes the archive without writing anything back.
    zip_discard(z);
}

TEST(BundleArchiveTest, SameEntriesGiveTheSameBytes) {
    tests::TempDir dir;
    const std::map<std::string, std::vector<std::uint8_t>> entries{{"a.txt", bytesOf("alpha")}};
    ASSERT_TRUE(BundleArchive::write(dir.path() / "one.bundle", entries));
    ASSERT_TRUE(BundleArchive::write(dir.path() / "two.bundle", entries));
    // The bytes depend on the entries alone; the name of the output file must not leak into them.
    EXPECT_EQ(readFileBytes(dir.path() / "one.bundle"), readFileBytes(dir.path() / "two.bundle"));
}

TEST(BundleArchiveTest, RefusesUnsafeNamesOnBothSides) {
    tests::TempDir dir;
    tests::LogCapture log;
    // One bad name fails the whole write, and no partial file is left behind.
    EXPECT_FALSE(BundleArchive::write(dir.path() / "bad.bundle", {{"../evil", bytesOf("x")}}));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "bad.bundle"));

    // A hostile archive made by another tool: its escaping entry is never listed or read.
    const auto hostile = dir.path() / "hostile.bundle";
    int error = 0;
    zip_t* z = zip_open(hostile.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    // libzip does not copy this buffer and reads it only in zip_close, so it must stay valid until
    // then. The 0 passed as the last argument of zip_source_buffer keeps libzip from freeing it.
    static const char kData[] = "payload";
    for (const char* name : {"../../escape.txt", "/abs.txt", "fine.txt"}) {
        // One less than the array size leaves out the terminating zero.
        zip_file_add(z, name, zip_source_buffer(z, kData, sizeof kData - 1, 0), 0);
    }
    ASSERT_EQ(zip_close(z), 0);
    auto bundle = BundleArchive::open(hostile);
    // Bad entries do not stop the archive from opening; they are dropped one by one, and
    // "fine.txt" stays usable.
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->entries(), (std::vector<std::string>{"fine.txt"}));
    EXPECT_FALSE(bundle->read("../../escape.txt").has_value());
    EXPECT_TRUE(log.contains("refused"));
}

TEST(BundleArchiveTest, DamagedFileDoesNotOpen) {
    tests::TempDir dir;
    const auto file = dir.path() / "cut.bundle";
    ASSERT_TRUE(BundleArchive::write(file, {{"a.txt", bytesOf(std::string(4096, 'a'))}}));
    // A zip keeps its directory at the end of the file, so cutting off the second half removes
    // what open needs to find the entries.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    tests::LogCapture log;
    EXPECT_EQ(BundleArchive::open(file), nullptr);
    EXPECT_EQ(BundleArchive::open(dir.path() / "absent.bundle"), nullptr);
    EXPECT_TRUE(log.contains("not opened"));
}

} // namespace
} // namespace engine
