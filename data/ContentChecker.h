#pragma once

#include "data/ContentProblem.h"
#include "data/Protobuf/ConfigProtobuf.pb.h"

#include <vector>

namespace data {

// Refuses content the game would trip over: rows and maps that name ids their tables lack,
// rows the code asks for by id or key that are missing, values outside what the readers
// expect, label keys without a text in every language, and broken maps. Run by the content
// compiler, by a test over the shipped content and by the map editor.
class ContentChecker final {
public:
    explicit ContentChecker(const ConfigProtobuf::Configs& configs) : configs(configs) {}

    // Every problem of the configuration tables, one per fault, in table order.
    std::vector<ContentProblem> checkConfigs() const;
    // Every problem of the map collection, one per fault, in map order.
    std::vector<ContentProblem> checkMaps(const ConfigProtobuf::MapDatas& maps) const;
    std::vector<ContentProblem> checkMap(const ConfigProtobuf::MapData& map) const;

private:
    void checkKeys(std::vector<ContentProblem>& problems) const;
    void checkRequired(std::vector<ContentProblem>& problems) const;
    void checkUnits(std::vector<ContentProblem>& problems) const;
    void checkTechnologies(std::vector<ContentProblem>& problems) const;
    void checkShopAndFiles(std::vector<ContentProblem>& problems) const;
    void checkLanguage(std::vector<ContentProblem>& problems) const;
    void requireLabel(const std::string& key, const std::string& where, const std::string& field,
                      std::vector<ContentProblem>& problems) const;

    const ConfigProtobuf::Configs& configs;
};

} // namespace data
