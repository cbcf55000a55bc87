// Packs the game's asset source trees into bundles, their manifest and the content list.
#include "tools/bundler/BundlePlan.h"
#include <CLI/CLI.hpp>

#include <iostream>

// Collects first and writes afterwards, so a fault in the sources leaves the output folder
// untouched. Returns 1 on failure, which lets a build script stop.
int main(int argc, char** argv) {
    std::vector<std::filesystem::path> roots;
    std::filesystem::path out;
    std::string platform = "Android";
    CLI::App cli{"Packs asset folders into bundles and writes remoteFileListConfig.bytes"};
    cli.add_option("--root", roots, "A folder whose sub-folders are bundles (repeatable)")->required();
    cli.add_option("--out", out, "The content folder to write")->required();
    cli.add_option("--platform", platform, "Folder and name of the manifest bundle");
    CLI11_PARSE(cli, argc, argv);

    const auto plan = tools::BundlePlan::collect(roots);
    if (!plan) {
        return 1;
    }
    // `collect` prints its own reasons, but `write` just returns false, so the message for a
    // failed write has to come from here.
    if (!plan->write(out, platform)) {
        std::cerr << "bundle packer: writing " << out.string() << " failed\n";
        return 1;
    }
    std::cout << "bundle packer: " << plan->bundles().size() << " bundles written to " << out.string()
              << "\n";
    return 0;
}
