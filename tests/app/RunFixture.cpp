/*
 * Starts the game as a child process and gathers what it leaves behind, and reads or edits the
 * files around such a run: scripts, PNGs and the save. Control passes through runGame, which
 * returns only when the child's output has ended and the child is reaped, so its files can be read
 * at once. The save helpers build on that: one headless run creates the save, which is then
 * parsed, changed and written back in place.
 */
#include "tests/app/RunFixture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <set>
#include <span>

namespace tests {

RunResult runGame(const std::string& args, const fs::path& killAt) {
    // The leading exec makes the shell, then env, turn into the game, so the forked pid is the
    // game's own and the kill and the memory figure apply to it. The shell splits `args` at
    // spaces.
    const std::string command =
        "exec env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(TALLOWFEN_EXE) + " " + args + " 2>&1";
    RunResult result;
    int fds[2];
    if (::pipe(fds) != 0) {
        return result;
    }
    const auto began = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    char buffer[4096];
    bool killed = false;
    for (;;) {
        if (!killAt.empty() && !killed && fs::exists(killAt)) {
            ::kill(child, SIGKILL);
            killed = true;
        }
        // A short wait for output, so the file is noticed within a few frames.
        pollfd out{fds[0], POLLIN, 0};
        // Without `killAt` the wait has no limit. With it, a timeout of 5 ms goes back to look for
        // the file even while the game prints nothing.
        if (::poll(&out, 1, killAt.empty() ? -1 : 5) == 0) {
            continue;
        }
        const ssize_t got = ::read(fds[0], buffer, sizeof buffer);
        // Zero bytes means every write end is closed, which is why the parent closed its own
        // above. An interrupted read is tried again.
        if (got == 0 || (got < 0 && errno != EINTR)) {
            break;
        }
        if (got > 0) {
            result.output.append(buffer, static_cast<std::size_t>(got));
        }
    }
    ::close(fds[0]);
    int status = 0;
    rusage usage{};
    if (child > 0 && ::wait4(child, &status, 0, &usage) == child) {
        // A game ended by a signal, as after `killAt`, gives -1; 127 means that a command could
        // not be started.
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.peakKiB = usage.ru_maxrss;
    }
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return result;
}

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
            // Rows may be padded, so the step from row to row is the pitch in pixels, not the
            // width.
            colours.insert(pixels[y * (image->pitch / 4) + x]);
        }
    }
    SDL_FreeSurface(image);
    picture.colours = colours.size();
    return picture;
}

// A file that cannot be opened reads as an empty string.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {(std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()};
}

void writeText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

fs::path writeScript(const fs::path& dir, const std::string& text) {
    // The count runs on through the whole process, so a name never repeats, even between tests.
    static int count = 0;
    const fs::path file = dir / ("script" + std::to_string(++count) + ".txt");
    writeText(file, text);
    return file;
}

// A failed ASSERT leaves only this function: the caller goes on with the failure recorded.
void editFirstSave(const fs::path& data, const std::function<void(data::GameData&)>& edit) {
    const RunResult first = runGame("--headless --frames 600 --data-dir " + data.string());
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const fs::path file = data / "tmp" / "tmp.vrx";
    const std::string bytes = readText(file);
    data::GameData save;
    save.UnmarshalBinary(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_TRUE(save.gamePro);
    edit(save);
    const auto written = save.MarshalBinary();
    ASSERT_TRUE(written);
    writeText(file, std::string(written->begin(), written->end()));
}

// An unreadable save and a level without an entry both give -1, while 0 is a kept level without
// stars.
int savedStars(const fs::path& data, int id) {
    const std::string bytes = readText(data / "tmp" / "tmp.vrx");
    data::GameData save;
    save.UnmarshalBinary(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    if (!save.gamePro) {
        return -1;
    }
    for (const auto& level : save.gamePro->levels()) {
        if (level.id() == id) {
            return level.star();
        }
    }
    return -1;
}

void saveLevelsWon(const fs::path& data, int won, int diamonds) {
    editFirstSave(data, [won, diamonds](data::GameData& save) {
        // Entries are appended, not looked up: with `won` at 2, levels 1 and 2 are added, and with
        // 0 none.
        for (int id = 1; id <= won; ++id) {
            auto* level = save.gamePro->add_levels();
            level->set_id(id);
            level->set_star(3);
        }
        save.gamePro->set_diamond(diamonds);
    });
}

} // namespace tests
