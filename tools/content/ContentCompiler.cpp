// Compiles the content sources into the files the game loads: the configuration tables
// (content/config/*.txtpb, each a part of `Configs`) into pb.bytes, and the maps
// (content/maps/*.txtpb, one `MapData` each, in world-map order) into mapdatas.bytes. The
// content checker runs over the result; any fault fails the build with file:line lines.
#include "data/ContentChecker.h"
#include "data/OrderedMap.h"
#include "data/ProtoCodec.h"

#include "tools/content/ConfigAssembler.h"
#include "tools/content/MapCompleter.h"
#include "tools/content/TextSource.h"
#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

// Written beside the target and renamed over it, so a failed build never leaves half a file.
bool writeFile(const std::string& path, const std::string& bytes) {
    // The temporary file sits in the target's folder, which keeps the rename within one file
    // system.
    const std::string temporary = path + ".tmp";
    {
        // The inner block closes the stream before the rename, which some platforms refuse for an
        // open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Pushes buffered bytes out now, so that a full disk shows up in the test that follows
        // instead of passing unnoticed in the destructor.
        out.flush();
        if (!out) {
            std::cerr << path << ": cannot be written\n";
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::cerr << path << ": cannot be written: " << error.message() << "\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Compiles the game's content sources"};
    std::vector<std::string> configSources;
    std::vector<std::string> mapSources;
    std::string configOut;
    std::string mapsOut;
    app.add_option("--config", configSources, "configuration sources (.txtpb)")
        ->required()
        ->check(CLI::ExistingFile);
    app.add_option("--maps", mapSources, "map sources (.txtpb), in world-map order")
        ->required()
        ->check(CLI::ExistingFile);
    app.add_option("--config-out", configOut, "configuration blob to write")->required();
    app.add_option("--maps-out", mapsOut, "map collection to write")->required();
    CLI11_PARSE(app, argc, argv);

    // Faults from every stage gather here and are printed together near the end, so one build
    // shows as many as possible.
    std::vector<std::string> errors;
    tools::ConfigAssembler assembler;
    for (const auto& path : configSources) {
        ConfigProtobuf::Configs source;
        google::protobuf::TextFormat::ParseInfoTree places;
        // A source that does not load is left out and the next one is still read.
        if (tools::TextSource::load(path, source, places, errors)) {
            assembler.add(path, source, places);
        }
    }
    errors.insert(errors.end(), assembler.errors().begin(), assembler.errors().end());

    ConfigProtobuf::MapDatas maps;
    std::map<std::string, std::string> mapPlaces;
    data::OrderedMap collection(*maps.mutable_data());
    for (const auto& path : mapSources) {
        ConfigProtobuf::MapData map;
        google::protobuf::TextFormat::ParseInfoTree places;
        if (!tools::TextSource::load(path, map, places, errors)) {
            continue;
        }
        // The same wording serves as the lookup key for a checker problem's `where` further down,
        // so the two must stay alike.
        const std::string where = "map " + std::to_string(map.id());
        // The first map with an id is kept; a later one is reported and dropped.
        if (const auto [first, added] = mapPlaces.emplace(where, path); !added) {
            errors.push_back(path + ": " + where + " is written again (first in " + first->second + ")");
            continue;
        }
        // Completed before it is stored, so both the checker and the written file see the finished
        // map.
        tools::MapCompleter::complete(map);
        // Read into a variable first: arguments are evaluated in no fixed order, so `map.id()`
        // beside `std::move(map)` might read a map already emptied.
        const int id = map.id();
        collection.put(id, std::move(map));
    }

    // Runs even after earlier faults. A source that failed to load can therefore cause further
    // problems here, such as rows found missing.
    const data::ContentChecker checker(assembler.configs());
    auto problems = checker.checkConfigs();
    const auto mapProblems = checker.checkMaps(maps);
    problems.insert(problems.end(), mapProblems.begin(), mapProblems.end());
    for (const auto& problem : problems) {
        // Configuration rows are located through the assembler and maps through `mapPlaces`. A
        // problem that neither knows is reported under `content`.
        std::string place = assembler.locate(problem.where);
        if (const auto it = mapPlaces.find(problem.where); it != mapPlaces.end()) {
            place = it->second;
        }
        errors.push_back((place.empty() ? "content" : place) + ": " + problem.line());
    }

    for (const auto& error : errors) {
        std::cerr << error << "\n";
    }
    // Nothing is written after a fault, so the previous output files stay as they were.
    if (!errors.empty()) {
        return 1;
    }
    // The maps are written after the configuration succeeds. If the second write fails, the new
    // configuration is already in place, but the exit code still reports failure.
    return writeFile(configOut, data::ProtoCodec::serialize(assembler.configs())) &&
                   writeFile(mapsOut, data::ProtoCodec::serialize(maps))
               ? 0
               : 1;
}
