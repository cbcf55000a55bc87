#include "data/GameData.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Sha256.h"
#include "tests/app/RunFixture.h"
#include "tests/support/ContentServer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace tests;

class TallowfenRunTest : public RunFixture {};

TEST_F(TallowfenRunTest, HelpListsTheFlags) {
    const RunResult run = runGame("--help");
    EXPECT_EQ(run.exitCode, 0);
    for (const char* flag : {"--headless", "--frames", "--screenshot", "--data-dir", "--assets-dir", "--lang",
                             "--seed", "--input-script", "--map-editor"}) {
        EXPECT_NE(run.output.find(flag), std::string::npos) << flag;
    }
}

TEST_F(TallowfenRunTest, BadFlagsExitWithTwo) {
    for (const char* args : {"--no-such-flag", "--frames", "--frames minus", "--screenshot out.bmp"}) {
        SCOPED_TRACE(args);
        const RunResult run = runGame(std::string(args) + " --headless " + dataFlag());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.output.find("tallowfen:"), std::string::npos);
    }
}

TEST_F(TallowfenRunTest, WithoutDisplayAndWithoutHeadlessItNamesTheFlag) {
    const RunResult run = runGame("--frames 1 " + dataFlag());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
}

TEST_F(TallowfenRunTest, HeadlessRunWritesANonBlankScreenshot) {
    const fs::path shot = dir / "out.png";
    const RunResult run = runGame("--headless --frames 600 --screenshot " + shot.string() + " " + dataFlag());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Picture picture = readPicture(shot);
    EXPECT_EQ(picture.width, 1280);
    EXPECT_EQ(picture.height, 720);
    // Background, bands, frame and anti-aliased text: far more than a blank frame's one colour.
    EXPECT_GT(picture.colours, 20u);
    EXPECT_TRUE(fs::exists(dir / "data" / "logs" / "tallowfen.log"));
}

std::string sha256Of(const std::string& text) {
    return engine::sha256Hex(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string upperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::size_t occurrences(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++count;
    }
    return count;
}

// A copy of the packaged assets folder under `name`: a content source a test may change.
fs::path copyOfPackaged(const fs::path& dir, const std::string& name) {
    const fs::path copy = dir / name;
    fs::copy(TALLOWFEN_PACKAGED_ASSETS, copy, fs::copy_options::recursive);
    return copy;
}

// A copy of the packaged assets folder whose default configuration names another content source
// (or lacks a key), as a player's or a test's configuration may.
// Headless frames are not paced, so runs that wait on the content update's worker threads get
// frames to spare.
fs::path packagedCopy(const fs::path& dir, const std::string& replaceLine, const std::string& with) {
    const fs::path copy = copyOfPackaged(dir, "assets");
    const std::string text = readText(copy / "defaultConfig.bytes");
    writeText(copy / "defaultConfig.bytes", std::regex_replace(text, std::regex(replaceLine), with));
    return copy;
}

TEST_F(TallowfenRunTest, FirstStartCopiesTheBundlesFromThePackagedFolder) {
    const RunResult run = runGame("--headless --frames 3000 " + dataFlag());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(fs::exists(dir / "data" / "localFileListConfig.bytes"));
    EXPECT_TRUE(fs::exists(dir / "data" / "bundles" / "config.bundle"));
    EXPECT_TRUE(fs::exists(dir / "data" / "Android" / "Android"));
    // The second start has nothing to fetch.
    const RunResult again = runGame("--headless --frames 3000 " + dataFlag());
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.output.find(" -> "), std::string::npos) << again.output;
}

TEST_F(TallowfenRunTest, ContentUpdateFromALoopbackServer) {
    tests::ContentServer server(TALLOWFEN_PACKAGED_ASSETS);
    ASSERT_TRUE(server.running());
    const fs::path assets = packagedCopy(dir, "cdnPath=local", "cdnPath=" + server.baseUrl());
    const RunResult run =
        runGame("--headless --frames 3000 --assets-dir " + assets.string() + " " + dataFlag());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find(server.baseUrl() + "/bundles/config.bundle"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(dir / "data" / "bundles" / "config.bundle"));
}

TEST_F(TallowfenRunTest, TheMenuHubOpensAndTheSaveLoadsOnTheNextStart) {
    const char* fresh = "当前存档的版本号和当前游戏不符";
    const RunResult first = runGame("--headless --frames 3000 " + dataFlag());
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("game started with 0 diamonds"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find(fresh), std::string::npos);
    EXPECT_TRUE(fs::exists(dir / "data" / "tmp" / "tmp.vrx"));

    const RunResult second = runGame("--headless --frames 3000 " + dataFlag());
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("game started"), std::string::npos) << second.output;
    EXPECT_EQ(second.output.find(fresh), std::string::npos) << second.output;
    EXPECT_EQ(second.output.find("[error]"), std::string::npos) << second.output;
}

TEST_F(TallowfenRunTest, StartUpFailureIsShownAndReported) {
    struct Case {
        const char* name;
        const char* line; // replaced in the default configuration
        const char* with;
        std::vector<std::string> says;
    };
    const Case cases[] = {
        {"no game version", "gameProVersion=1", "", {"gameProVersion"}},
        {"no content source", "cdnPath=local", "", {"lacks the key \"cdnPath\""}},
        {"an empty content source", "cdnPath=local", "cdnPath=", {"\"cdnPath\" is empty"}},
        {"another scheme",
         "cdnPath=local",
         "cdnPath=ftp://127.0.0.1/cdn",
         {"\"cdnPath\"", "ftp://127.0.0.1/cdn"}},
        {"a folder that does not exist",
         "cdnPath=local",
         "cdnPath=/no/such/tallowfen",
         {"\"cdnPath\"", "neither"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir / "assets");
        const fs::path assets = packagedCopy(dir, c.line, c.with);
        const RunResult run =
            runGame("--headless --frames 10 --assets-dir " + assets.string() + " " + dataFlag());
        EXPECT_EQ(run.exitCode, 3) << run.output;
        EXPECT_EQ(occurrences(run.output, "start-up failed"), 1u) << run.output;
        for (const std::string& words : c.says) {
            EXPECT_NE(run.output.find(words), std::string::npos) << run.output;
        }
        // Stopped before the content update: nothing was fetched.
        EXPECT_EQ(run.output.find(" -> "), std::string::npos) << run.output;
    }
}

TEST_F(TallowfenRunTest, AMissingDefaultConfigurationOrAFolderInItsPlaceIsReportedAsSuch) {
    for (const bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "a folder in its place" : "missing");
        fs::remove_all(dir / "assets");
        const fs::path assets = copyOfPackaged(dir, "assets");
        fs::remove(assets / "defaultConfig.bytes");
        if (folder) {
            fs::create_directory(assets / "defaultConfig.bytes");
        }
        const RunResult run =
            runGame("--headless --frames 10 --assets-dir " + assets.string() + " " + dataFlag());
        EXPECT_EQ(run.exitCode, 3) << run.output;
        EXPECT_NE(run.output.find(folder ? "defaultConfig.bytes is a folder, not a file"
                                         : "defaultConfig.bytes is missing"),
                  std::string::npos)
            << run.output;
        EXPECT_EQ(run.output.find("gameProVersion"), std::string::npos) << run.output;
    }
}

// A save whose record is damaged, with no backup: the game starts from the defaults for every
// field and saves those, not the volumes and language key read before the damage.
TEST_F(TallowfenRunTest, ADamagedSaveGivesTheDefaultsForEveryField) {
    // Language "en", volumes -8e13 and 0.5, and a record length that runs past the file.
    const std::string damaged("\x00\x02"
                              "en"
                              "\xe7\x84\x91\xd6"
                              "\x00\x00\x00\x3f"
                              "\x10\x00\x00\x00\x08",
                              17);
    writeText(dir / "data" / "tmp" / "tmp.vrx", damaged);
    const RunResult run = runGame("--headless --frames 600 " + dataFlag());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(fs::exists(dir / "data" / "tmp" / "tmp.vrx.bad"));
    const std::string saved = readText(dir / "data" / "tmp" / "tmp.vrx");
    // Empty keys and both volumes 1, as a first start writes them.
    EXPECT_EQ(saved.substr(0, 10), std::string("\x00\x00\x00\x00\x80\x3f\x00\x00\x80\x3f", 10));
}

// The content source is hostile from here on: it aims entries at the player's files, sends
// bodies without end, truncated bundles under stamps that cannot or do not catch them, or
// nothing at all. None of it may cost the player's data, and a run that cannot start says why.
TEST_F(TallowfenRunTest, EntriesAimedAtTheSaveFileAndTheContentListAreRefused) {
    ASSERT_EQ(runGame("--headless --frames 600 " + dataFlag()).exitCode, 0);
    const fs::path saveFile = dir / "data" / "tmp" / "tmp.vrx";
    const fs::path listFile = dir / "data" / "localFileListConfig.bytes";
    const std::string save = readText(saveFile);
    const std::string list = readText(listFile);
    ASSERT_FALSE(save.empty());

    const fs::path site = copyOfPackaged(dir, "site");
    writeText(site / "tmp" / "tmp.vrx", "HOSTILE save");
    writeText(site / "localFileListConfig.bytes", "HOSTILE list");
    // The config bundle's stamp in upper case: a changed entry, so it is fetched again (and still
    // checked as a SHA-256); every other bundle is current.
    const std::string stamp = engine::sha256Hex(*engine::readFileBytes(site / "bundles" / "config.bundle"));
    writeText(site / "remoteFileListConfig.bytes",
              replaced(readText(site / "remoteFileListConfig.bytes"), stamp, upperCase(stamp)) +
                  "save,tmp/tmp.vrx," + sha256Of("HOSTILE save") +
                  ",assets/hostile/save\nlist,localFileListConfig.bytes," + sha256Of("HOSTILE list") +
                  ",assets/hostile/list\n");
    tests::ContentServer server(site);
    ASSERT_TRUE(server.running());
    const fs::path assets = packagedCopy(dir, "cdnPath=local", "cdnPath=" + server.baseUrl());
    const RunResult run =
        runGame("--headless --frames 900 --assets-dir " + assets.string() + " " + dataFlag());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(occurrences(run.output, "content list: bundle 'save' refused"), 1u) << run.output;
    EXPECT_EQ(occurrences(run.output, "content list: bundle 'list' refused"), 1u) << run.output;
    EXPECT_NE(run.output.find(server.baseUrl() + "/bundles/config.bundle -> "), std::string::npos)
        << run.output;
    EXPECT_EQ(readText(saveFile), save);
    EXPECT_EQ(readText(listFile), replaced(list, stamp, upperCase(stamp)));
    EXPECT_NE(run.output.find("game started"), std::string::npos) << run.output;
}

