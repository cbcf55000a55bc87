/*
 * Checks the tip that describes a monster: first the grading functions at their bounds, then the
 * text that setData() builds from the monster's row and the language labels. The fixture writes
 * the row and labels before it opens the battle, and openTip() then gives the screen on which
 * setData() is called. An open tip also has to follow a change of language.
 */
#include "screens/battle/TipUI.h"

#include "data/StoreTables.h"
#include "library/screens/UIManager.h"
#include "tests/game/BattleScreenFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

class TipUITest : public BattleScreenFixture {
protected:
    static constexpr int kMonsterId = 1005;

    void SetUp() override {
        BattleScreenFixture::SetUp();
        auto& row = addMonsterRow(kMonsterId);
        // Several values sit right on a bound, such as 200 health and 0.7 speed, so a comparison
        // that is off by one changes the expected words.
        row.set_hp(200);
        row.set_armor(39);
        row.set_magicarmor(60);
        row.set_dodge(45);
        row.set_speed(0.7f);
        // The attack is graded on the sum, 90 + 110 = 200, which is medium. The average of 100
        // would be weak.
        row.set_minattack(90);
        row.set_maxattack(110);
        row.set_costlife(2);
        addLabel("monsterName_1005", "石像鬼");
        // The bars keep the seven values apart, so a swapped or missing one shows up in the
        // comparison.
        addLabel("tipui_monsterTip", "{0}|{1}|{2}|{3}|{4}|{5}|{6}");
        for (int i = 1; i <= 6; ++i) {
            addLabel("tipui_monster_tip" + std::to_string(i), "t" + std::to_string(i));
        }
        openBattle();
        library::UIManager::LangKeyHolder = std::make_shared<data::DataLangKeyHolder>();
    }
    std::shared_ptr<TipUI> openTip() {
        const auto screen = flow::GameControl::openScreen("tipui");
        return screen ? screen->getComponent<TipUI>() : nullptr;
    }
};

// The lower bound belongs to the higher grade: 199 is low, 200 is medium, and 500 is high. Speed
// 0.7f has to be compared as a float, because it lies just below the double 0.7.
TEST_F(TipUITest, GradesHaveTheirBoundsAndColours) {
    using G = TipUI::Grade;
    struct Case {
        const char* name;
        G got;
        G expected;
    };
    const Case cases[] = {
        {"health 199", TipUI::grade(199, 200, 500), TipUI::kLow},
        {"health 200", TipUI::grade(200, 200, 500), TipUI::kMedium},
        {"health 499", TipUI::grade(499, 200, 500), TipUI::kMedium},
        {"health 500", TipUI::grade(500, 200, 500), TipUI::kHigh},
        {"speed 0.69", TipUI::speedGrade(0.69f), TipUI::kSlow},
        {"speed 0.7", TipUI::speedGrade(0.7f), TipUI::kMedium},
        {"speed 0.99", TipUI::speedGrade(0.99f), TipUI::kMedium},
        {"speed 1", TipUI::speedGrade(1.0f), TipUI::kFast},
        {"attack 199", TipUI::attackGrade(199), TipUI::kWeak},
        {"attack 200", TipUI::attackGrade(200), TipUI::kMedium},
        {"attack 399", TipUI::attackGrade(399), TipUI::kMedium},
        {"attack 400", TipUI::attackGrade(400), TipUI::kHigh},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(c.got.key, c.expected.key);
        EXPECT_STREQ(c.got.colour, c.expected.colour);
    }
    EXPECT_STREQ(TipUI::kLow.colour, "#8AA452");
    EXPECT_STREQ(TipUI::kMedium.colour, "#428D6B");
    EXPECT_STREQ(TipUI::kHigh.colour, "#D44C52");
}

TEST_F(TipUITest, TheTipGradesTheMonstersRowInColouredWords) {
    const auto tip = openTip();
    ASSERT_TRUE(tip);
    tip->setData(kMonsterId);
    EXPECT_EQ(tip->nameText->text, flow::GameControl::getLang("monsterName_1005"));
    // Builds the expected word from its label number: 1 is high, 2 is medium and 3 is low.
    const auto word = [](int n, const char* colour) {
        return std::string("<color=") + colour + ">" +
               flow::GameControl::getLang("tipui_monster_tip" + std::to_string(n)) + "</color>";
    };
    // Health 200 medium, armour 39 low, magic armour 60 high, dodge 45 medium, speed 0.7 medium,
    // attack 200 medium, two lives.
    EXPECT_EQ(tip->descText->text, word(2, "#428D6B") + "|" + word(3, "#8AA452") + "|" + word(1, "#D44C52") +
                                       "|" + word(2, "#428D6B") + "|" + word(2, "#428D6B") + "|" +
                                       word(2, "#428D6B") + "|2");
}

TEST_F(TipUITest, ItsTitleAndTextFollowTheLanguage) {
    const auto tip = openTip();
    tip->setData(kMonsterId);
    frame();
    EXPECT_EQ(tip->titleText->text, flow::GameControl::getLang("tipui_title")) << "when it opens";
    library::UIManager::changeLangauge("en");
    // No frame runs in between, so the texts must change within the language call itself.
    EXPECT_EQ(tip->titleText->text, "tipui_title in English");
    EXPECT_EQ(tip->nameText->text, "monsterName_1005 in English");
    press(tip->closeBtn);
    frame();
    EXPECT_FALSE(library::UIManager::getUI("tipui"));
}

TEST_F(TipUITest, AMalformedLabelShowsAsWrittenAndAnUnknownMonsterChangesNothing) {
    for (auto& entry : *configs.mutable_languageconfigs()) {
        if (entry.key() == "tipui_monsterTip") {
            // Only {6} can be filled, with the two lives. The arguments end at 6, {x} is not a
            // number and the last brace is not closed, so these stay as written.
            entry.mutable_value()->set_zhcn("{6} {7} {x} {");
            entry.mutable_value()->set_en("{6} {7} {x} {");
        }
    }
    // SetUp has already opened a battle with the old label, so the game is started again with the
    // changed one.
    restartWith(configs);
    const auto tip = openTip();
    tip->setData(kMonsterId);
    EXPECT_EQ(tip->descText->text, "2 {7} {x} {");
    tests::LogCapture log;
    // No row has this id. The call is logged and the text of the monster before it stays.
    tip->setData(4242);
    EXPECT_TRUE(log.contains("TipUI::setData(4242)"));
    EXPECT_EQ(tip->descText->text, "2 {7} {x} {");
}

} // namespace
} // namespace screens
