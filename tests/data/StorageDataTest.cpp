#include "data/StorageData.h"

#include "data/GameData.h"
#include "engine/io/AtomicFile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace data {
namespace {

using Bytes = std::vector<std::uint8_t>;

class StorageDataTest : public ::testing::Test {
protected:
    // A holder with a fresh codec, loaded from the folder as at start-up.
    std::shared_ptr<GameData> load() {
        storage = std::make_unique<StorageData>("localStorageData", "tmp.vrx", temp.path());
        auto gd = std::make_shared<GameData>();
        storage->BinEncoding = gd;
        storage->init();
        return gd;
    }
    // Saves a record with `diamond` through a freshly loaded holder.
    void saveDiamonds(int diamond) {
        auto gd = load();
        gd->gamePro = std::make_shared<SaveDataProtobuf::GameProgressInfo>();
        gd->gamePro->set_version("1");
        gd->gamePro->set_diamond(diamond);
        ASSERT_TRUE(storage->save());
    }
    void writeSave(const Bytes& bytes) const {
        std::filesystem::create_directories(folder());
        std::ofstream(file(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::filesystem::path folder() const { return temp.path() / "tmp"; }
    std::filesystem::path file() const { return folder() / "tmp.vrx"; }
    std::filesystem::path aside() const { return folder() / "tmp.vrx.bad"; }
    std::filesystem::path backup() const { return folder() / "tmp.vrx.bak"; }

    tests::TempDir temp;
    std::unique_ptr<StorageData> storage;
};

// Limits the size of files this process writes, for as long as it lives; a write past it fails
// (EFBIG) instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved);
        previousHandler = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        ::signal(SIGXFSZ, previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved{};
    sighandler_t previousHandler;
};

// Language "en", volumes 0.5 and 0.25, and a record of 12 bytes: diamond 7 (bytes 16-17), one
// level (18-23) and the version "1" (24-27).
Bytes fixtureFile() {
    GameData gd;
    gd.langKey = "en";
    gd.bgV = 0.5f;
    gd.soundV = 0.25f;
    gd.gamePro = std::make_shared<SaveDataProtobuf::GameProgressInfo>();
    gd.gamePro->set_diamond(7);
    auto* level = gd.gamePro->add_levels();
    level->set_id(1);
    level->set_star(3);
    gd.gamePro->set_version("1");
    return *gd.MarshalBinary();
}

// A file cut anywhere but at its end is damaged: without a backup every field keeps its default,
// however much of the header decoded before the cut.
TEST_F(StorageDataTest, TruncatedFiles) {
    const Bytes whole = fixtureFile();
    ASSERT_EQ(whole.size(), 28u);
    struct Case {
        const char* name;
        std::size_t length;
    };
    const Case cases[] = {
        {"empty", 0},
        {"inside the language key", 2},
        {"after the language key", 4},
        {"inside the music volume", 6},
        {"inside the sound volume", 10},
        {"after the sound volume", 12},
        {"inside the record length", 14},
        {"no record bytes", 16},
        {"inside the diamonds", 17},
        // Cut between fields: the record parses but has lost its version.
        {"after the diamonds", 18},
        {"before the version", 24},
        {"inside the version", 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(aside());
        writeSave(Bytes(whole.begin(), whole.begin() + static_cast<long>(c.length)));
        const auto gd = load();
        EXPECT_EQ(gd->langKey, "");
        EXPECT_EQ(gd->bgV, 1.0f);
        EXPECT_EQ(gd->soundV, 1.0f);
        EXPECT_FALSE(gd->gamePro);
        EXPECT_TRUE(std::filesystem::exists(aside()));
        EXPECT_FALSE(std::filesystem::exists(file()));
    }

    writeSave(whole);
    const auto gd = load();
    EXPECT_EQ(gd->langKey, "en");
    EXPECT_EQ(gd->bgV, 0.5f);
    EXPECT_EQ(gd->soundV, 0.25f);
    ASSERT_TRUE(gd->gamePro);
    EXPECT_EQ(gd->gamePro->diamond(), 7);
}

// A damaged file whose backup is damaged too: defaults for every field, not a mix of the two.
TEST_F(StorageDataTest, DamagedFileAndDamagedBackupGiveTheDefaults) {
    const Bytes whole = fixtureFile();
    writeSave(Bytes(whole.begin(), whole.begin() + 12));
    std::filesystem::copy_file(file(), backup());
    const auto gd = load();
    EXPECT_EQ(gd->langKey, "");
    EXPECT_EQ(gd->bgV, 1.0f);
    EXPECT_EQ(gd->soundV, 1.0f);
    EXPECT_FALSE(gd->gamePro);
    EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(StorageDataTest, NoFileKeepsTheDefaults) {
    const auto gd = load();
    EXPECT_EQ(gd->langKey, "");
    EXPECT_EQ(gd->bgV, 1.0f);
    EXPECT_FALSE(gd->gamePro);
    EXPECT_TRUE(std::filesystem::is_directory(folder()));
    EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(StorageDataTest, DamagedFileFallsBackToTheBackup) {
    saveDiamonds(1);
    saveDiamonds(2);
    writeSave({0x00, 0x02, 'e'});
    tests::LogCapture log;
    const auto gd = load();
    ASSERT_TRUE(gd->gamePro);
    EXPECT_EQ(gd->gamePro->diamond(), 1);
    EXPECT_TRUE(std::filesystem::exists(aside()));
    EXPECT_TRUE(log.contains("backup"));
}

TEST_F(StorageDataTest, BackupIsUsedWhenTheFileIsGone) {
    saveDiamonds(1);
    saveDiamonds(2);
    std::filesystem::remove(file());
    const auto gd = load();
    ASSERT_TRUE(gd->gamePro);
    EXPECT_EQ(gd->gamePro->diamond(), 1);
}

TEST_F(StorageDataTest, SaveWithoutRecordRefuses) {
    load();
    tests::LogCapture log;
    EXPECT_FALSE(storage->save());
    EXPECT_FALSE(std::filesystem::exists(file()));
    EXPECT_TRUE(log.contains("no progress record"));
}

TEST_F(StorageDataTest, FailedWriteKeepsTheOldFileAndTheNextSaveRetries) {
    saveDiamonds(1);
    const auto before = engine::readFileBytes(file());
    auto gd = load();
    gd->gamePro->set_diamond(2);
    {
        // A file size limit below the save's size: the write fails whatever the permissions.
        const FileSizeLimit limit(4);
        EXPECT_FALSE(storage->save());
    }
    EXPECT_EQ(engine::readFileBytes(file()), before);
    for (const auto& entry : std::filesystem::directory_iterator(folder())) {
        EXPECT_NE(entry.path().extension(), ".tmp") << "temporary file left: " << entry.path();
    }

    EXPECT_TRUE(storage->save());
    EXPECT_EQ(load()->gamePro->diamond(), 2);
}

TEST_F(StorageDataTest, TwoSavesWithoutChangeWriteTheSameBytes) {
    saveDiamonds(5);
    const auto first = engine::readFileBytes(file());
    ASSERT_TRUE(storage->save());
    EXPECT_EQ(engine::readFileBytes(file()), first);
    EXPECT_EQ(engine::readFileBytes(backup()), first);
}

TEST_F(StorageDataTest, ClearLeavesTheFileAndStopsSaving) {
    saveDiamonds(3);
    storage->clear();
    EXPECT_TRUE(storage->path().empty());
    EXPECT_FALSE(storage->BinEncoding);
    EXPECT_FALSE(storage->save());
    EXPECT_TRUE(std::filesystem::exists(file()));
}

// A child saving in a loop is killed at random moments; every next start must load the last
// save that completed (or one in flight, when its rename made it), never an empty record. The
// child saves directly, or as the game does, through the save worker.
TEST_F(StorageDataTest, KillsDuringSavesNeverLoseCompletedProgress) {
    struct Mode {
        const char* name;
        const char* flag;
        // Writes in flight beyond the last reported one: the worker skips replaced snapshots.
        bool boundedAhead;
    };
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> pause(0, 15000);
    for (const Mode& mode : {Mode{"direct", nullptr, true}, Mode{"save worker", "--background", false}}) {
        int lastReported = 0;
        for (int round = 0; round < 12; ++round) {
            SCOPED_TRACE(std::string(mode.name) + " round " + std::to_string(round));
            int pipeFds[2];
            ASSERT_EQ(::pipe(pipeFds), 0);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::dup2(pipeFds[1], STDOUT_FILENO);
                ::close(pipeFds[0]);
                ::close(pipeFds[1]);
                ::execl(TALLOWFEN_SAVE_LOOP_HELPER, TALLOWFEN_SAVE_LOOP_HELPER, temp.path().c_str(),
                        mode.flag, nullptr);
                ::_exit(127);
            }
            ::close(pipeFds[1]);
            FILE* reports = ::fdopen(pipeFds[0], "r");
            ASSERT_NE(reports, nullptr);
            // Kill only once saving is under way, so each kill lands among saves.
            int value = 0;
            const bool started = std::fscanf(reports, "%d", &value) == 1;
            if (started) {
                lastReported = value;
                ::usleep(static_cast<useconds_t>(pause(random)));
            }
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            while (std::fscanf(reports, "%d", &value) == 1) {
                lastReported = value;
            }
            std::fclose(reports);
            ASSERT_TRUE(started);

            const auto gd = load();
            ASSERT_TRUE(gd->gamePro);
            EXPECT_GE(gd->gamePro->diamond(), lastReported);
            if (mode.boundedAhead) {
                EXPECT_LE(gd->gamePro->diamond(), lastReported + 1);
            }
            EXPECT_EQ(gd->gamePro->levels_size(), 500);
            EXPECT_FALSE(std::filesystem::exists(aside()));
        }
    }
}

} // namespace
} // namespace data