// Sets a variable of the environment that the game's runs inherit, for one scope.
class ScopedEnv final {
public:
    ScopedEnv(const char* name, const char* value) : name(name) { ::setenv(name, value, 1); }
    ~ScopedEnv() { ::unsetenv(name); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name;
};

TEST_F(TallowfenRunTest, AnOversizedBodyIsRefusedWithTheMemoryBounded) {
    const fs::path site = copyOfPackaged(dir, "site");
    tests::ContentServer server(site);
    ASSERT_TRUE(server.running());
    const fs::path assets = packagedCopy(dir, "cdnPath=local", "cdnPath=" + server.baseUrl());
    const std::string game = "--headless --frames 900 --assets-dir " + assets.string() + " --data-dir ";
    // AddressSanitizer keeps freed blocks in a quarantine of up to 256 MiB, which a stream of
    // freed pieces fills; without it the two peaks compare what the game itself holds.
    const ScopedEnv noQuarantine("ASAN_OPTIONS", "quarantine_size_mb=0");
    const RunResult normal = runGame(game + (dir / "normal").string());
    ASSERT_EQ(normal.exitCode, 0) << normal.output;

    server.fault("/bundles/config.bundle", "endless");
    const RunResult flooded = runGame(game + (dir / "flooded").string());
    EXPECT_EQ(flooded.exitCode, 3);
    EXPECT_NE(
        flooded.output.find("bundle 'config' not fetched (its body runs past the 67108864 bytes allowed)"),
        std::string::npos)
        << flooded.output;
    EXPECT_NE(flooded.output.find("start-up did not finish within 900 frames; waiting for bundle 'config'"),
              std::string::npos)
        << flooded.output;
    EXPECT_FALSE(fs::exists(dir / "flooded" / "bundles" / "config.bundle"));
    // Each attempt took 64 MiB before it was cut off; kept in memory that would show at once.
    EXPECT_LT(flooded.peakKiB, normal.peakKiB + 16 * 1024);
    RecordProperty("normalPeakKiB", std::to_string(normal.peakKiB));
    RecordProperty("floodedPeakKiB", std::to_string(flooded.peakKiB));
    std::printf("peak memory: normal start %ld KiB, flooded start %ld KiB\n", normal.peakKiB,
                flooded.peakKiB);
}

TEST_F(TallowfenRunTest, ATruncatedBundleIsRefusedUnderAnyStampAndTheOldOneKept) {
    ASSERT_EQ(runGame("--headless --frames 600 " + dataFlag()).exitCode, 0);
    const fs::path bundle = dir / "data" / "bundles" / "config.bundle";
    const std::string old = readText(bundle);
    const std::string list = readText(dir / "data" / "localFileListConfig.bytes");

    const fs::path site = copyOfPackaged(dir, "site");
    const std::string stamp = engine::sha256Hex(*engine::readFileBytes(site / "bundles" / "config.bundle"));
    // A newer bundle cut short at the source: served whole as it stands, so only the stamp and
    // the archive check can catch it.
    writeText(site / "bundles" / "config.bundle", "PK\x03\x04" + old.substr(4, old.size() / 2));
    const std::string remote = readText(site / "remoteFileListConfig.bytes");
    tests::ContentServer server(site);
    ASSERT_TRUE(server.running());
    const fs::path assets = packagedCopy(dir, "cdnPath=local", "cdnPath=" + server.baseUrl());
    struct Case {
        const char* name;
        std::string stamp;
        const char* says;
    };
    const Case cases[] = {
        {"upper-case SHA-256", upperCase(sha256Of("a newer config bundle")),
         "its bytes do not match the SHA-256"},
        {"a stamp that is not a hash", "v2", "it does not open as a bundle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeText(site / "remoteFileListConfig.bytes", replaced(remote, stamp, c.stamp));
        const RunResult run =
            runGame("--headless --frames 300 --assets-dir " + assets.string() + " " + dataFlag());
        EXPECT_EQ(run.exitCode, 3) << run.output;
        EXPECT_NE(run.output.find("bundle 'config' not fetched (" + std::string(c.says)), std::string::npos)
            << run.output;
        EXPECT_EQ(readText(bundle), old);
        EXPECT_EQ(readText(dir / "data" / "localFileListConfig.bytes"), list);
    }
}

// Frames that end while the source keeps start-up waiting: the run exits 3 at once, saying what
// it waited for, and quitting stops the transfer in flight before anything it uses is gone
// (under AddressSanitizer, a thread that outlived them was a heap use after free).
TEST_F(TallowfenRunTest, ARunThatEndsWhileTheSourceKeepsItWaitingExitsThreePromptly) {
    const fs::path site = copyOfPackaged(dir, "site");
    tests::ContentServer server(site);
    ASSERT_TRUE(server.running());
    const fs::path assets = packagedCopy(dir, "cdnPath=local", "cdnPath=" + server.baseUrl());
    struct Case {
        const char* name;
        const char* path;
        const char* fault;
        std::string waitingFor;
    };
    const Case cases[] = {
        {"a source that never answers", "/remoteFileListConfig.bytes", "hang",
         "waiting for the content list from " + server.baseUrl() + "/remoteFileListConfig.bytes"},
        {"a slow transfer in flight", "/bundles/config.bundle", "slow",
         "waiting for bundle 'config' from " + server.baseUrl() + "/bundles/config.bundle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir / "data");
        server.fault("/remoteFileListConfig.bytes", "none");
        server.fault(c.path, c.fault);
        const RunResult run =
            runGame("--headless --frames 90 --assets-dir " + assets.string() + " " + dataFlag());
        EXPECT_EQ(run.exitCode, 3) << run.output;
        EXPECT_NE(run.output.find("start-up did not finish within 90 frames; " + c.waitingFor),
                  std::string::npos)
            << run.output;
        EXPECT_EQ(run.output.find("Sanitizer"), std::string::npos) << run.output;
        // The list's own timeout is 15 s and the slow body takes 13 s: only a cancel ends sooner.
        EXPECT_LT(run.seconds, 10.0) << run.output;
        EXPECT_FALSE(fs::exists(dir / "data" / "bundles" / "config.bundle"));
    }
}

TEST_F(TallowfenRunTest, AnUnknownLanguageIsRefusedWithAWarning) {
    const RunResult run = runGame("--headless --frames 600 --lang klingon " + dataFlag());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("--lang klingon: not one of the game's 16 languages"), std::string::npos)
        << run.output;
}

TEST_F(TallowfenRunTest, AnInputScriptWaitsForTheHubPressesAButtonAndReadsItsLabels) {
    const fs::path shot = dir / "hub.png";
    const fs::path script = writeScript(dir, "# The menu hub of a fresh save\n"
                                             "wait active mainui\n"
                                             "expect text mainui/Top/Diamond/Label \"0\" 2s\n"
                                             "click mainui/Bottom/shopBtn\n"
                                             "wait 2\n"
                                             "screenshot " +
                                                 shot.string() +
                                                 "\n"
                                                 "quit\n");
    const RunResult run = runScript(script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Only the press on the shop button names the shop screen, opened or missing.
    EXPECT_NE(run.output.find("shopui"), std::string::npos) << run.output;
    const Picture picture = readPicture(shot);
    EXPECT_EQ(picture.width, 1280);
    EXPECT_GT(picture.colours, 20u);
}

TEST_F(TallowfenRunTest, TheFirstLevelsWavesWalkToTheCastleAndTheBattleIsLost) {
    const fs::path lost = dir / "lost.png";
    const fs::path script = writeScript(dir, "# Level 1 with nothing built: every monster gets through.\n"
                                             "wait active mainui\n"
                                             "click worldmap/Levels/level1\n"
                                             "wait active battlemainui 10s\n"
                                             "wait active waveStartBtn 20s\n"
                                             "click waveStartBtn\n"
                                             "wait exists monster 10s\n"
                                             "wait active gameoverui/Panel/Lose 600s\n"
                                             "expect text battlemainui/Top/Life/Label \"0\" 2s\n"
                                             "screenshot " +
                                                 lost.string() +
                                                 "\n"
                                                 "click gameoverui/Panel/MenuBtn\n"
                                                 "wait active mainui 10s\n"
                                                 "wait active worldmap 10s\n"
                                                 "quit\n");
    const RunResult run = runScript(script, "--seed 11");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("you lose!!!!!!!!!!!!"), std::string::npos);
    EXPECT_EQ(run.output.find("you win"), std::string::npos) << "the battle ends once";
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_GT(readPicture(lost).colours, 20u);
}

TEST_F(TallowfenRunTest, APlayerBuildsUpgradesAndSellsATowerOnTheFirstLevel) {
    const fs::path upgrade = dir / "upgrade.png";
    // The menus grow in over 0.3 s: a tap waits until they stand at full size.
    const fs::path script =
        writeScript(dir, "wait active mainui\n"
                         "click worldmap/Levels/level1\n"
                         "wait active battlemainui 10s\n"
                         "expect text battlemainui/Top/Gold/Label \"300\" 2s\n"
                         "click towerHolder\n"
                         "wait active battlemainui/TowerMenu 5s\n"
                         "wait 0.5s\n"
                         "expect text battlemainui/TowerMenu/Offer1/Price/Label \"70\"\n"
                         "click battlemainui/TowerMenu/Offer1\n"
                         "wait exists tower 5s\n"
                         "expect text battlemainui/Top/Gold/Label \"230\" 2s\n"
                         "click tower\n"
                         "wait active battlemainui/TowerUpgrader 5s\n"
                         "wait 0.5s\n"
                         "expect text battlemainui/TowerUpgrader/Slot1/Price/Label \"110\"\n"
                         "expect text battlemainui/TowerUpgrader/Sell/Price/Label \"42\"\n"
                         "screenshot " +
                             upgrade.string() +
                             "\n"
                             "click battlemainui/TowerUpgrader/Slot1\n"
                             "expect text battlemainui/Top/Gold/Label \"120\" 2s\n"
                             "wait 2\n"
                             "click tower\n"
                             "wait active battlemainui/TowerUpgrader 5s\n"
                             "wait 0.5s\n"
                             "expect text battlemainui/TowerUpgrader/Sell/Price/Label \"66\"\n"
                             "click battlemainui/TowerUpgrader/Sell\n"
                             "expect text battlemainui/Top/Gold/Label \"186\" 2s\n"
                             "quit\n");
    const RunResult run = runScript(script, "--seed 11");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_GT(readPicture(upgrade).colours, 20u);
}

TEST_F(TallowfenRunTest, OneSeedAndOneScriptPlayOneBattleWhateverTheStartUpTook) {
    // Two towers, then the waves: shots, dodges, lanes and branches all draw from the battle.
    const fs::path script = writeScript(dir, "wait active mainui\n"
                                             "click worldmap/Levels/level1\n"
                                             "wait active battlemainui 10s\n"
                                             "click 498,417\n"
                                             "wait active battlemainui/TowerMenu 5s\n"
                                             "wait 0.5s\n"
                                             "click battlemainui/TowerMenu/Offer1\n"
                                             "click 877,488\n"
                                             "wait active battlemainui/TowerMenu 5s\n"
                                             "wait 0.5s\n"
                                             "click battlemainui/TowerMenu/Offer1\n"
                                             "wait active waveStartBtn 20s\n"
                                             "click waveStartBtn\n"
                                             "wait 1500\n"
                                             "quit\n");
    std::vector<std::string> summaries;
    for (const char* data : {"first", "second"}) {
        const RunResult run = runGame("--headless --seed 5 --input-script " + script.string() +
                                      " --data-dir " + (dir / data).string());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::size_t at = run.output.find("battle of map 1 left at step");
        ASSERT_NE(at, std::string::npos) << run.output;
        summaries.push_back(run.output.substr(at, run.output.find('\n', at) - at));
        EXPECT_NE(run.output.find("battle of map 1 with seed 5"), std::string::npos);
    }
    EXPECT_EQ(summaries[0], summaries[1]);
    EXPECT_EQ(summaries[0].find("life 20"), std::string::npos)
        << "the monsters reached the castle: " << summaries[0];
}

// A site of a map: its window point as the battle opens and its ground place.
struct Site {
    const char* point;
    const char* where;
};
// One purchase of a map's plan: the build menu's `button` on a site, or with `upgrade` the
// upgrade menu's `button` on the tower standing there, once the gold shows `price`; `after`
// runs once it is bought.
struct Purchase {
    std::size_t site;
    const char* button;
    int price;
    bool upgrade = false;
    std::string after = {};
};
struct MapPlan {
    int map;
    std::vector<Purchase> purchases;
};

// The sites of each map by the order its plans name them: the ones nearest the road first, as
// the battle camera shows them when the battle opens (its WorldToScreenPoint of each
// "towerHolder" of the map's towerPos list).
const std::vector<Site>& sitesOf(int map) {
    static const std::map<int, std::vector<Site>> sites = {
        {1,
         {{"498,417", "(-3, -0.2)"},
          {"877,488", "(5, -1.7)"},
          {"948,407", "(6.5, 0)"},
          {"422,242", "(-4.6, 3.5)"},
          {"996,554", "(7.5, -3.1)"},
          {"1090,469", "(9.5, -1.3)"},
          {"711,393", "(1.5, 0.3)"},
          {"261,303", "(-8, 2.2)"}}},
        // River Fork: round the junction of its two roads first.
        {2,
         {{"431,338", "(-4.8, 1.2)"},
          {"531,390", "(-2.5, 0)"},
          {"562,295", "(-1.8, 2.2)"},
          {"344,277", "(-6.8, 2.6)"},
          {"227,503", "(-9.5, -2.6)"},
          {"692,338", "(1.2, 1.2)"},
          {"836,399", "(4.5, -0.2)"},
          {"936,442", "(6.8, -1.2)"},
          {"1040,382", "(9.2, 0.2)"},
          {"249,242", "(-9, 3.4)"}}},
        // Ashen Pass: round where its two branches join first, then the branches, the gate and
        // the castle road.
        {3,
         {{"810,389", "(3.2, 0)"},
          {"824,251", "(3.5, 3)"},
          {"930,343", "(5.8, 1)"},
          {"810,545", "(3.2, -3.4)"},
          {"916,453", "(5.5, -1.4)"},
          {"534,287", "(-2.8, 2.2)"},
          {"534,490", "(-2.8, -2.2)"},
          {"640,278", "(-0.5, 2.4)"},
          {"640,499", "(-0.5, -2.4)"},
          {"211,343", "(-9.8, 1)"},
          {"147,444", "(-11.2, -1.2)"},
          {"1078,333", "(9, 1.2)"},
          {"1133,444", "(10.2, -1.2)"}}},
    };
    return sites.at(map);
}

// The plan's map opened from the world map, `onEntering` run as the battle screen first shows,
// then its purchases bought in order through the menus, until the result shows.
std::string levelWonThroughTheMenus(const MapPlan& plan, const std::string& onEntering = {}) {
    std::string script = "wait active mainui\n"
                         "click worldmap/Levels/level" +
                         std::to_string(plan.map) +
                         "\n"
                         "wait active battlemainui 10s\n" +
                         onEntering;
    // The menus grow in over 0.3 s: a tap waits until they stand at full size.
    for (const Purchase& p : plan.purchases) {
        const Site& site = sitesOf(plan.map).at(p.site);
        const std::string menu = p.upgrade ? "battlemainui/TowerUpgrader" : "battlemainui/TowerMenu";
        script += std::string(p.upgrade ? "# the tower at " : "# the site at ") + site.where + ": " +
                  p.button +
                  "\n"
                  "expect at least battlemainui/Top/Gold/Label " +
                  std::to_string(p.price) +
                  " 300s\n"
                  "click " +
                  site.point +
                  "\n"
                  "wait active " +
                  menu +
                  " 5s\n"
                  "wait 0.5s\n"
                  "click " +
                  menu + "/" + p.button +
                  "\n"
                  "wait 0.5s\n" +
                  p.after;
    }
    return script + "wait active gameoverui/Panel/Win 900s\n";
}

const char* const kStartTheWaves = "wait active waveStartBtn 20s\n"
                                   "click waveStartBtn\n";

// The first level played through the menus as the plain strategy the content is balanced
// against plays it: the sites nearest the road first, the cheapest tower on each as soon as the
// gold pays for it, then an upgrade, until the result shows. The window points are the sites as
// the battle opens.
// `onEntering` runs as the battle screen first shows, `whileFiring` once the first wave walks;
// `offers` puts another offer (at its price) on a site, by the site's index.
struct SiteOffer {
    std::size_t site;
    const char* offer;
    int price;
};
std::string firstLevelWonThroughTheMenus(const fs::path& firing, const std::string& onEntering = {},
                                         const std::string& whileFiring = {},
                                         const std::vector<SiteOffer>& offers = {}) {
    MapPlan plan{1, {}};
    for (std::size_t i = 0; i < sitesOf(1).size(); ++i) {
        Purchase chosen{i, "Offer1", 70};
        for (const SiteOffer& o : offers) {
            if (o.site == i) {
                chosen = {i, o.offer, o.price};
            }
        }
        if (i == 3) {
            chosen.after = kStartTheWaves;
        }
        if (i == 5) {
            chosen.after = "screenshot " + firing.string() + "\n" + whileFiring;
        }
        plan.purchases.push_back(chosen);
    }
    plan.purchases.push_back({0, "Slot1", 110, true});
    return levelWonThroughTheMenus(plan, onEntering);
}

TEST_F(TallowfenRunTest, APlayerWinsTheFirstLevelWithThreeStarsAndTheNextOneOpens) {
    const fs::path firing = dir / "firing.png";
    const fs::path won = dir / "won.png";
    const RunResult battle = runScript(writeScript(dir, firstLevelWonThroughTheMenus(firing) +
                                                            "wait 1s\n"
                                                            "screenshot " +
                                                            won.string() +
                                                            "\n"
                                                            "click gameoverui/Panel/MenuBtn\n"
                                                            "wait active mainui 10s\n"
                                                            "expect text mainui/Top/Stars/Label \"3/9\" 2s\n"
                                                            "quit\n"),
                                       "--seed 11");
    ASSERT_EQ(battle.exitCode, 0) << battle.output;
    EXPECT_NE(battle.output.find("you win"), std::string::npos);
    EXPECT_EQ(battle.output.find("[error]"), std::string::npos) << battle.output;
    EXPECT_GT(readPicture(firing).colours, 20u);
    EXPECT_GT(readPicture(won).colours, 20u);

    // A new start reads the save back: level 1 keeps its stars and level 2 can be played.
    const RunResult again = runScript(writeScript(dir, "wait active mainui\n"
                                                       "expect text mainui/Top/Stars/Label \"3/9\" 2s\n"
                                                       "click worldmap/Levels/level2\n"
                                                       "wait active battlemainui 10s\n"
                                                       "expect text battlemainui/Top/Life/Label \"20\" 2s\n"
                                                       "quit\n"));
    EXPECT_EQ(again.exitCode, 0) << again.output;
}

// A barracks on the first level through the menus: its flag is put down from its upgrade menu and
// dragged onto the road, where its squad holds the monsters for a second barracks and three
// light towers. The window points are the sites and the road as the battle opens.
TEST_F(TallowfenRunTest, APlayerHoldsTheRoadWithBarracksAndWinsTheFirstLevel) {
    const fs::path flag = dir / "flag.png";
    const fs::path rallied = dir / "rallied.png";
    const fs::path holding = dir / "holding.png";
    const fs::path won = dir / "won.png";
    const std::string script =
        "wait active mainui\n"
        "click worldmap/Levels/level1\n"
        "wait active battlemainui 10s\n"
        "# the site at (-3, -0.2): a barracks, the fifth offer\n"
        "click 498,417\n"
        "wait active battlemainui/TowerMenu 5s\n"
        "wait 0.5s\n"
        "expect text battlemainui/TowerMenu/Offer5/Price/Label \"80\"\n"
        "click battlemainui/TowerMenu/Offer5\n"
        "expect text battlemainui/Top/Gold/Label \"220\" 2s\n"
        "wait exists soldier 2s\n"
        "click tower\n"
        "wait active battlemainui/TowerUpgrader/FlagBtn 5s\n"
        "wait 0.5s\n"
        "click battlemainui/TowerUpgrader/FlagBtn\n"
        "wait exists armyFlag 2s\n"
        "screenshot " +
        flag.string() +
        "\n"
        "remember soldier\n"
        "# onto the road at (-2, 0.5), inside the range: the flag keeps its distance to the finger\n"
        "drag armyFlag 545,367 12\n"
        "expect moved soldier 1s\n"
        "wait 3\n"
        "screenshot " +
        rallied.string() +
        "\n"
        "# three light towers and a second barracks as the gold comes\n"
        "click 877,488\n"
        "wait active battlemainui/TowerMenu 5s\n"
        "wait 0.5s\n"
        "click battlemainui/TowerMenu/Offer1\n"
        "click 948,407\n"
        "wait active battlemainui/TowerMenu 5s\n"
        "wait 0.5s\n"
        "click battlemainui/TowerMenu/Offer1\n"
        "click 422,242\n"
        "wait active battlemainui/TowerMenu 5s\n"
        "wait 0.5s\n"
        "click battlemainui/TowerMenu/Offer1\n"
        "wait active waveStartBtn 20s\n"
        "click waveStartBtn\n"
        "wait 14s\n"
        "screenshot " +
        holding.string() +
        "\n"
        "expect at least battlemainui/Top/Gold/Label 80 300s\n"
        "click 711,393\n"
        "wait active battlemainui/TowerMenu 5s\n"
        "wait 0.5s\n"
        "click battlemainui/TowerMenu/Offer5\n"
        "wait active gameoverui/Panel/Win 900s\n"
        "wait 1s\n"
        "screenshot " +
        won.string() +
        "\n"
        "quit\n";
    const RunResult run = runScript(writeScript(dir, script), "--seed 11");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("you win"), std::string::npos);
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    for (const fs::path& shot : {flag, rallied, holding, won}) {
        EXPECT_GT(readPicture(shot).colours, 20u) << shot;
    }
}

// The save a first start writes into `data`, with level 1 won with three stars: map 2 opens.
void saveFirstLevelWon(const fs::path& data) {
    editFirstSave(data, [](data::GameData& save) {
        auto* won = save.gamePro->add_levels();
        won->set_id(1);
        won->set_star(3);
    });
}

TEST_F(TallowfenRunTest, APlayerBuysATowerSkillOnTheSecondMapAndSellsTheTowerFromTheSkillMenu) {
    ASSERT_NO_FATAL_FAILURE(saveFirstLevelWon(dir / "data"));
    // Written to the build folder to look at.
    const fs::path menu = fs::path(TALLOWFEN_SHOT_DIR) / "run-skill-menu.png";
    // 350 gold: the light tower (70), its next level (110) and the reflecting tower (170). The
    // skill's 100 comes from the first wave's monsters. The menus grow in over 0.3 s.
    const fs::path script =
        writeScript(dir, "wait active mainui\n"
                         "click worldmap/Levels/level2\n"
                         "wait active battlemainui 10s\n"
                         "expect text battlemainui/Top/Gold/Label \"350\" 2s\n"
                         "click towerHolder\n"
                         "wait active battlemainui/TowerMenu 5s\n"
                         "wait 0.5s\n"
                         "click battlemainui/TowerMenu/Offer1\n"
                         "wait exists tower 5s\n"
                         "click tower\n"
                         "wait active battlemainui/TowerUpgrader 5s\n"
                         "wait 0.5s\n"
                         "click battlemainui/TowerUpgrader/Slot1\n"
                         "wait 2\n"
                         "click tower\n"
                         "wait active battlemainui/TowerUpgrader 5s\n"
                         "wait 0.5s\n"
                         "expect text battlemainui/TowerUpgrader/Slot1/Price/Label \"170\"\n"
                         "click battlemainui/TowerUpgrader/Slot1\n"
                         "expect text battlemainui/Top/Gold/Label \"0\" 2s\n"
                         "wait active waveStartBtn 20s\n"
                         "click waveStartBtn\n"
                         "expect at least battlemainui/Top/Gold/Label 100 300s\n"
                         "click tower\n"
                         "wait active battlemainui/TowerSkill 5s\n"
                         "wait 0.5s\n"
                         "expect text battlemainui/TowerSkill/Skill0/Price/Label \"100\"\n"
                         "click battlemainui/TowerSkill/Skill0\n"
                         "wait active battlemainui/TowerSkill/Skill0/Pips/Socket0/Pip 2s\n"
                         "expect text battlemainui/TowerSkill/Skill0/Price/Label \"111\"\n"
                         "screenshot " +
                             menu.string() +
                             "\n"
                             "click battlemainui/TowerSkill/Sell\n"
                             "wait 2\n"
                             "quit\n");
    const RunResult run = runScript(script, "--seed 11");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    // Only the map's own ward tower is left.
    EXPECT_NE(run.output.find("monsters and 1 towers on the field"), std::string::npos) << run.output;
    EXPECT_GT(readPicture(menu).colours, 20u);
}

// The second map's kinds in a real battle: fliers pass over the barracks' squad, the healer, the
// spider and the shamans come, and nothing in their shots or spawns is reported as an error.
TEST_F(TallowfenRunTest, TheSecondMapsMonsterKindsMarchPastABarracks) {
    ASSERT_NO_FATAL_FAILURE(saveFirstLevelWon(dir / "data"));
    // Written to the build folder to look at.
    const fs::path shots = fs::path(TALLOWFEN_SHOT_DIR);
    std::string script = "wait active mainui\n"
                         "click worldmap/Levels/level2\n"
                         "wait active battlemainui 10s\n"
                         "click towerHolder\n"
                         "wait active battlemainui/TowerMenu 5s\n"
                         "wait 0.5s\n"
                         "click battlemainui/TowerMenu/Offer5\n"
                         "wait exists soldier 2s\n"
                         "wait active waveStartBtn 20s\n"
                         "click waveStartBtn\n";
    std::vector<fs::path> taken;
    for (const int second : {25, 30, 30, 30, 30}) {
        taken.push_back(shots / ("run-kinds-" + std::to_string(taken.size()) + ".png"));
        script += "wait " + std::to_string(second) + "s\nscreenshot " + taken.back().string() + "\n";
    }
    script += "quit\n";
    const RunResult run = runScript(writeScript(dir, script), "--seed 11");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    for (const fs::path& shot : taken) {
        EXPECT_GT(readPicture(shot).colours, 20u) << shot;
    }
}

// The save is written off the main thread; a won battle's must be on disk before its result shows,
// so a game killed at that moment keeps the win.
TEST_F(TallowfenRunTest, AGameKilledAsTheResultShowsKeepsTheWin) {
    const fs::path result = dir / "result.png";
    const RunResult battle = runScript(writeScript(dir, firstLevelWonThroughTheMenus(dir / "firing.png") +
                                                            "screenshot " + result.string() +
                                                            "\n"
                                                            "wait 100000\n"),
                                       "--seed 11", result);
    ASSERT_TRUE(fs::exists(result)) << battle.output;
    ASSERT_EQ(battle.exitCode, -1) << "killed";
    const RunResult again = runScript(writeScript(dir, "wait active mainui\n"
                                                       "expect text mainui/Top/Stars/Label \"3/9\" 2s\n"
                                                       "quit\n"));
    EXPECT_EQ(again.exitCode, 0) << again.output;
}

TEST_F(TallowfenRunTest, NothingOnTheFieldMovesWhileThePauseMenuIsOpen) {
    const fs::path script = writeScript(dir, "wait active mainui\n"
                                             "click worldmap/Levels/level1\n"
                                             "wait active battlemainui 10s\n"
                                             "# A drag on the ground pans the camera.\n"
                                             "remember \"Main Camera\"\n"
                                             "drag 640,650 440,600 12\n"
                                             "expect moved \"Main Camera\"\n"
                                             "wait active waveStartBtn 20s\n"
                                             "click waveStartBtn\n"
                                             "wait exists monster 20s\n"
                                             "wait 1s\n"
                                             "click battlemainui/Top/SetBtn\n"
                                             "wait active setmenuui 5s\n"
                                             "remember monster\n"
                                             "wait 3s\n"
                                             "expect still monster\n"
                                             "click setmenuui/Panel/CloseBtn\n"
                                             "expect moved monster 5s\n"
                                             "quit\n");
    const RunResult run = runScript(script);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

// On the desktop Escape is the back key, which quits only on Android: a run that presses it on the
// hub, in a battle and in the pause menu must reach the end of its script.
TEST_F(TallowfenRunTest, EscapeQuitsNoScreen) {
    const fs::path script = writeScript(dir, "wait active mainui\n"
                                             "key Escape\n"
                                             "wait 5\n"
                                             "click worldmap/Levels/level1\n"
                                             "wait active battlemainui 10s\n"
                                             "key Escape\n"
                                             "wait 5\n"
                                             "click battlemainui/Top/SetBtn\n"
                                             "wait active setmenuui 5s\n"
                                             "key Escape\n"
                                             "wait 5\n"
                                             "expect text battlemainui/Top/Life/Label \"20\"\n"
                                             "quit\n");
    const RunResult run = runScript(script);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(fs::exists(dir / "data" / "tmp" / "tmp.vrx")) << "the quit at the end still saves";
}

TEST_F(TallowfenRunTest, AFailedExpectationExitsWithFourNamingTheStep) {
    const fs::path script = writeScript(dir, "wait active mainui\n"
                                             "\n"
                                             "expect text mainui/Top/Diamond/Label \"12345\" 10\n"
                                             "quit\n");
    const RunResult run = runScript(script);
    EXPECT_EQ(run.exitCode, 4) << run.output;
    EXPECT_NE(run.output.find("input script line 3 (expect text mainui/Top/Diamond/Label \"12345\" 10): "
                              "mainui/Top/Diamond/Label shows \"0\""),
              std::string::npos)
        << run.output;
    // A frame limit that comes first fails the script too.
    const fs::path slow = writeScript(dir, "# a comment\nwait 100000\nquit\n");
    const RunResult cut = runScript(slow, "--frames 600");
    EXPECT_EQ(cut.exitCode, 4) << cut.output;
    EXPECT_NE(cut.output.find("input script line 2 (wait 100000): the run stopped before this step was done"),
              std::string::npos)
        << cut.output;
}

TEST_F(TallowfenRunTest, ABadInputScriptExitsWithTwoNamingItsLines) {
    const fs::path script = writeScript(dir, "wait 3\nfly away\nclick\n");
    const RunResult run = runScript(script);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find(script.string() + ":2: unknown step \"fly\""), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(script.string() + ":3: expected: click PATH or click X,Y"), std::string::npos)
        << run.output;
    const RunResult missing = runScript(dir / "none.txt");
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.output.find("cannot read the script"), std::string::npos) << missing.output;
}

