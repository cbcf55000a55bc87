#include "data/SaveWriter.h"

#include "engine/io/AtomicFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace data {
namespace {

class SaveWriterTest : public ::testing::Test {
protected:
    StorageData::Snapshot snapshot(int n) const {
        const std::string text = "save " + std::to_string(n);
        return {file(), {text.begin(), text.end()}};
    }
    std::filesystem::path file() const { return temp.path() / "tmp" / "tmp.vrx"; }
    std::string onDisk(const std::filesystem::path& path) const {
        const auto bytes = engine::readFileBytes(path);
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    }

    tests::TempDir temp;
};

// Saves asked for faster than the disk takes them: never an older one after a newer one, and
// the newest is on disk once flush returns.
TEST_F(SaveWriterTest, WritesInOrderAndFlushWaitsForTheLast) {
    std::mutex mutex;
    std::vector<std::string> written;
    SaveWriter writer([&](const StorageData::Snapshot& s, bool ok) {
        EXPECT_TRUE(ok);
        const std::lock_guard lock(mutex);
        written.emplace_back(s.bytes.begin(), s.bytes.end());
    });
    writer.flush(); // nothing asked for yet
    for (int n = 1; n <= 40; ++n) {
        writer.submit(snapshot(n));
    }
    writer.flush();
    EXPECT_EQ(onDisk(file()), "save 40");
    const std::lock_guard lock(mutex);
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.back(), "save 40");
    for (std::size_t i = 1; i < written.size(); ++i) {
        EXPECT_LT(std::stoi(written[i - 1].substr(5)), std::stoi(written[i].substr(5)));
    }
}

TEST_F(SaveWriterTest, DestroyingTheWriterWaitsForTheLastWrite) {
    {
        SaveWriter writer;
        writer.submit(snapshot(1));
        writer.submit(snapshot(2));
    }
    EXPECT_EQ(onDisk(file()), "save 2");
}

TEST_F(SaveWriterTest, AFailedWriteIsReportedAndTheNextOneStillRuns) {
    std::vector<bool> results;
    SaveWriter writer([&](const StorageData::Snapshot&, bool ok) { results.push_back(ok); });
    // A folder where the file should be: the write cannot replace it.
    std::filesystem::create_directories(file());
    writer.submit(snapshot(1));
    writer.flush();
    std::filesystem::remove(file());
    writer.submit(snapshot(2));
    writer.flush();
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    EXPECT_EQ(onDisk(file()), "save 2");
}

} // namespace
} // namespace data
