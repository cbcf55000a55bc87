// Synthesises a short 16-bit mono WAV for every clip the configuration's sound table names,
// at OUT/sound/<the clip's path under assets/gamelogic/res/>.
#include "tools/configfile/ConfigFile.h"
#include "tools/soundgen/Synth.h"
#include "tools/soundgen/WavFile.h"
#include <CLI/CLI.hpp>

#include <iostream>
#include <string_view>

namespace {

constexpr std::string_view kResourcePrefix = "assets/gamelogic/res/";

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path config;
    std::filesystem::path out;
    CLI::App cli{"Synthesises the game's sounds"};
    cli.add_option("--config", config, "The compiled configuration blob (pb.bytes)")->required();
    cli.add_option("--out", out, "The asset source tree to write (OUT/sound/...)")->required();
    CLI11_PARSE(cli, argc, argv);

    const auto configs = tools::ConfigFile::load(config);
    if (!configs) {
        return 1;
    }
    bool ok = true;
    for (const auto& entry : configs->audioclipconfigs()) {
        for (const std::string& file : entry.value().files()) {
            const std::string_view path = file;
            if (!path.starts_with(kResourcePrefix) || path.find("..") != std::string_view::npos) {
                std::cerr << "sound generator: clip '" << file << "' of '" << entry.key() << "' lies outside "
                          << kResourcePrefix << "\n";
                ok = false;
                continue;
            }
            // The clip is named after its file, so two keys sharing a file get the same sound.
            const std::filesystem::path relative(path.substr(kResourcePrefix.size()));
            const auto samples = tools::Synth::render(relative.stem().string(), entry.value().loop());
            ok = tools::WavFile::save(samples, out / "sound" / relative) && ok;
        }
    }
    return ok ? 0 : 1;
}