// The save a first start writes into `data`, given `diamonds` to spend.
void saveWithDiamonds(const fs::path& data, int diamonds) {
    editFirstSave(data, [diamonds](data::GameData& save) { save.gamePro->set_diamond(diamonds); });
}

// From the hub: the second hero's first star bought for 20 of the `diamonds` shown, the hero
// chosen for battle, `shot` taken on the heroes screen, and back to the hub.
std::string heroTakenIntoBattle(int diamonds, const fs::path& shot) {
    const std::string cell = "heroui/Panel/Heroes/Hero2";
    const std::string left = std::to_string(diamonds - 20);
    return "wait active mainui\n"
           "click mainui/Bottom/heroBtn\n"
           "wait active heroui 5s\n"
           "expect text " +
           cell + "/Need/Label \"" + std::to_string(diamonds) +
           "/20\" 2s\n"
           "click " +
           cell +
           "/Upgrade\n"
           "expect text " +
           cell + "/Need/Label \"" + left +
           "/40\" 2s\n"
           "expect text " +
           cell +
           "/StarNum \"1/5\"\n"
           "click " +
           cell +
           "\n"
           "wait 0.5s\n"
           "screenshot " +
           shot.string() +
           "\n"
           "click heroui/Panel/Close\n"
           "wait 0.5s\n"
           "expect text mainui/Top/Diamond/Label \"" +
           left + "\" 2s\n";
}

