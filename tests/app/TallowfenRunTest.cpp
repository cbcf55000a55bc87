#include "tests/support/ContentServer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

struct RunResult {
    int exitCode = -1;
    std::string output;
};

// Runs the game with the given arguments (no display: DISPLAY is cleared) and captures its output.
RunResult runGame(const std::string& args) {
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(TALLOWFEN_EXE) + " " + args + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) {
        result.output += buffer;
    }
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

class TallowfenRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir =
            fs::temp_directory_path() /
            ("tallowfen-run-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string dataFlag() const { return "--data-dir " + (dir / "data").string(); }
    fs::path dir;
};

TEST_F(TallowfenRunTest, HelpListsTheFlags) {
    const RunResult run = runGame("--help");
    EXPECT_EQ(run.exitCode, 0);
    for (const char* flag :
         {"--headless", "--frames", "--screenshot", "--data-dir", "--assets-dir", "--lang", "--seed"}) {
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
    const RunResult run = runGame("--headless --frames 30 --screenshot " + shot.string() + " " + dataFlag());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    SDL_Surface* loaded = IMG_Load(shot.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 1280);
    EXPECT_EQ(image->h, 720);
    std::set<Uint32> colours;
    const auto* pixels = static_cast<const Uint32*>(image->pixels);
    for (int y = 0; y < image->h; y += 4) {
        for (int x = 0; x < image->w; x += 4) {
            colours.insert(pixels[y * (image->pitch / 4) + x]);
        }
    }
    SDL_FreeSurface(image);
    // Background, bands, frame and anti-aliased text: far more than a blank frame's one colour.
    EXPECT_GT(colours.size(), 20u);
    EXPECT_TRUE(fs::exists(dir / "data" / "logs" / "tallowfen.log"));
}

// A copy of the packaged assets folder whose default configuration names another content source
// (or lacks a key), as a player's or a test's configuration may.
// Headless frames are not paced, so runs that wait on the content update's worker threads get
// frames to spare.
fs::path packagedCopy(const fs::path& dir, const std::string& replaceLine, const std::string& with) {
    const fs::path copy = dir / "assets";
    fs::copy(TALLOWFEN_PACKAGED_ASSETS, copy, fs::copy_options::recursive);
    std::ifstream in(copy / "defaultConfig.bytes");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    text = std::regex_replace(text, std::regex(replaceLine), with);
    std::ofstream(copy / "defaultConfig.bytes", std::ios::trunc) << text;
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
    const fs::path assets = packagedCopy(dir, "gameProVersion=1", "");
    const RunResult run =
        runGame("--headless --frames 10 --assets-dir " + assets.string() + " " + dataFlag());
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_NE(run.output.find("gameProVersion"), std::string::npos) << run.output;
}

TEST_F(TallowfenRunTest, AnUnknownLanguageIsRefusedWithAWarning) {
    const RunResult run = runGame("--headless --frames 5 --lang klingon " + dataFlag());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("--lang klingon: not one of the game's 16 languages"), std::string::npos)
        << run.output;
}

} // namespace
