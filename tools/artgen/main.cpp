// Draws the game's art from its configuration: the sprite-list assets and loose textures.
//
// A sprite-list asset (NAME.asset, JSON) names its texture and lists its sprites in order:
//   {"texture": "assets/gamelogic/res/image/towerIconAtlas.png",
//    "sprites": [{"name": "10011", "rect": [x, y, w, h], "pivot": [0.5, 0.92]}, ...]}
// rect is in texture pixels with y down from the top-left corner; pivot is the sprite's anchor
// in 0..1 of its width and height, also from the top-left. The game looks sprites up by name
// and takes the first of a name.
#include "tools/artgen/ArtGenerator.h"
#include "tools/artgen/PngFile.h"
#include "tools/configfile/ConfigFile.h"
#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    std::filesystem::path config;
    std::filesystem::path out;
    std::filesystem::path sheet;
    CLI::App cli{"Draws the game's atlases and textures"};
    cli.add_option("--config", config, "The compiled configuration blob (pb.bytes)")->required();
    cli.add_option("--out", out, "The asset source tree to write (OUT/image/image/...)")->required();
    cli.add_option("--contact-sheet", sheet, "Also write every atlas into one PNG for review");
    CLI11_PARSE(cli, argc, argv);

    const auto configs = tools::ConfigFile::load(config);
    if (!configs) {
        return 1;
    }
    const tools::ArtContent content = tools::ArtContent::from(*configs);
    if (!tools::ArtGenerator::generate(content, out)) {
        return 1;
    }
    if (!sheet.empty() &&
        !tools::PngFile::save(tools::ArtGenerator::contactSheet(tools::ArtGenerator::atlases(content)),
                              sheet)) {
        return 1;
    }
    return 0;
}