TEST_F(TallowfenRunTest, APlayerBuysAHerosFirstStarAndTakesTheHeroIntoBattle) {
    ASSERT_NO_FATAL_FAILURE(saveWithDiamonds(dir / "data", 100));
    // Written to the build folder to look at.
    const fs::path shot = fs::path(TALLOWFEN_SHOT_DIR) / "run-heroes.png";
    const fs::path fight = fs::path(TALLOWFEN_SHOT_DIR) / "run-hero-fight.png";
    const fs::path won = fs::path(TALLOWFEN_SHOT_DIR) / "run-hero-won.png";
    const std::string heroes = heroTakenIntoBattle(100, shot);
    const std::string walk = "wait exists hero2 5s\n"
                             "remember hero2\n"
                             "# the hero tapped, then the road at (-2, 0.5): it walks there\n"
                             "click hero2\n"
                             "click 545,367\n"
                             "expect moved hero2 3s\n";
    const fs::path script = writeScript(dir, heroes + firstLevelWonThroughTheMenus(fight, walk) +
                                                 "wait 1s\n"
                                                 "screenshot " +
                                                 won.string() +
                                                 "\n"
                                                 "quit\n");
    const RunResult run = runScript(script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_GT(readPicture(shot).colours, 20u);
    EXPECT_NE(run.output.find("you win"), std::string::npos);
    for (const fs::path& picture : {fight, won}) {
        EXPECT_GT(readPicture(picture).colours, 20u) << picture;
    }
    const std::string bytes = readText(dir / "data" / "tmp" / "tmp.vrx");
    data::GameData save;
    save.UnmarshalBinary(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_TRUE(save.gamePro);
    EXPECT_EQ(save.gamePro->diamond(), 80);
    EXPECT_EQ(save.gamePro->tobattleheroid(), 2);
    int stars = -1;
    for (const auto& hero : save.gamePro->heros()) {
        if (hero.id() == 2) {
            stars = hero.star();
        }
    }
    EXPECT_EQ(stars, 1);
}

// The shop's purchases in the save a first start writes into `data`: `counts` by shop row.
void addPurchases(data::GameData& save, const std::map<int, int>& counts) {
    for (const auto& [id, count] : counts) {
        auto* bought = save.gamePro->add_shopinfos();
        bought->set_id(id);
        bought->set_buycount(count);
    }
}
void saveWithPurchases(const fs::path& data, const std::map<int, int>& counts) {
    editFirstSave(data, [&counts](data::GameData& save) { addPurchases(save, counts); });
}

TEST_F(TallowfenRunTest, ABrushUsedInBattleIsSpentAndTheNextBattleOffersOnlyTheSword) {
    ASSERT_NO_FATAL_FAILURE(saveWithPurchases(dir / "data", {{1001, 1}, {1003, 1}}));
    // Written to the build folder to look at.
    const fs::path offered = fs::path(TALLOWFEN_SHOT_DIR) / "run-items.png";
    const fs::path brushed = fs::path(TALLOWFEN_SHOT_DIR) / "run-item-brush.png";
    const fs::path left = fs::path(TALLOWFEN_SHOT_DIR) / "run-items-left.png";
    const std::string entering = "wait active battlemainui/Items/item1001 5s\n"
                                 "wait active battlemainui/Items/item1003 5s\n"
                                 "screenshot " +
                                 offered.string() + "\n";
    const std::string brush = "click battlemainui/Items/item1001\n"
                              "wait 1s\n"
                              "screenshot " +
                              brushed.string() + "\n";
    const RunResult battle =
        runScript(writeScript(dir, firstLevelWonThroughTheMenus(dir / "firing.png", entering, brush) +
                                       "wait 1s\n"
                                       "click gameoverui/Panel/MenuBtn\n"
                                       "wait active mainui 10s\n"
                                       "quit\n"),
                  "--seed 11");
    ASSERT_EQ(battle.exitCode, 0) << battle.output;
    EXPECT_EQ(battle.output.find("[error]"), std::string::npos) << battle.output;
    EXPECT_NE(battle.output.find("item 1001 used, 0 of purchase 1001 left"), std::string::npos)
        << battle.output;
    EXPECT_NE(battle.output.find("you win"), std::string::npos);

    const fs::path again = writeScript(dir, "wait active mainui\n"
                                            "click worldmap/Levels/level1\n"
                                            "wait active battlemainui/Items/item1003 10s\n"
                                            "screenshot " +
                                                left.string() +
                                                "\n"
                                                "quit\n");
    const RunResult next = runScript(again, "--seed 11");
    ASSERT_EQ(next.exitCode, 0) << next.output;
    EXPECT_NE(next.output.find("item 1003 offered, 1 of purchase 1003 left"), std::string::npos)
        << next.output;
    EXPECT_EQ(next.output.find("item 1001 offered"), std::string::npos) << "the brush was spent";
    for (const fs::path& shot : {offered, brushed, left}) {
        EXPECT_GT(readPicture(shot).colours, 20u) << shot;
    }
}

// Each item tapped in turn on the first map with two towers and the first wave walking, looked
// at as it plays: the sword's lines to the towers and its blade, the pagoda, the lantern, the
// brush's character.
TEST_F(TallowfenRunTest, EachBattleItemPlaysOverTheFieldWhenTapped) {
    ASSERT_NO_FATAL_FAILURE(saveWithPurchases(dir / "data", {{1001, 1}, {1002, 1}, {1003, 1}, {1004, 1}}));
    std::string script = "wait active mainui\n"
                         "click worldmap/Levels/level1\n"
                         "wait active battlemainui 10s\n";
    for (const char* site : {"498,417", "877,488"}) {
        script += std::string("click ") + site +
                  "\n"
                  "wait active battlemainui/TowerMenu 5s\n"
                  "wait 0.5s\n"
                  "click battlemainui/TowerMenu/Offer1\n"
                  "wait 0.5s\n";
    }
    script += "wait active waveStartBtn 20s\n"
              "click waveStartBtn\n"
              "wait 6s\n";
    std::vector<fs::path> shots;
    struct Look {
        int item;
        // A second look at the item tapped before does not tap again.
        bool tap;
        const char* after;
        const char* name;
    };
    for (const Look& look : {Look{1003, true, "0.3s", "sword-lines"}, Look{1003, false, "1.5s", "sword"},
                             Look{1002, true, "1s", "pagoda"}, Look{1004, true, "1s", "lantern"},
                             Look{1001, true, "1.5s", "brush-character"}}) {
        if (look.tap) {
            script += "click battlemainui/Items/item" + std::to_string(look.item) + "\n";
        }
        shots.push_back(fs::path(TALLOWFEN_SHOT_DIR) / ("run-item-" + std::string(look.name) + ".png"));
        script += "wait " + std::string(look.after) + "\nscreenshot " + shots.back().string() + "\n";
    }
    const RunResult run = runScript(writeScript(dir, script + "quit\n"), "--seed 11");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    for (const int item : {1001, 1002, 1003, 1004}) {
        EXPECT_NE(run.output.find("item " + std::to_string(item) + " used"), std::string::npos) << item;
    }
    for (const fs::path& shot : shots) {
        EXPECT_GT(readPicture(shot).colours, 20u) << shot;
    }
}

// From the hub: metal generating water bought on the five-element screen's second mode for 10 of
// 100 diamonds, `screen` shot there, and back to the hub.
std::string unlockMetalWater(const fs::path& screen) {
    return "wait active mainui\n"
           "click mainui/Bottom/wuxingBtn\n"
           "wait active wuxingui 5s\n"
           "click wuxingui/Panel/BInfo/Show\n"
           "wait active wuxingui/Panel/ModeB 2s\n"
           "expect text wuxingui/Panel/BInfo/State1 \"Locked\"\n"
           "# metal generates water\n"
           "click wuxingui/Panel/ModeB/Buy1\n"
           "expect text wuxingui/Panel/BInfo/State1 \"Unlocked\" 2s\n"
           "wait 0.5s\n"
           "screenshot " +
           screen.string() +
           "\n"
           "click wuxingui/Panel/Close\n"
           "wait 0.5s\n"
           "expect text mainui/Top/Diamond/Label \"90\" 2s\n";
}

// `won` waiting, once the water tower beside the metal one is built, for their line and ring.
std::string joinAwaited(const std::string& won) {
    const std::string pair = "click battlemainui/TowerMenu/Offer3\n"
                             "wait 0.5s\n";
    const std::size_t at = won.find(pair);
    EXPECT_NE(at, std::string::npos);
    if (at == std::string::npos) {
        return won;
    }
    return won.substr(0, at + pair.size()) + "wait active line1 2s\nwait active guangquan 2s\n" +
           won.substr(at + pair.size());
}

TEST_F(TallowfenRunTest, APlayerUnlocksAGeneratingPairAndItsTowersJoinOnTheFirstMap) {
    ASSERT_NO_FATAL_FAILURE(saveWithDiamonds(dir / "data", 100));
    // Written to the build folder to look at.
    const fs::path screen = fs::path(TALLOWFEN_SHOT_DIR) / "run-wuxing-pair.png";
    const fs::path joined = fs::path(TALLOWFEN_SHOT_DIR) / "run-wuxing-joined.png";
    const std::string unlock = unlockMetalWater(screen);
    // The first site's metal tower and the second site's water tower, both of level 1.
    const std::string won = firstLevelWonThroughTheMenus(joined, {}, {}, {{1, "Offer3", 80}});
    const std::string script = unlock + joinAwaited(won) + "quit\n";
    const RunResult run = runScript(writeScript(dir, script), "--seed 11");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("you win"), std::string::npos);
    EXPECT_GT(readPicture(screen).colours, 20u);
    EXPECT_GT(readPicture(joined).colours, 20u);
    const std::string bytes = readText(dir / "data" / "tmp" / "tmp.vrx");
    data::GameData save;
    save.UnmarshalBinary(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_TRUE(save.gamePro);
    EXPECT_EQ(save.gamePro->diamond(), 90);
    ASSERT_GE(save.gamePro->wuxing().atob_size(), 1);
    EXPECT_EQ(save.gamePro->wuxing().atob(0), 1);
}

// The meteor button dragged from the skill bar onto the road at (-2, 0.5) while the first wave
// walks: it lands, its cover counts the seconds down, and the first level is still won.
TEST_F(TallowfenRunTest, APlayerDragsTheMeteorOntoTheRoadAndWinsTheFirstLevel) {
    const fs::path aiming = dir / "aiming.png";
    const fs::path cooling = dir / "cooling.png";
    const fs::path won = dir / "won.png";
    const std::string meteor = "click waveStartBtn\n"
                               "wait 9s\n"
                               "expect text battlemainui/ActiveSkills/skill10000/Cool/Time \"\"\n"
                               "drag battlemainui/ActiveSkills/skill10000 545,367 12\n"
                               "wait active battlemainui/ActiveSkills/skill10000/Cool 3s\n"
                               "expect text battlemainui/ActiveSkills/skill10000/Cool/Time \"26s\" 3s\n"
                               "screenshot " +
                               cooling.string() + "\n";
    const std::string battle = replaced(firstLevelWonThroughTheMenus(aiming), "click waveStartBtn\n", meteor);
    ASSERT_NE(battle.find("skill10000"), std::string::npos);
    const RunResult run = runScript(writeScript(dir, battle +
                                                         "wait 1s\n"
                                                         "screenshot " +
                                                         won.string() +
                                                         "\n"
                                                         "quit\n"),
                                    "--seed 11");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("EndDrag:"), std::string::npos);
    EXPECT_NE(run.output.find("you win"), std::string::npos);
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    for (const fs::path& shot : {aiming, cooling, won}) {
        EXPECT_GT(readPicture(shot).colours, 20u) << shot;
    }
}

// The whole of it in one battle: the pair bought with diamonds, metal and water built side by side
// and joined by their line and ring, the meteor dragged onto the road as the first wave walks,
// the sword used from the item row, and the first level won.
TEST_F(TallowfenRunTest, APlayerJoinsTwoElementsCastsTheMeteorUsesTheSwordAndWinsTheFirstLevel) {
    ASSERT_NO_FATAL_FAILURE(editFirstSave(dir / "data", [](data::GameData& save) {
        save.gamePro->set_diamond(100);
        addPurchases(save, {{1003, 1}});
    }));
    // Written to the build folder to look at.
    const fs::path joined = fs::path(TALLOWFEN_SHOT_DIR) / "run-together-joined.png";
    const fs::path together = fs::path(TALLOWFEN_SHOT_DIR) / "run-together.png";
    const std::string entering = "wait active battlemainui/Items/item1003 5s\n";
    const std::string firing = "drag battlemainui/ActiveSkills/skill10000 545,367 12\n"
                               "wait active battlemainui/ActiveSkills/skill10000/Cool 3s\n"
                               "click battlemainui/Items/item1003\n"
                               "wait 1s\n"
                               "screenshot " +
                               together.string() + "\n";
    const std::string won = firstLevelWonThroughTheMenus(joined, entering, firing, {{1, "Offer3", 80}});
    const std::string script = unlockMetalWater(dir / "unlocked.png") + joinAwaited(won) + "quit\n";
    const RunResult run = runScript(writeScript(dir, script), "--seed 11");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("item 1003 used, 0 of purchase 1003 left"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("you win"), std::string::npos);
    for (const fs::path& shot : {joined, together}) {
        EXPECT_GT(readPicture(shot).colours, 20u) << shot;
    }
}

// Each skill of the bar dragged onto the monster found first, once its cover has counted down.
std::string castSkills(std::initializer_list<const char*> skills) {
    std::string script;
    for (const char* skill : skills) {
        const std::string button = std::string("battlemainui/ActiveSkills/") + skill;
        script += "expect text " + button +
                  "/Cool/Time \"\" 60s\n"
                  "wait exists monster 60s\n"
                  "drag " +
                  button + " monster 12\n";
    }
    return script;
}

std::string castEverySkill() {
    return castSkills({"skill10000", "skill10001", "skill10002"});
}

// The second hero tapped and sent to the road at the window point `road`.
std::string heroSentTo(const char* road) {
    return std::string("wait exists hero2 5s\n"
                       "remember hero2\n"
                       "click hero2\n"
                       "click ") +
           road +
           "\n"
           "expect moved hero2 3s\n";
}

// The life left as the battle of `map` was left, from its summary line; -1 without one.
int lifeLeft(const std::string& output, int map) {
    const std::regex summary("battle of map " + std::to_string(map) + " left at step [0-9]+: life ([0-9]+)");
    std::smatch found;
    return std::regex_search(output, found, summary) ? std::stoi(found[1]) : -1;
}

// The stars the save in `data` keeps for level `id`; -1 when it has none.

// Map 2's purchases, by the sites of sitesOf(2): metal and wood round the junction, each up to
// level 2, then the first of them to level 3 (the flying sword); the skills cast between them
// from the fifth on, as their covers allow. Prices are the towers' CostGold.
MapPlan secondMapPlan(const fs::path& fighting) {
    return {2,
            {
                {0, "Offer1", 70},
                {1, "Offer2", 70},
                {2, "Offer1", 70},
                {5, "Offer2", 70, false, kStartTheWaves},
                // the hero at the junction, on the road at (-1, 0.75)
                {0, "Slot1", 110, true, heroSentTo("597,358") + castEverySkill()},
                {1, "Slot1", 110, true, castEverySkill()},
                {2, "Slot1", 110, true, "screenshot " + fighting.string() + "\n" + castEverySkill()},
                {5, "Slot1", 110, true, castEverySkill()},
                {0, "Slot0", 180, true, castEverySkill()},
                {6, "Offer2", 70, false, castEverySkill()},
                {6, "Slot1", 110, true},
            }};
}

// A run of the real game on `dir`'s data folder with the script at the path.
using ScriptRun = std::function<RunResult(const fs::path&)>;

// The plan's map won through the menus after `before` on the hub, the last of `shots` taken at
// the result; the life left and the wall time printed for the balance notes, the shots checked,
// and the stars read back by a new start (three for each level before). The stars the save keeps
// for the map, -1 when the battle was not won.
int mapWonAndReadBack(const fs::path& dir, const ScriptRun& run, const std::string& before,
                      const MapPlan& plan, const std::vector<fs::path>& shots) {
    const RunResult battle = run(writeScript(dir, before + levelWonThroughTheMenus(plan) +
                                                      "wait 1s\n"
                                                      "screenshot " +
                                                      shots.back().string() +
                                                      "\n"
                                                      "click gameoverui/Panel/MenuBtn\n"
                                                      "wait active mainui 10s\n"
                                                      "quit\n"));
    std::printf("map %d: life %d left, %.0f s\n", plan.map, lifeLeft(battle.output, plan.map),
                battle.seconds);
    EXPECT_EQ(battle.exitCode, 0) << battle.output;
    EXPECT_EQ(battle.output.find("[error]"), std::string::npos) << battle.output;
    if (battle.exitCode != 0 || battle.output.find("you win") == std::string::npos) {
        ADD_FAILURE() << "map " << plan.map << " was not won";
        return -1;
    }
    for (const fs::path& shot : shots) {
        EXPECT_GT(readPicture(shot).colours, 20u) << shot;
    }
    const int stars = savedStars(dir / "data", plan.map);
    const RunResult again = run(writeScript(dir, "wait active mainui\n"
                                                 "expect text mainui/Top/Stars/Label \"" +
                                                     std::to_string(3 * (plan.map - 1) + stars) +
                                                     "/9\" 2s\n"
                                                     "quit\n"));
    EXPECT_EQ(again.exitCode, 0) << again.output;
    return stars;
}

// Map 2 with the hero taken into battle, towers built and upgraded up to level 3, the hero sent
// to the junction and every skill of the bar cast as the waves come: won, and the stars read
// back by the next start.
TEST_F(TallowfenRunTest, APlayerWinsTheSecondMapWithTheHeroAndTheSkills) {
    ASSERT_NO_FATAL_FAILURE(saveLevelsWon(dir / "data", 1, 100));
    // Written to the build folder to look at.
    const fs::path shots = fs::path(TALLOWFEN_SHOT_DIR);
    const fs::path heroes = shots / "run-map2-heroes.png";
    const fs::path fighting = shots / "run-map2-fighting.png";
    const ScriptRun run = [this](const fs::path& script) {
        return runScript(script, "--seed 11");
    };
    EXPECT_GE(mapWonAndReadBack(dir, run, heroTakenIntoBattle(100, heroes), secondMapPlan(fighting),
                                {heroes, fighting, shots / "run-map2-won.png"}),
              1);
}

// From the hub: on the five-element screen every generating pair and the five elements of each
// level bought, `screen` shot there, and back to the hub with `left` diamonds.
std::string everyCombinationUnlocked(const fs::path& screen, int left) {
    std::string script = "wait active mainui\n"
                         "click mainui/Bottom/wuxingBtn\n"
                         "wait active wuxingui 5s\n";
    struct Mode {
        const char* info;
        const char* panel;
        int entries;
    };
    for (const Mode& mode : {Mode{"BInfo", "ModeB", 5}, Mode{"CInfo", "ModeC", 3}}) {
        script += std::string("click wuxingui/Panel/") + mode.info +
                  "/Show\n"
                  "wait active wuxingui/Panel/" +
                  mode.panel + " 2s\n";
        for (int k = 1; k <= mode.entries; ++k) {
            script += std::string("click wuxingui/Panel/") + mode.panel + "/Buy" + std::to_string(k) +
                      "\n"
                      "wait 0.3s\n";
        }
    }
    return script +
           "expect text wuxingui/Panel/BInfo/State5 \"Unlocked\" 2s\n"
           "screenshot " +
           screen.string() +
           "\n"
           "click wuxingui/Panel/Close\n"
           "wait 0.5s\n"
           "expect text mainui/Top/Diamond/Label \"" +
           std::to_string(left) + "\" 2s\n";
}

// Map 3's purchases, by the sites of sitesOf(3): round the join the five elements each beside
// the one it generates (metal, water, wood, fire, earth), each up to level 2 and then level 3
// (the flying sword, the gatling, the ice tower, the musketeer, the paladins), with metal and
// water on the castle road; the skills cast between them from the fifth on. Three waves are
// called early for their bonus gold: more early calls lose the map. Prices are the towers'
// CostGold.
// The scripted player's full strategy on this map: every site in reach of the road, nearest first,
// in generating order (metal, water, wood, fire); then each tower in turn up its line to the third
// level, first choice of the menu. The map's war chest pays for the field at once.
MapPlan thirdMapPlan(const fs::path& fighting) {
    // The guards stand where they are cast and would take the taps meant for the towers there.
    const std::string cast = castSkills({"skill10000", "skill10001"});
    return {3,
            {
                {0, "Offer1", 70},
                {1, "Offer3", 80},
                {2, "Offer2", 70},
                {5, "Offer4", 90, false, kStartTheWaves},
                // the hero where the branches join, on the road at (7, 0)
                {6, "Offer1", 70, false, heroSentTo("985,389")},
                {3, "Offer3", 80},
                {4, "Offer2", 70},
                {7, "Offer4", 90},
                {8, "Offer1", 70},
                {9, "Offer3", 80},
                {10, "Offer2", 70},
                {11, "Offer4", 90},
                {12, "Offer1", 70},
                {0, "Slot1", 110, true},
                {0, "Slot0", 180, true},
                {1, "Slot1", 120, true},
                {1, "Slot0", 170, true},
                {2, "Slot1", 110, true},
                {2, "Slot0", 170, true, cast},
                {5, "Slot1", 130, true, cast},
                {5, "Slot0", 190, true, "screenshot " + fighting.string() + "\n" + cast},
                {6, "Slot1", 110, true, cast},
                {6, "Slot0", 180, true, cast},
                {3, "Slot1", 120, true, cast},
                {3, "Slot0", 170, true, cast},
                {4, "Slot1", 110, true, cast},
                {4, "Slot0", 170, true, cast},
                {7, "Slot1", 130, true},
            }};
}

// Map 3 by the full strategy: the combinations bought with diamonds, the hero taken, every site
// near the join built with the five elements in generating pairs, towers up their lines to level
// 3, the hero moved and every skill cast as the waves come: won, and the stars read back.
TEST_F(TallowfenRunTest, APlayerWinsTheThirdMapByTheFullStrategy) {
    ASSERT_NO_FATAL_FAILURE(saveLevelsWon(dir / "data", 2, 200));
    // Written to the build folder to look at.
    const fs::path shots = fs::path(TALLOWFEN_SHOT_DIR);
    const fs::path elements = shots / "run-map3-elements.png";
    const fs::path heroes = shots / "run-map3-heroes.png";
    const fs::path fighting = shots / "run-map3-fighting.png";
    // Five pairs at 10 and the three levels at 10, 20 and 30.
    const std::string before = everyCombinationUnlocked(elements, 90) + heroTakenIntoBattle(90, heroes);
    const ScriptRun run = [this](const fs::path& script) {
        return runScript(script, "--seed 11");
    };
    EXPECT_GE(mapWonAndReadBack(dir, run, before, thirdMapPlan(fighting),
                                {elements, heroes, fighting, shots / "run-map3-won.png"}),
              1);
}

// Level 1 won with three stars: one buys the first level of the builders' technology (3% off),
// and the light tower costs 67 instead of 70 in the next battle's build menu.
TEST_F(TallowfenRunTest, AStarBoughtTechnologyLowersTheTowerPriceInTheNextBattle) {
    ASSERT_NO_FATAL_FAILURE(saveFirstLevelWon(dir / "data"));
    const fs::path screen = fs::path(TALLOWFEN_SHOT_DIR) / "run-technology.png";
    // The screens grow in over 0.3 s: a tap waits until they stand at full size.
    const fs::path script =
        writeScript(dir, "wait active mainui\n"
                         "click mainui/Bottom/skillBtn\n"
                         "wait active technologyui 5s\n"
                         "wait 0.5s\n"
                         "expect text technologyui/Panel/Detail/Stars/Num \"3\" 2s\n"
                         "click technologyui/Panel/Cells/Tech1003\n"
                         "expect text technologyui/Panel/Detail/Lv \"Lv0\" 2s\n"
                         "click technologyui/Panel/Detail/Upgrade\n"
                         "expect text technologyui/Panel/Detail/Lv \"Lv1\" 2s\n"
                         "expect text technologyui/Panel/Detail/Stars/Num \"2\" 2s\n"
                         "expect text technologyui/Panel/Detail/Desc "
                         "\"Towers cost 3% less to build\" 2s\n"
                         "screenshot " +
                             screen.string() +
                             "\n"
                             "click technologyui/Panel/Close\n"
                             "wait active mainui 5s\n"
                             "wait 0.5s\n"
                             "click worldmap/Levels/level1\n"
                             "wait active battlemainui 10s\n"
                             "click towerHolder\n"
                             "wait active battlemainui/TowerMenu 5s\n"
                             "wait 0.5s\n"
                             "expect text battlemainui/TowerMenu/Offer1/Price/Label \"67\"\n"
                             "click battlemainui/TowerMenu/Offer1\n"
                             "expect text battlemainui/Top/Gold/Label \"233\" 2s\n"
                             "quit\n");
    const RunResult run = runScript(script, "--seed 11");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("状态开启:TowerBuildCostGoldDecrease   0.03"), std::string::npos) << run.output;
    EXPECT_GT(readPicture(screen).colours, 20u);
}

