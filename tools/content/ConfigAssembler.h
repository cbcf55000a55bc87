#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"

#include <google/protobuf/text_format.h>

#include <map>
#include <string>
#include <vector>

namespace tools {

// Joins the configuration sources into one `Configs`. A source's table entry may leave out
// either its key or its row's id (field 1 of every row), and gets the one it wrote for both;
// a key written twice, in one source or across sources, is an error.
class ConfigAssembler final {
public:
    void add(const std::string& path, const ConfigProtobuf::Configs& source,
             const google::protobuf::TextFormat::ParseInfoTree& places);

    const ConfigProtobuf::Configs& configs() const { return assembled; }
    const std::vector<std::string>& errors() const { return faults; }

    // "path:line" where the row named `where` ("TowerConfigs 10011") was written; empty when
    // no source wrote it.
    std::string locate(const std::string& where) const;

private:
    ConfigProtobuf::Configs assembled;
    std::vector<std::string> faults;
    std::map<std::string, std::string> places;
};

} // namespace tools
