#pragma once

#include <string>
#include <vector>

namespace data {

// The ids and keys that the game's code asks of the content by name; the content checker
// makes sure every one of them has its row.
struct ContentKeys {
    // Sound keys requested through the sound manager.
    static const std::vector<std::string>& soundKeys();
    // Screen keys opened through the screen manager.
    static const std::vector<std::string>& screenKeys();
    // Label keys the screens look up whole (not formed from a row's id).
    static const std::vector<std::string>& labelKeys();

    // Tower ids of the build and upgrade menus (five element lines of five) and of the two
    // towers that map decorations place.
    static const std::vector<int>& towerIds();
    // Skill ids the unit classes create, and the active skills of the battle screen.
    static const std::vector<int>& skillIds();
    // Monsters that other monsters summon.
    static const std::vector<int>& monsterIds();
    static const std::vector<int>& heroIds();
    // The technology the technology screen selects first.
    static const std::vector<int>& technologyIds();
    // Soldier kinds, named by "soldierName_" and the id.
    static const std::vector<int>& soldierIds();

    static constexpr int kFirstActiveSkillId = 10000;
    static constexpr int kElementCount = 5;
    static constexpr int kLanguageCount = 16;
};

} // namespace data