// From the hub into the two books and back: an unlocked tower's figures, then after level 1 the
// speed of a monster met there, per second as the rows hold it.
TEST_F(TallowfenRunTest, APlayerReadsTheTowerBookAndTheMonsterBookFromTheHub) {
    ASSERT_NO_FATAL_FAILURE(saveFirstLevelWon(dir / "data"));
    ASSERT_NO_FATAL_FAILURE(editFirstSave(dir / "data", [](data::GameData& save) {
        save.gamePro->add_unlocktowerid(10011);
        save.gamePro->add_unlocktowerid(10012);
        save.gamePro->add_unlockmonsterid(1001);
        save.gamePro->add_unlockmonsterid(1002);
    }));
    // Written to the build folder to look at.
    const fs::path towers = fs::path(TALLOWFEN_SHOT_DIR) / "run-tower-book.png";
    const fs::path monsters = fs::path(TALLOWFEN_SHOT_DIR) / "run-monster-book.png";
    const std::string script = "wait active mainui\n"
                               "click mainui/Bottom/towerBtn\n"
                               "wait active towerui 5s\n"
                               "wait 0.5s\n"
                               "expect text towerui/Panel/Detail/Name \"Light Tower\" 2s\n"
                               "click towerui/Panel/List/Content/Cell1\n"
                               "expect text towerui/Panel/Detail/Name \"Bright Tower\" 2s\n"
                               "expect text towerui/Panel/Detail/Atk \"24-33\"\n"
                               "expect text towerui/Panel/Detail/Cost \"110\"\n"
                               "screenshot " +
                               towers.string() +
                               "\n"
                               "click towerui/Panel/Close\n"
                               "wait 1s\n"
                               "click mainui/Bottom/enemyBtn\n"
                               "wait active monsterui 5s\n"
                               "wait 0.5s\n"
                               "click monsterui/Panel/List/Content/Cell1\n"
                               "expect text monsterui/Panel/Detail/Name \"Scrap Walker\" 2s\n"
                               "expect text monsterui/Panel/Detail/Speed \"0.9/s\"\n"
                               "screenshot " +
                               monsters.string() +
                               "\n"
                               "click monsterui/Panel/Close\n"
                               "wait 1s\n"
                               // Back on the hub, whose button opens the book afresh at its first monster.
                               "click mainui/Bottom/enemyBtn\n"
                               "wait active monsterui 5s\n"
                               "expect text monsterui/Panel/Detail/Name \"Mud Imp\" 2s\n"
                               "click monsterui/Panel/Close\n"
                               "wait 1s\n"
                               "quit\n";
    const RunResult run = runScript(writeScript(dir, script));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    for (const fs::path& shot : {towers, monsters}) {
        EXPECT_GT(readPicture(shot).colours, 20u) << shot;
    }
}

