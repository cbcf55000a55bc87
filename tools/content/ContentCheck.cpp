// Runs the content checker over a compiled configuration blob and map collection, as the
// game would load them; prints one line per problem and fails when there is any.
#include "data/ContentChecker.h"
#include "data/ProtoCodec.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// Reads the file as raw bytes and parses them into `message`. A file that cannot be opened leaves
// the stream failed, so it ends in the same error line as one that does not parse.
template <class M>
bool load(const std::string& path, M& message) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in || !data::ProtoCodec::parseInto(bytes.str(), message)) {
        std::cerr << path << ": does not parse as " << message.GetTypeName() << "\n";
        return false;
    }
    return true;
}

} // namespace

// Returns 1 both for unreadable input and for content with problems, so a build can rely on the
// exit code alone.
int main(int argc, char** argv) {
    CLI::App app{"Checks the game's compiled content"};
    std::string configPath;
    std::string mapsPath;
    app.add_option("config", configPath, "configuration blob (pb.bytes)")->required();
    app.add_option("maps", mapsPath, "map collection (mapdatas.bytes)")->required();
    CLI11_PARSE(app, argc, argv);

    ConfigProtobuf::Configs configs;
    ConfigProtobuf::MapDatas maps;
    // The maps are not read when the configuration fails, so just the first bad file is reported.
    if (!load(configPath, configs) || !load(mapsPath, maps)) {
        return 1;
    }
    const data::ContentChecker checker(configs);
    auto problems = checker.checkConfigs();
    const auto mapProblems = checker.checkMaps(maps);
    // Joined so that configuration problems print before map problems and one count covers both.
    problems.insert(problems.end(), mapProblems.begin(), mapProblems.end());
    for (const auto& problem : problems) {
        std::cerr << problem.line() << "\n";
    }
    // The summary goes to stdout and the problems to stderr, so they can be redirected separately.
    std::cout << configs.towerconfigs_size() << " towers, " << configs.monsterconfigs_size() << " monsters, "
              << configs.languageconfigs_size() << " labels, " << maps.data_size() << " maps; "
              << problems.size() << " problems\n";
    return problems.empty() ? 0 : 1;
}
