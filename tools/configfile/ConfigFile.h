#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"

#include <filesystem>
#include <optional>

namespace tools {

// Reads the compiled configuration blob (pb.bytes) for the build-time generators.
class ConfigFile final {
public:
    // Nullopt with one line on stderr when the file is missing or does not decode.
    static std::optional<ConfigProtobuf::Configs> load(const std::filesystem::path& path);
};

} // namespace tools
