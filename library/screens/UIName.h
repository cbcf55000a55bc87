/*
 * Holds the screen keys as compile-time C strings, so a misspelt constant fails to build instead
 * of failing at run time. Each converts to std::string where UIManager takes a key, and that text
 * is looked up both in the screen-path table and in the map of open screens, so changing a value
 * means changing the table's row too.
 */
#pragma once

namespace library {

// Every screen key of the game; each equals its own name.
struct UIName final {
    static constexpr const char* adsui = "adsui";
    static constexpr const char* heroui = "heroui";
    static constexpr const char* battlemainui = "battlemainui";
    static constexpr const char* gameoverui = "gameoverui";
    static constexpr const char* mainui = "mainui";
    static constexpr const char* tipui = "tipui";
    static constexpr const char* colorpicker = "colorpicker";
    static constexpr const char* mapeditorui = "mapeditorui";
    static constexpr const char* monsterui = "monsterui";
    static constexpr const char* messagebox = "messagebox";
    static constexpr const char* promptui = "promptui";
    static constexpr const char* setmenuui = "setmenuui";
    static constexpr const char* setui = "setui";
    static constexpr const char* shopui = "shopui";
    static constexpr const char* chooseskillui = "chooseskillui";
    static constexpr const char* skillui = "skillui";
    static constexpr const char* technologyui = "technologyui";
    static constexpr const char* towerui = "towerui";
    static constexpr const char* wuxingui = "wuxingui";
};

} // namespace library
