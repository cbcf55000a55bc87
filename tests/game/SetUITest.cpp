/*
 * Drives the settings screen over a started game and checks what its controls change outside it:
 * the save file on disk, the hub's labels, the sound switches, the progress and the links handed
 * to the platform. A test starts the game, opens the screen and acts on the view's own toggles and
 * buttons. Results are then read from static state such as DataManager and GameControl, from the
 * screens UIManager holds, or from the save file read back. Because that state is static, the
 * fixture sets it before a test and clears it afterwards.
 */
#include "screens/SetUI.h"

#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/GameGlobalData.h"
#include "data/PBData.h"
#include "data/StoreTables.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "flow/GameControl.h"
#include "library/screens/UIManager.h"
#include "library/sound/AudioManager.h"
#include "screens/MainUI.h"
#include "screens/MessageBoxUI.h"
#include "tests/game/GameFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace screens {
namespace {

using data::DataManager;

// The settings screen from its real template over a started game, its store links in the
// default configuration and the links it opens caught before the platform.
class SetUITest : public flow::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        bundles.add("settings", tests::screenTemplates({"setui"}));
        bundles.install();
        writeDefaultConfig("gameProVersion=1\n"
                           "gameLink1=https://games.example/one\n"
                           "gameLink2=https://games.example/two\n"
                           "gameLink3=https://games.example/three\n");
        addLabel("setui_lable7", "确定重置？", "Reset everything?");
        // Gives the title three more languages by editing the label's existing entry. German and
        // Portuguese get no title here, which is why their cases in the language test carry a null
        // title and skip that check.
        for (auto& entry : *configs.mutable_languageconfigs()) {
            if (entry.key() == "setui_lable1") {
                entry.mutable_value()->set_ja("設定");
                entry.mutable_value()->set_ar("الإعدادات");
                entry.mutable_value()->set_zhtw("設定中");
            }
        }
        library::UIManager::LangKeyHolder = std::make_shared<data::DataLangKeyHolder>();
        // The receiver captures this fixture and copies each address into its list, so it has to
        // be removed before the fixture is destroyed.
        engine::UrlOpener::setReceiver([this](const std::string& url) { opened.push_back(url); });
        // The flag is static, so it is put back to false both here and in TearDown; otherwise the
        // editor test, which ends with it true, would change the tests after it.
        SetUI::showEditorBtn = false;
    }
    // Undoes the static state while the fixture still exists: the receiver points into it, and the
    // sound table was built from this game's data. The base fixture is torn down last.
    void TearDown() override {
        engine::UrlOpener::reset();
        SetUI::showEditorBtn = false;
        library::AudioManager::reset();
        library::AudioManager::configs = nullptr;
        GameFixture::TearDown();
    }

    // Opens the screen and lets it start.
    std::shared_ptr<SetUI> open() {
        library::UIManager::openUI("setui");
        step();
        return screen();
    }
    // Null when the screen is not open or does not carry the component; the reset and editor tests
    // read null as "the screen has closed".
    static std::shared_ptr<SetUI> screen() {
        const auto object = library::UIManager::getUI("setui");
        return object ? object->getComponent<SetUI>() : nullptr;
    }
    static std::shared_ptr<MessageBoxUI> messageBox() {
        const auto object = library::UIManager::getUI("messagebox");
        return object ? object->getComponent<MessageBoxUI>() : nullptr;
    }
    // The save file as written on disk.
    data::GameData savedFile() const {
        std::ifstream in(saveFile(), std::ios::binary);
        // The empty braces are the end-of-stream iterator, so the whole file is read; a file that
        // cannot be opened gives no bytes.
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        data::GameData save;
        // The span only points into the string above, which therefore has to outlive this call.
        save.UnmarshalBinary(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        return save;
    }

    // The caught addresses in the order they were opened.
    std::vector<std::string> opened;
};

TEST_F(SetUITest, EachLanguageToggleSavesItsLanguageAndRelabels) {
    startGame();
    const auto view = open();
    ASSERT_TRUE(view);
    // The cases index up to 15, so a shorter list has to stop the test here, before anything reads
    // past its end.
    ASSERT_EQ(view->ts.size(), 16u);
    struct Case {
        std::size_t toggle;
        const char* key;
        const char* title; // the title in that language, where the test's table gives one
    };
    // Each case picks a toggle that is off at that moment, so setting it is a real change.
    // Chinese, the language the game starts in, therefore comes after others have been chosen.
    for (const Case& c : {Case{11, "ja", "設定"}, Case{13, "ar", "الإعدادات"}, Case{15, "zhtw", "設定中"},
                          Case{1, "en", "Settings"}, Case{0, "zh", "设置"}, Case{2, "de", nullptr},
                          Case{14, "pt", nullptr}}) {
        SCOPED_TRACE(c.key);
        view->ts[c.toggle]->setIsOn(true);
        EXPECT_EQ(DataManager::langKey, c.key);
        // The file is read back with no step in between, so a save put off to a later frame would
        // fail here.
        EXPECT_EQ(savedFile().langKey, c.key) << "written at once";
        if (c.title) {
            EXPECT_EQ(view->titleText->text, c.title);
        }
        // The group keeps the chosen one alone.
        for (std::size_t i = 0; i < view->ts.size(); ++i) {
            EXPECT_EQ(view->ts[i]->isOn(), i == c.toggle) << i;
        }
    }
    // The hub relabels with the screen.
    const auto hub = library::UIManager::getUI("mainui")->getComponent<MainUI>();
    // The last case left toggle 14 chosen, so this is again a change. The hub has to follow
    // without a step and without being reopened.
    view->ts[1]->setIsOn(true);
    EXPECT_EQ(hub->towerBtnText->text, "Button 2");
}

