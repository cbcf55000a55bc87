// Plays the shipped maps headless with each balance strategy over the balance seeds and prints
// how each battle ended, then a summary per map and strategy: the figures the shipped content
// is tuned against (BalanceTest asserts the rules) and how fast a whole level simulates.
//
//   balance_report [maps, e.g. 123] [strategies, e.g. plain,full] [seeds, e.g. 1,2,7] [trace]
//
// Without arguments: maps 1 to 3, every strategy, the balance seeds. With "trace", every loss of
// life is printed with its step and wave, to see which wave a change must aim at.

#include "flow/Level.h"
#include "tests/support/BalanceStrategies.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/PlainPlayer.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Turns a battle's step count into simulated seconds: 5,400 steps are 180 s.
constexpr double kStepsPerSecond = 30.0;

// Splits at commas and drops empty parts, so "1,,2," gives "1" and "2", and an empty text gives an
// empty list.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');) {
        if (!part.empty()) {
            parts.push_back(part);
        }
    }
    return parts;
}

// Tallies one map and strategy over the seeds. The two life bounds start beyond the expected
// range, low above high, so the first battle sets both.
struct Summary {
    int played = 0;
    int wins = 0;
    int threeStars = 0;
    int leastLife = 1 << 30;
    int mostLife = -1;
};

// Plays one battle in a HeadlessGame of its own and prints its line. If the game does not start,
// the default Outcome goes back to main, which still counts it as played.
tests::PlainPlayer::Outcome report(int map, const tests::BalanceStrategy& strategy, std::uint32_t seed,
                                   bool trace) {
    tests::HeadlessGame game(TALLOWFEN_PACKAGED_ASSETS);
    if (!game.started()) {
        std::printf("map %d: the game did not start\n", map);
        return {};
    }
    tests::PlainPlayer player(strategy.options);
    // No real life count is expected to be -1, so the first traced step prints a line too and
    // shows the starting life.
    int life = -1;
    if (trace) {
        // Called during play(); it holds `life` by reference to compare each step with the last
        // printed value. Any change prints a line, a gain as well as a loss.
        player.onStep = [&life](const flow::Level& level) {
            if (level.economy().life() != life) {
                life = level.economy().life();
                std::printf("    step %5lld wave %2d life %2d gold %4d\n",
                            static_cast<long long>(level.battle().step()), level.waves().currentWaveNum(),
                            life, level.economy().gold());
            }
        };
    }
    // The clock starts once the game is up, so the speed figure covers play() alone and not the
    // start-up.
    const auto start = std::chrono::steady_clock::now();
    const tests::PlainPlayer::Outcome o = player.play(game, map, seed);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double simulated = o.steps / kStepsPerSecond;
    // The last figure is simulated time over wall time: 5,400 steps played in 0.5 s give 180 / 0.5
    // = 360x. A wall time of zero prints 0 instead of dividing.
    std::printf(
        "map %d %-13s seed %4u: %-10s stars %d life %2d gold left %4d spent %5d | built %2d "
        "upgrades %2d (to level %d) skills %2d casts %3d hero moves %2d combos %2d | %5d steps = %6.1f s, "
        "%.0fx real time\n",
        map, std::string(strategy.name).c_str(), seed, !o.finished ? "unfinished" : (o.won ? "won" : "lost"),
        o.stars, o.life, o.goldLeft, o.goldSpent, o.towersBuilt, o.upgrades, o.highestLevel, o.skillLevels,
        o.casts, o.heroMoves, o.combos, o.steps, simulated, wall > 0 ? simulated / wall : 0.0);
    // Flushed after each battle, so progress shows at once even when the output goes to a file or
    // pipe.
    std::fflush(stdout);
    return o;
}

} // namespace

int main(int argc, char** argv) {
    spdlog::set_level(spdlog::level::warn);
    // Each character is one map, without commas, unlike the other two lists: "13" means maps 1 and
    // 3.
    const std::string maps = argc > 1 ? argv[1] : "123";
    std::vector<const tests::BalanceStrategy*> strategies;
    if (argc > 2) {
        for (const std::string& name : split(argv[2])) {
            const tests::BalanceStrategy* s = tests::balanceStrategy(name);
            // An unknown name ends the run with status 2 before any battle is played.
            if (s == nullptr) {
                std::fprintf(stderr, "balance_report: no strategy '%s'\n", name.c_str());
                return 2;
            }
            strategies.push_back(s);
        }
    } else {
        for (const tests::BalanceStrategy& s : tests::balanceStrategies()) {
            strategies.push_back(&s);
        }
    }
    std::vector<std::uint32_t> seeds(std::begin(tests::kBalanceSeeds), std::end(tests::kBalanceSeeds));
    if (argc > 3) {
        seeds.clear();
        for (const std::string& seed : split(argv[3])) {
            seeds.push_back(static_cast<std::uint32_t>(std::strtoul(seed.c_str(), nullptr, 10)));
        }
    }
    // Read only as the fourth argument, so tracing needs maps, strategies and seeds spelled out
    // before it.
    const bool trace = argc > 4 && std::string(argv[4]) == "trace";
    // The whole list is checked before the first battle, so a bad last character does not surface
    // after minutes of play.
    for (const char m : maps) {
        if (m < '1' || m > '9') {
            std::fprintf(stderr, "balance_report: maps are digits, not '%c'\n", m);
            return 2;
        }
    }
    // Rows are kept until all battles are done, so the table prints in one piece below the battle
    // lines.
    std::vector<std::string> table;
    for (const char m : maps) {
        for (const tests::BalanceStrategy* strategy : strategies) {
            Summary sum;
            for (const std::uint32_t seed : seeds) {
                // Subtracting '0' turns the digit into its number, '3' into 3; the check above
                // keeps it within 1 to 9.
                const tests::PlainPlayer::Outcome o = report(m - '0', *strategy, seed, trace);
                ++sum.played;
                sum.wins += o.won ? 1 : 0;
                sum.threeStars += o.stars == 3 ? 1 : 0;
                sum.leastLife = std::min(sum.leastLife, o.life);
                sum.mostLife = std::max(sum.mostLife, o.life);
            }
            char line[160];
            std::snprintf(line, sizeof line, "| %c | %-13s | %d/%d | %d/%d | %d-%d |", m,
                          std::string(strategy->name).c_str(), sum.wins, sum.played, sum.threeStars,
                          sum.played, sum.leastLife, sum.mostLife);
            table.emplace_back(line);
        }
    }
    std::printf("\n| map | strategy | won | 3 stars | life |\n|---|---|---|---|---|\n");
    for (const std::string& line : table) {
        std::printf("%s\n", line.c_str());
    }
    return 0;
}
