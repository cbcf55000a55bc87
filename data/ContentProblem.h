#pragma once

#include <string>

namespace data {

// One fault of the content, named by where it sits ("map 2", "TowerConfigs 10011"), the field
// inside it ("waves.data[0].monsters[1].monsterId", empty for the whole row) and what is wrong.
struct ContentProblem {
    std::string where;
    std::string field;
    std::string message;

    std::string line() const { return where + ": " + (field.empty() ? "" : field + ": ") + message; }
};

} // namespace data
