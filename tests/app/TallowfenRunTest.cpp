#include "tests/support/ContentServer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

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
        // The process id keeps apart the runs of several builds or checkouts on one machine.
        dir =
            fs::temp_directory_path() /
            ("tallowfen-run-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
             "-" + std::to_string(getpid()));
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
    for (const char* flag : {"--headless", "--frames", "--screenshot", "--data-dir", "--assets-dir", "--lang",
                             "--seed", "--input-script"}) {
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

struct Picture {
    int width = 0;
    int height = 0;
    std::size_t colours = 0; // distinct colours on a 4-pixel grid
};

// Records a test failure and returns an empty picture when the PNG cannot be read.
Picture readPicture(const fs::path& png) {
    Picture picture;
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    EXPECT_NE(loaded, nullptr) << IMG_GetError();
    if (loaded == nullptr) {
        return picture;
    }
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    EXPECT_NE(image, nullptr);
    if (image == nullptr) {
        return picture;
    }
    picture.width = image->w;
    picture.height = image->h;
    std::set<Uint32> colours;
    const auto* pixels = static_cast<const Uint32*>(image->pixels);
    for (int y = 0; y < image->h; y += 4) {
        for (int x = 0; x < image->w; x += 4) {
            colours.insert(pixels[y * (image->pitch / 4) + x]);
        }
    }
    SDL_FreeSurface(image);
    picture.colours = colours.size();
    return picture;
}

TEST_F(TallowfenRunTest, HeadlessRunWritesANonBlankScreenshot) {
    const fs::path shot = dir / "out.png";
    const RunResult run = runGame("--headless --frames 30 --screenshot " + shot.string() + " " + dataFlag());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Picture picture = readPicture(shot);
    EXPECT_EQ(picture.width, 1280);
    EXPECT_EQ(picture.height, 720);
    // Background, bands, frame and anti-aliased text: far more than a blank frame's one colour.
    EXPECT_GT(picture.colours, 20u);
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
    const RunResult first = runGame("--headless --frames 600 " + dataFlag());
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("game started with 0 diamonds"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find(fresh), std::string::npos);
    EXPECT_TRUE(fs::exists(dir / "data" / "tmp" / "tmp.vrx"));

    const RunResult second = runGame("--headless --frames 600 " + dataFlag());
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

fs::path writeScript(const fs::path& dir, const std::string& text) {
    static int count = 0;
    const fs::path file = dir / ("script" + std::to_string(++count) + ".txt");
    std::ofstream(file) << text;
    return file;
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
    const RunResult run = runGame("--headless --input-script " + script.string() + " " + dataFlag());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Only the press on the shop button names the shop screen, opened or missing.
    EXPECT_NE(run.output.find("shopui"), std::string::npos) << run.output;
    const Picture picture = readPicture(shot);
    EXPECT_EQ(picture.width, 1280);
    EXPECT_GT(picture.colours, 20u);
}

TEST_F(TallowfenRunTest, AFailedExpectationExitsWithFourNamingTheStep) {
    const fs::path script = writeScript(dir, "wait active mainui\n"
                                             "\n"
                                             "expect text mainui/Top/Diamond/Label \"12345\" 10\n"
                                             "quit\n");
    const RunResult run = runGame("--headless --input-script " + script.string() + " " + dataFlag());
    EXPECT_EQ(run.exitCode, 4) << run.output;
    EXPECT_NE(run.output.find("input script line 3 (expect text mainui/Top/Diamond/Label \"12345\" 10): "
                              "mainui/Top/Diamond/Label shows \"0\""),
              std::string::npos)
        << run.output;
    // A frame limit that comes first fails the script too.
    const fs::path slow = writeScript(dir, "# a comment\nwait 100\nquit\n");
    const RunResult cut = runGame("--headless --frames 5 --input-script " + slow.string() + " " + dataFlag());
    EXPECT_EQ(cut.exitCode, 4) << cut.output;
    EXPECT_NE(cut.output.find("input script line 2 (wait 100): the run stopped before this step was done"),
              std::string::npos)
        << cut.output;
}

TEST_F(TallowfenRunTest, ABadInputScriptExitsWithTwoNamingItsLines) {
    const fs::path script = writeScript(dir, "wait 3\nfly away\nclick\n");
    const RunResult run = runGame("--headless --input-script " + script.string() + " " + dataFlag());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find(script.string() + ":2: unknown step \"fly\""), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(script.string() + ":3: expected: click PATH or click X,Y"), std::string::npos)
        << run.output;
    const RunResult missing =
        runGame("--headless --input-script " + (dir / "none.txt").string() + " " + dataFlag());
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.output.find("cannot read the script"), std::string::npos) << missing.output;
}

} // namespace
