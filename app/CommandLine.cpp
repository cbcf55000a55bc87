/*
 * Turns argv into either a filled Options or an exit code. CLI11 writes the flags straight into a
 * local Options, then the screenshot name is checked, then an input script is loaded and its steps
 * are moved in. A failure at any of these stages prints its message and returns at once, so a
 * result that holds options has passed them all.
 */
#include "app/CommandLine.h"

#include "engine/input/InputScriptParser.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace app {

ParseResult parseCommandLine(int argc, char** argv) {
    Options options;
    CLI::App cli{"Tallowfen: a tower-defence game of the five elements"};
    cli.add_flag("--headless", options.headless, "No window: software rendering, silent audio");
    cli.add_option("--frames", options.frames, "Quit after N rendered frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--screenshot", options.screenshot, "Write a PNG of the last frame to FILE.png");
    cli.add_option("--data-dir", options.dataDir, "Persistent data folder (save file, logs)");
    cli.add_option("--assets-dir", options.assetsDir, "Packaged assets folder");
    cli.add_option("--lang", options.lang, "Language key, such as en, zh or ja");
    cli.add_option("--seed", options.seed, "Seed of the random sources, for repeatable runs and battles");
    cli.add_flag("--verbose", options.verbose, "Log debug lines");
    cli.add_flag("--map-editor", options.mapEditor, "Show the map editor's button on the settings screen");
    // Stays a local because only the parsed steps are handed on, not the path.
    std::filesystem::path inputScript;
    cli.add_option("--input-script", inputScript, "Run the steps of a test script FILE (see the README)");
    try {
        // CLI11 reports --help by throwing as well, and CallForHelp derives from ParseError, so
        // its handler has to come first or help would end with code 2.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        return {std::nullopt, 0};
    } catch (const CLI::ParseError& e) {
        std::cerr << "tallowfen: " << e.what() << "\nRun 'tallowfen --help' for the list of flags.\n";
        return {std::nullopt, 2};
    }
    // An empty path means no screenshot was asked for. The comparison is case-sensitive, so
    // "shot.PNG" is refused.
    if (!options.screenshot.empty() && options.screenshot.extension() != ".png") {
        std::cerr << "tallowfen: --screenshot needs a file name ending in .png\n";
        return {std::nullopt, 2};
    }
    if (!inputScript.empty()) {
        auto script = engine::InputScriptParser::load(inputScript);
        // Every error is printed before the return below, so one run shows all the mistakes in a
        // script.
        for (const auto& error : script.errors) {
            std::cerr << "tallowfen: " << inputScript.string() << ":" << error.line << ": " << error.message
                      << "\n";
        }
        if (!script.errors.empty()) {
            return {std::nullopt, 2};
        }
        options.inputScript = std::move(script.steps);
    }
    return {options, 0};
}

} // namespace app