// From the hub into the shop: the free pack's advert pays 10 diamonds, a brush costs 30 of them
// and is counted in the save; the close button leads back to the hub.
TEST_F(TallowfenRunTest, APlayerTakesTheFreePackAndBuysABattleItemInTheShop) {
    ASSERT_NO_FATAL_FAILURE(saveWithDiamonds(dir / "data", 100));
    // Written to the build folder to look at.
    const fs::path shot = fs::path(TALLOWFEN_SHOT_DIR) / "run-shop.png";
    const std::string diamonds = "shopui/Panel/Diamonds/Label";
    // The wait lets start-up read the store setting before the shop lists its goods.
    const std::string script = "wait active mainui\n"
                               "wait 1s\n"
                               "click mainui/Bottom/shopBtn\n"
                               "wait active shopui 5s\n"
                               "expect text " +
                               diamonds +
                               " \"100\" 2s\n"
                               "click shopui/Panel/Cells/Cell1/Buy\n"
                               "wait active adsui 5s\n"
                               "click adsui/Panel/Ok\n"
                               "expect text " +
                               diamonds +
                               " \"110\" 10s\n"
                               "expect text shopui/Panel/Cells/Cell2/Price \"<color=#FF44F8>30</color>\"\n"
                               "click shopui/Panel/Cells/Cell2/Buy\n"
                               "expect text " +
                               diamonds +
                               " \"80\" 2s\n"
                               "screenshot " +
                               shot.string() +
                               "\n"
                               "click shopui/Panel/Close\n"
                               "wait active mainui 5s\n"
                               "expect text mainui/Top/Diamond/Label \"80\" 2s\n"
                               "quit\n";
    const RunResult run = runScript(writeScript(dir, script));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_GT(readPicture(shot).colours, 20u);
    const std::string bytes = readText(dir / "data" / "tmp" / "tmp.vrx");
    data::GameData save;
    save.UnmarshalBinary(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_TRUE(save.gamePro);
    EXPECT_EQ(save.gamePro->diamond(), 80);
    ASSERT_EQ(save.gamePro->shopinfos_size(), 1);
    EXPECT_EQ(save.gamePro->shopinfos(0).id(), 1001);
    EXPECT_EQ(save.gamePro->shopinfos(0).buycount(), 1);
    EXPECT_GT(save.gamePro->getfreegoldtimestamp(), 0) << "the wait runs from the credit";
}

} // namespace