TEST_F(SetUITest, OpeningSwitchesOnTheSavedLanguage) {
    startGame();
    // Assigned in memory after the start and before the screen opens, so the screen has to find
    // toggle 12 from the key by itself.
    DataManager::langKey = "ko";
    const auto view = open();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->ts[12]->isOn());
    // Nothing here saved the key after it was assigned, so finding it in the file means that
    // opening the screen wrote it.
    EXPECT_EQ(savedFile().langKey, "ko");
}

TEST_F(SetUITest, TheSoundSwitchSavesBothVolumesAndMutesAtOnce) {
    startGame();
    // Sound rows of the test's store (none): screens play nothing, and muting reaches the sources.
    library::AudioManager::configs = std::make_shared<data::StoreTables>(
        std::dynamic_pointer_cast<const data::PBData>(DataManager::getData(data::PBData::name)));
    library::AudioManager::init();
    // Both kinds of sound start enabled, so the first case has something to switch off.
    library::AudioManager::toggleAudio(true, true);
    const auto view = open();
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->soundT->isOn()) << "a fresh save has sound";
    struct Case {
        const char* name;
        // The state given to the toggle, which is on when the sound is off: true expects volumes
        // of 0 and both kinds disabled, false expects 1 and both enabled.
        bool off;
        float volume;
    };
    // The last case leaves the sound off, which the reopening after the loop relies on.
    for (const Case& c :
         {Case{"off", true, 0.0f}, Case{"on again", false, 1.0f}, Case{"off again", true, 0.0f}}) {
        SCOPED_TRACE(c.name);
        view->soundT->setIsOn(c.off);
        const data::GameData save = savedFile();
        EXPECT_EQ(save.bgV, c.volume);
        EXPECT_EQ(save.soundV, c.volume);
        EXPECT_EQ(library::AudioManager::enableMusic(), !c.off);
        EXPECT_EQ(library::AudioManager::enableSound(), !c.off);
    }
    // A saved music volume of 0 opens with the switch on.
    library::UIManager::closeUI("setui");
    step();
    EXPECT_TRUE(open()->soundT->isOn());
}

TEST_F(SetUITest, ResetAsksFirstAndOnlyOkClearsTheProgress) {
    startGame();
    flow::GameControl::AddDiamond(40);
    data::GameGlobalData::addLevelStar(1, 3);
    struct Case {
        const char* name;
        bool ok;
        int diamonds;
        int stars;
        bool screenOpen;
    };
    // Cancel has to come first: it leaves the 40 diamonds and 3 stars that the second round needs
    // in order to show that OK clears them. It also leaves the settings screen open, so the second
    // open() meets a screen that is already there.
    for (const Case& c : {Case{"cancel", false, 40, 3, true}, Case{"ok", true, 0, 0, false}}) {
        SCOPED_TRACE(c.name);
        const auto view = open();
        ASSERT_TRUE(view);
        view->resetBtn->onClick.invoke();
        EXPECT_EQ(flow::GameControl::diamond, 40) << "nothing is reset by the tap itself";
        const auto box = messageBox();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->showText->text, "确定重置？");
        c.ok ? box->okBtn->onClick.invoke() : box->closeBtn->onClick.invoke();
        step();
        EXPECT_EQ(flow::GameControl::diamond, c.diamonds);
        EXPECT_EQ(data::GameGlobalData::getCurrentStarNum(), c.stars);
        EXPECT_EQ(screen() != nullptr, c.screenOpen);
        // The hub is looked up again after the answer instead of being kept from before, so the
        // label read belongs to the hub that is up now.
        const auto hub = library::UIManager::getUI("mainui")->getComponent<MainUI>();
        EXPECT_EQ(hub->diamondText->text, std::to_string(c.diamonds));
    }
}

TEST_F(SetUITest, TheStoreButtonsOpenOnlyTheirConfiguredLinks) {
    startGame();
    const auto view = open();
    ASSERT_TRUE(view);
    // Tapped out of order, 2, 1, 3, so that buttons with swapped links would show. Comparing the
    // whole list also proves that each tap opens one address.
    view->gameBtn2->onClick.invoke();
    view->gameBtn1->onClick.invoke();
    view->gameBtn3->onClick.invoke();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://games.example/two", "https://games.example/one",
                                                "https://games.example/three"}));
}

TEST_F(SetUITest, AStoreLinkMissingOrNotOnTheWebOpensNothing) {
    // Replaces the configuration from SetUp and, like it, is written before the game starts. The
    // first link has a file scheme and the second has no line at all.
    writeDefaultConfig("gameProVersion=1\n"
                       "gameLink1=file:///etc/passwd\n"
                       "gameLink3=\n");
    startGame();
    const auto view = open();
    ASSERT_TRUE(view);
    for (const auto& button : {view->gameBtn1, view->gameBtn2, view->gameBtn3}) {
        button->onClick.invoke();
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(SetUITest, TheEditorButtonShowsOnlyWhenTheFlagAsksAndEntersTheEditor) {
    startGame();
    // The flag is set before each opening, and the screen is closed in between so that the next
    // round does not meet the old one.
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        SetUI::showEditorBtn = shown;
        const auto view = open();
        ASSERT_TRUE(view);
        EXPECT_EQ(view->editorBtn->gameObject().activeInHierarchy(), shown);
        library::UIManager::closeUI("setui");
        step();
    }
    // The flag is still true from the last round, so the button tapped here is a shown one.
    open()->editorBtn->onClick.invoke();
    step();
    EXPECT_FALSE(screen());
    EXPECT_FALSE(library::UIManager::getUI("mainui")) << "the editor replaces the hub";
}

} // namespace
} // namespace screens
