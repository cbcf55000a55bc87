#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"

#include <string>
#include <utility>
#include <vector>

namespace tools {

// What the art generator draws, taken from the configuration so that every id the game looks
// up has its picture: ids, elements and the names that pick a look.
struct ArtContent {
    struct Tower {
        int id = 0;
        int level = 0;
        int wuXing = 0;
        // The row's Name, the tower's kind.
        std::string name;
    };
    struct Monster {
        int id = 0;
        int wuXing = 0;
        bool flies = false;
        int hp = 0;
        int armor = 0;
        std::string name;
    };
    struct Named {
        int id = 0;
        std::string name;
    };
    struct Skill {
        int id = 0;
        std::string name;
        int wuXing = 0; // of a tower that lists it, 0 when none does
    };

    std::vector<Tower> towers;
    std::vector<Monster> monsters;
    std::vector<Named> heroes;
    std::vector<Skill> skills;
    // Soldiers have no table; their ids come from the "soldierName_<id>" labels.
    std::vector<int> soldiers;
    // Battle items by the id the item bar and the item atlas use (the shop row's ItemId, or
    // its Id when that is 0), and the rows the skill atlas must show instead (ItemId 0).
    std::vector<int> items;
    std::vector<int> shopRowsInSkillAtlas;
    std::vector<int> payPacks;
    std::vector<std::string> mapParts;
    // Technologies by id, each pictured by its first boost (a BuffType number, 0 for none).
    std::vector<std::pair<int, int>> technologies;

    static ArtContent from(const ConfigProtobuf::Configs& configs);
};

} // namespace tools
