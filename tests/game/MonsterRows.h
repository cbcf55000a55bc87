#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace tests {

// A shipped monster row: its id, the kind its comment names and its flying mark.
struct MonsterRow {
    int id = 0;
    std::string kind;
    int isFly = 0;
};

// The rows of the shipped content/config/monsters.txtpb, in file order.
inline std::vector<MonsterRow> shippedMonsterRows() {
    std::ifstream in(std::filesystem::path(TALLOWFEN_CONTENT_ASSETS) / ".." / "config" / "monsters.txtpb");
    EXPECT_TRUE(in);
    std::vector<MonsterRow> rows;
    const std::regex comment(R"(^# (\w+))");
    const std::regex row(R"(^MonsterConfigs \{ value \{ ID: (\d+))");
    const std::regex fly(R"(IsFly: (\d+))");
    std::string line;
    std::string kind;
    std::smatch m;
    while (std::getline(in, line)) {
        if (std::regex_search(line, m, comment)) {
            kind = m[1];
        } else if (std::regex_search(line, m, row)) {
            MonsterRow r{std::stoi(m[1]), kind, 0};
            if (std::regex_search(line, m, fly)) {
                r.isFly = std::stoi(m[1]);
            }
            rows.push_back(r);
        }
    }
    return rows;
}

inline std::string monsterTemplate(int id) {
    return "assets/gamelogic/res/prefab/monster/" + std::to_string(id) + ".prefab";
}

} // namespace tests