// The settings of the save file in `data`.
data::GameData savedSettings(const fs::path& data) {
    const std::string bytes = readText(data / "tmp" / "tmp.vrx");
    data::GameData save;
    save.UnmarshalBinary(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    return save;
}

const std::string openSettings = "wait active mainui\n"
                                 "click mainui/Top/Settings\n"
                                 "wait active setui 5s\n";

TEST_F(TallowfenRunTest, JapaneseAndSoundOffChosenOnTheSettingsScreenHoldOverARestart) {
    const fs::path shot = fs::path(TALLOWFEN_SHOT_DIR) / "run-settings-restarted.png";
    const RunResult choose =
        runScript(writeScript(dir, openSettings + "click setui/Panel/Langs/ja\n"
                                                  "expect text setui/Panel/Title \"設定\" 2s\n"
                                                  "click setui/Panel/SoundT\n"
                                                  "wait 0.5s\n"
                                                  "quit\n"));
    ASSERT_EQ(choose.exitCode, 0) << choose.output;
    const data::GameData chosen = savedSettings(dir / "data");
    EXPECT_EQ(chosen.langKey, "ja");
    EXPECT_EQ(chosen.bgV, 0.0f);
    EXPECT_EQ(chosen.soundV, 0.0f);
    // The next start reads both back: the hub in Japanese, the switch still on (sound off), so one
    // press turns the sound on again.
    const RunResult restarted =
        runScript(writeScript(dir, "wait active mainui\n"
                                   "expect text mainui/Bottom/heroBtn/Label \"ヒーロー\" 2s\n" +
                                       openSettings + "wait 0.5s\nscreenshot " + shot.string() +
                                       "\n"
                                       "click setui/Panel/SoundT\n"
                                       "wait 0.5s\n"
                                       "quit\n"));
    ASSERT_EQ(restarted.exitCode, 0) << restarted.output;
    EXPECT_EQ(restarted.output.find("[error]"), std::string::npos) << restarted.output;
    const data::GameData after = savedSettings(dir / "data");
    EXPECT_EQ(after.langKey, "ja");
    EXPECT_EQ(after.bgV, 1.0f);
    EXPECT_EQ(after.soundV, 1.0f);
    EXPECT_GT(readPicture(shot).colours, 20u);
}

TEST_F(TallowfenRunTest, AResetAsksFirstCancelKeepsEverythingAndOkClearsStarsAndDiamonds) {
    ASSERT_NO_FATAL_FAILURE(editFirstSave(dir / "data", [](data::GameData& save) {
        save.gamePro->set_diamond(50);
        auto* won = save.gamePro->add_levels();
        won->set_id(1);
        won->set_star(3);
    }));
    const std::string counters = "expect text mainui/Top/Diamond/Label \"{D}\" 2s\n"
                                 "expect text mainui/Top/Stars/Label \"{S}/9\" 2s\n";
    const auto expectCounters = [&counters](int diamonds, int stars) {
        return replaced(replaced(counters, "{D}", std::to_string(diamonds)), "{S}", std::to_string(stars));
    };
    const RunResult run = runScript(writeScript(dir, openSettings + expectCounters(50, 3) +
                                                         "click setui/Panel/Reset\n"
                                                         "wait active messagebox 2s\n"
                                                         "click messagebox/Panel/Close\n"
                                                         "wait 0.5s\n" +
                                                         expectCounters(50, 3) +
                                                         "click setui/Panel/Reset\n"
                                                         "wait active messagebox 2s\n"
                                                         "click messagebox/Panel/Ok\n"
                                                         "wait active mainui 2s\n" +
                                                         expectCounters(0, 0) + "quit\n"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    const data::GameData save = savedSettings(dir / "data");
    ASSERT_TRUE(save.gamePro);
    EXPECT_EQ(save.gamePro->diamond(), 0);
    EXPECT_EQ(save.gamePro->levels_size(), 0);
}

TEST_F(TallowfenRunTest, OnlyTheMapEditorFlagShowsTheSettingsScreensEditorButton) {
    const std::string pressEditor = openSettings + "wait 0.5s\nclick setui/Panel/Editor\nwait 0.5s\nquit\n";
    const RunResult hidden = runScript(writeScript(dir, pressEditor));
    EXPECT_EQ(hidden.exitCode, 4) << hidden.output;
    EXPECT_NE(hidden.output.find("setui/Panel/Editor is not active"), std::string::npos) << hidden.output;
    const RunResult shown = runScript(writeScript(dir, pressEditor), "--map-editor");
    EXPECT_EQ(shown.exitCode, 0) << shown.output;
    // The switch closes the hub and opens the editor's screen, whose map list checks the maps.
    EXPECT_NE(shown.output.find("地图信息检查完毕！！！！"), std::string::npos) << shown.output;
}
