// Plays the shipped maps headless with the plain strategy and with nothing built, over a range of
// seeds, and prints how each battle ended, what the plain player bought and how fast a whole
// level simulates against its real duration (logic steps at 30 a second). The figures the
// balance of the starter content is checked against; PlainPlayerTest asserts the rule.
//
//   balance_report [maps, e.g. 123] [first seed] [seed count]

#include "tests/support/HeadlessGame.h"
#include "tests/support/PlainPlayer.h"

#include <spdlog/spdlog.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr double kStepsPerSecond = 30.0;

void printPurchases(const tests::PlainPlayer& player) {
    for (const tests::PlainPlayer::Purchase& p : player.purchases()) {
        std::printf("    step %5d %-7s %d at (%g, %g) for %d\n", p.step, p.upgrade ? "upgrade" : "build",
                    p.towerId, p.place.x, p.place.z, p.price);
    }
}

void report(int map, tests::PlainPlayer::Plan plan, int seed, bool purchases) {
    tests::HeadlessGame game(TALLOWFEN_PACKAGED_ASSETS);
    if (!game.started()) {
        std::printf("map %d: the game did not start\n", map);
        return;
    }
    tests::PlainPlayer player(plan);
    const auto start = std::chrono::steady_clock::now();
    const tests::PlainPlayer::Outcome o = player.play(game, map, static_cast<std::uint32_t>(seed));
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double simulated = o.steps / kStepsPerSecond;
    std::printf(
        "map %d %-7s seed %3d: %s stars %d life %2d spent %4d built %2d upgrades %2d | %5d steps = %6.1f s "
        "in %.3f s wall, %.0fx real time\n",
        map, plan == tests::PlainPlayer::Plan::Plain ? "plain" : "nothing", seed,
        !o.finished ? "unfinished" : (o.won ? "won " : "lost"), o.stars, o.life, o.goldSpent, o.towersBuilt,
        o.upgrades, o.steps, simulated, wall, wall > 0 ? simulated / wall : 0.0);
    if (purchases) {
        printPurchases(player);
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    spdlog::set_level(spdlog::level::warn);
    const std::string maps = argc > 1 ? argv[1] : "123";
    const int firstSeed = argc > 2 ? std::atoi(argv[2]) : 1;
    const int seeds = argc > 3 ? std::atoi(argv[3]) : 5;
    for (const char m : maps) {
        if (m < '1' || m > '9') {
            std::fprintf(stderr, "balance_report: maps are digits, not '%c'\n", m);
            return 2;
        }
        for (const auto plan : {tests::PlainPlayer::Plan::Plain, tests::PlainPlayer::Plan::BuildNothing}) {
            for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
                report(m - '0', plan, seed, plan == tests::PlainPlayer::Plan::Plain && seed == firstSeed);
            }
        }
    }
    return 0;
}
