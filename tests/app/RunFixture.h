#pragma once

#include "data/GameData.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

// Runs of the real executable: the helpers every end-to-end suite shares.
namespace tests {

namespace fs = std::filesystem;

struct RunResult {
    int exitCode = -1;
    std::string output;
    long peakKiB = 0; // the game's peak resident memory
    double seconds = 0;
};

// Runs the game with the given arguments (no display: DISPLAY is cleared) and captures its output,
// its exit code, its peak memory and how long it took. With `killAt`, the game is killed
// (SIGKILL, as a crash or a power cut would) as soon as that file appears.
RunResult runGame(const std::string& args, const fs::path& killAt = {});

// Each test gets its own folder, holding the game's data folder and the scripts it writes.
class RunFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps runs of other checkouts on this machine out of the folder.
        dir =
            fs::temp_directory_path() /
            ("tallowfen-run-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
             "-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string dataFlag() const { return "--data-dir " + (dir / "data").string(); }
    // A headless run of the input script at `script`, with `flags` besides.
    RunResult runScript(const fs::path& script, const std::string& flags = "",
                        const fs::path& killAt = {}) const {
        return runGame("--headless " + flags + " --input-script " + script.string() + " " + dataFlag(),
                       killAt);
    }
    fs::path dir;
};

struct Picture {
    int width = 0;
    int height = 0;
    std::size_t colours = 0; // distinct colours on a 4-pixel grid
};

// Records a test failure and returns an empty picture when the PNG cannot be read.
Picture readPicture(const fs::path& png);

std::string readText(const fs::path& path);
void writeText(const fs::path& path, const std::string& text);
// A new numbered script file in `dir`.
fs::path writeScript(const fs::path& dir, const std::string& text);

// The save a first start writes into `data`, changed by `edit`.
void editFirstSave(const fs::path& data, const std::function<void(data::GameData&)>& edit);
// Levels 1 up to `won` kept with three stars in the save a first start writes, and `diamonds`.
void saveLevelsWon(const fs::path& data, int won, int diamonds);
// The stars the save in `data` holds for level `id`; -1 when it holds none.
int savedStars(const fs::path& data, int id);

} // namespace tests
