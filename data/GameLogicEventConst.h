/*
 * Holds the texts that identify events, so that code raising an event and code listening for it
 * can share one string instead of repeating a literal. Both classes are only scopes for constants
 * and cannot be instantiated. The strings are inline members, so the whole program has one object
 * for each, however many sources include this header. What an event carries is not expressed in
 * its name's type.
 */
#pragma once

#include <string>

namespace data {

// Names of the game's events. Five differ from their constant's name: gold_change,
// diamond_change, level_change, towerMaxLevel_change and status_change.
class GameLogicEventConst final {
public:
    GameLogicEventConst() = delete;

    static inline const std::string readGameProgressComplete = "readGameProgressComplete";
    static inline const std::string gold_change = "goldChange";
    static inline const std::string diamond_change = "diamondChange";
    static inline const std::string level_change = "levelChange";
    static inline const std::string towerMaxLevel_change = "towerMaxLevelChange";
    // Keeps its underscore in the text too, unlike towerMaxLevel_change just above, whose text is
    // "towerMaxLevelChange".
    static inline const std::string towerNum_change = "towerNum_change";
    // GameGlobalData raises this with the BuffType whenever a status value is written.
    static inline const std::string status_change = "statusChange";
    static inline const std::string castleHP_change = "castleHP_change";
    static inline const std::string technology_change = "technology_change";
    static inline const std::string googleAdsRewardEvent = "googleAdsRewardEvent";
    static inline const std::string cameraScale = "cameraScale";
    static inline const std::string heroInBattleChange = "heroInBattleChange";
    static inline const std::string monsterDebrisNumChange = "monsterDebrisNumChange";
    static inline const std::string heroUpgradeStar = "heroUpgradeStar";
    static inline const std::string selectedHero = "selectedHero";
    static inline const std::string towerSkillChange = "towerSkillChange";
    static inline const std::string gameSceneClick = "gameSceneClick";
    static inline const std::string showTowerMenu = "showTowerMenu";
    static inline const std::string showTowerUpgrader = "showTowerUpgrader";
    static inline const std::string showTowerSkill = "showTowerSkill";
    static inline const std::string showSelectEntityInfo = "showSelectEntityInfo";
    static inline const std::string waveChange = "waveChange";
    static inline const std::string life_change = "life_change";
    // Raised when a level's best stars rise and also when the level records are loaded, so a
    // listener cannot assume a level was just won.
    static inline const std::string star_change = "star_change";
    static inline const std::string monster_create = "monster_create";
    static inline const std::string waveBtn_Destroy = "waveBtn_Destroy";
    // The running battle ended; the payload is a flow::BattleResult. The controller opens the
    // result screen on it.
    static inline const std::string battleEnd = "battleEnd";
};

class UIEventConst final {
public:
    UIEventConst() = delete;

    // The text differs from the constant's name, so a search for one does not find the other.
    static inline const std::string SDK_Login_SUCCESS = "loginSuccess";
};

} // namespace data
