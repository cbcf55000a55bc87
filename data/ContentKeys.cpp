/*
 * Builds the fixed lists of ids and keys that the content has to provide. Each function keeps its
 * list in a static local, filled on the first call and handed out by constant reference, so
 * callers share one copy that lasts until the program ends. Plain lists are written out; regular
 * families are generated from ranges and from the constants in the header. The label list also
 * draws on the soldier ids, so a new soldier kind asks for a new name label as well.
 */
#include "data/ContentKeys.h"

#include <numeric>

namespace data {
namespace {

// Both ends are included, hence the + 1: range(1, 6) gives the six ids 1 to 6. The lowest `last`
// allowed is `first` - 1, which gives an empty list; below that the negative count would become a
// huge size in the cast.
std::vector<int> range(int first, int last) {
    std::vector<int> ids(static_cast<std::size_t>(last - first + 1));
    std::iota(ids.begin(), ids.end(), first);
    return ids;
}

} // namespace

const std::vector<std::string>& ContentKeys::soundKeys() {
    static const std::vector<std::string> keys = {
        "openUI",       "closeUI", "upgrade",         "buy",        "gold1",    "gold2",
        "dead1",        "dead2",   "shejian",         "huopao",     "shuipao",  "guangshufashe",
        "sou",          "gatling", "huoqiang",        "qiangsheng", "tankepao", "baozha",
        "feijian",      "leiji",   "liuxing",         "zhiliao",    "nuhou",    "huo",
        "hailangsheng", "haiou",   "jingyujiaosheng",
    };
    return keys;
}

const std::vector<std::string>& ContentKeys::screenKeys() {
    static const std::vector<std::string> keys = {
        "adsui",       "battlemainui", "chooseskillui", "gameoverui", "heroui",    "mainui",
        "mapeditorui", "messagebox",   "monsterui",     "promptui",   "setmenuui", "setui",
        "shopui",      "technologyui", "tipui",         "towerui",    "wuxingui",
    };
    return keys;
}

const std::vector<std::string>& ContentKeys::labelKeys() {
    // The lambda runs once, on the first call, because the loops after the written-out keys cannot
    // be part of an initialiser list.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> list = {
            "adsui_lable1",
            "adsui_lable2",
            "adsui_lable3",
            "adsui_lable4",
            "adsui_lable5",
            "adsui_lable6",
            "adsui_lable7",
            "backMenu",
            "buyItemLimit",
            "chooseSkillUI_label1",
            "chooseSkillUI_label2",
            "freeBtnText",
            "heroBaseMultipleLabel",
            "heroReliveLabel",
            "heroTooltip1",
            "heroTooltip2",
            "heroUpgradeBtnText",
            "heroUpgradeMultipleLabel",
            "mainUI_Btn1Name",
            "mainUI_Btn2Name",
            "mainUI_Btn3Name",
            "mainUI_Btn4Name",
            "mainUI_Btn5Name",
            "mainUI_Btn6Name",
            "mainUI_label1",
            "mapEditorUI_maplistGoldText",
            "mapEditorUI_maplistIDText",
            "mapEditorUI_maplistLifeText",
            "mapEditorUI_maplistWaveText",
            "map_lable1",
            "messageBoxBtn",
            "messageBoxTitle",
            "msg_1",
            "noDiamond",
            "restartGameText",
            "seMenuUI_label1",
            "setui_lable1",
            "setui_lable2",
            "setui_lable3",
            "setui_lable4",
            "setui_lable5",
            "setui_lable6",
            "shopUI_BuyBtnText",
            "skillUI_lable1",
            "skillUI_lable2",
            "technologyUI_lable1",
            "technologyUI_lable2",
            "tipui_monsterTip",
            "tipui_monster_tip1",
            "tipui_monster_tip2",
            "tipui_monster_tip3",
            "tipui_monster_tip4",
            "tipui_monster_tip5",
            "tipui_monster_tip6",
            "tipui_title",
            "towerUI_label2",
            "wuxingTooltip1",
            "wuxing_chakan",
            "wuxing_descA",
            "wuxing_descB",
            "wuxing_descC",
            "wuxing_infoA",
            "wuxing_infoB",
            "wuxing_infoC",
            "wuxing_lock",
            "wuxing_unlock",
            "yang",
            "yin",
        };
        // The element names: "wuxing_" and the element id.
        for (int element = 1; element <= kElementCount; ++element) {
            list.push_back("wuxing_" + std::to_string(element));
        }
        // Builds the soldier list first if nothing has asked for it yet. soldierIds() must
        // therefore not call back into labelKeys(), whose static is still being initialised at
        // this point. The keys run from "soldierName_1001" to "soldierName_1009".
        for (const int soldier : soldierIds()) {
            list.push_back("soldierName_" + std::to_string(soldier));
        }
        // The map editor's attribute panel, filled by object name.
        for (const char* label :
             {"titleLabel", "goldLabel", "levelLabel", "towersLabel", "skillsLabel", "imageIdLabel",
              "groundLabel", "roadLabel", "okLabel", "pickerLabel", "closeLabel"}) {
            list.push_back(std::string("mapAttr_") + label);
        }
        // The map editor's waves panel, filled by object name.
        for (const char* label :
             {"numLabel", "xLabel", "yLabel", "delayLabel", "intervalLabel", "bossLabel", "okLabel"}) {
            list.push_back(std::string("waveUI_") + label);
        }
        return list;
    }();
    return keys;
}

const std::vector<int>& ContentKeys::towerIds() {
    static const std::vector<int> ids = [] {
        std::vector<int> list;
        for (int line = 1; line <= kElementCount; ++line) {
            for (int step = 1; step <= 5; ++step) {
                list.push_back(10000 + 10 * line + step);
            }
        }
        // These two ids follow the same pattern as a sixth line, so raising kElementCount to 6
        // would list both of them twice.
        list.push_back(10061);
        list.push_back(10062);
        return list;
    }();
    return ids;
}

const std::vector<int>& ContentKeys::skillIds() {
    static const std::vector<int> ids = [] {
        // The two blocks are not contiguous: 24 ids from 1008 to 1031, then the three active
        // skills 10000 to 10002, which follow kFirstActiveSkillId if it moves.
        std::vector<int> list = range(1008, 1031);
        for (const int active : range(kFirstActiveSkillId, kFirstActiveSkillId + 2)) {
            list.push_back(active);
        }
        return list;
    }();
    return ids;
}

const std::vector<int>& ContentKeys::monsterIds() {
    static const std::vector<int> ids = {1011, 1022};
    return ids;
}

const std::vector<int>& ContentKeys::heroIds() {
    static const std::vector<int> ids = range(1, 6);
    return ids;
}

const std::vector<int>& ContentKeys::technologyIds() {
    static const std::vector<int> ids = {1001};
    return ids;
}

const std::vector<int>& ContentKeys::soldierIds() {
    static const std::vector<int> ids = range(1001, 1009);
    return ids;
}

} // namespace data
