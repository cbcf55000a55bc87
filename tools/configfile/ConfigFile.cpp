/*
 * Reads the whole blob into memory and parses it as one protobuf message, with a separate error
 * line for each of the two steps.
 */
#include "tools/configfile/ConfigFile.h"

#include "data/ProtoCodec.h"
#include "engine/io/AtomicFile.h"

#include <iostream>

namespace tools {

std::optional<ConfigProtobuf::Configs> ConfigFile::load(const std::filesystem::path& path) {
    const auto bytes = engine::readFileBytes(path);
    if (!bytes) {
        std::cerr << path.string() << ": cannot be read\n";
        return std::nullopt;
    }
    auto configs = data::ProtoCodec::parse<ConfigProtobuf::Configs>(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    // Falls through to the return, since the empty optional already means failure.
    if (!configs) {
        std::cerr << path.string() << ": does not parse as ConfigProtobuf.Configs\n";
    }
    return configs;
}

} // namespace tools
