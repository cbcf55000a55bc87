/*
 * Checks how screens are opened, closed, relabelled and animated, mostly by comparing the order of
 * what happened. The fixture writes small prefab and sound bundles, fills the path and sound
 * tables, and hands them to UIManager and AudioManager. Event listeners and LabelView both write
 * to one journal, which taken() reads and empties, so an expectation covers only what came after
 * the previous taken(). The managers hold static state, so a test must end by resetting them and
 * dropping the tables.
 */
#include "library/screens/UIManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "library/assets/AssetBundleLoader.h"
#include "library/assets/AssetErrors.h"
#include "library/events/EventCenter.h"
#include "library/screens/UIErrors.h"
#include "library/screens/UIEvent.h"
#include "library/screens/UIName.h"
#include "library/screens/UIView.h"
#include "library/sound/AudioManager.h"
#include "tests/support/BundleFolder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UIFixture.h"
#include "tests/support/WavBytes.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace library {
namespace {

constexpr const char* kOpenClip = "assets/gamelogic/res/audio/openui.wav";
constexpr const char* kCloseClip = "assets/gamelogic/res/audio/closeui.wav";
constexpr const char* kUiBundle = "bundles/ui.bundle";

// The bundle entry and the path row must use the same string, or the screen's template is not
// found.
std::string templatePath(const std::string& key) {
    return "assets/gamelogic/res/prefab/ui/" + key + ".prefab";
}

// What happened, in order: events, screen set-up and relabelling.
std::vector<std::string>& journal() {
    // Static because LabelViews are created from prefabs by type name and have no link to the
    // fixture. It outlives a test, so the fixture's constructor clears it.
    static std::vector<std::string> entries;
    return entries;
}

// Stands in a prefab as the screen's UIView and notes when it is enabled and when a language
// change reaches it.
class LabelView final : public UIView {
public:
    void langChangeFun(const std::string&, std::any&) override {
        journal().push_back("relabel " + gameObject().name());
    }

protected:
    void onEnable() override {
        // The override replaces UIView's own enable step, so that has to be called explicitly; the
        // journal entry follows it.
        UIView::onEnable();
        journal().push_back("enable " + gameObject().name());
    }
};

class PathTable final : public IUIPathConfig {
public:
    // A key without a row gives nullopt, which UIManager turns into UnknownScreenError.
    std::optional<UIPathConfig> getUIPathConfig(const std::string& key) const override {
        const auto it = rows.find(key);
        return it == rows.end() ? std::nullopt : std::optional(it->second);
    }
    std::map<std::string, UIPathConfig> rows;
};

class SoundTable final : public IAudioConfig {
public:
    SoundTable() {
        // Openings and closings use different clips so that sounding() can tell them apart.
        rows["openUI"] =
            std::make_shared<const AudioClipConfig>(AudioClipConfig{.Key = "openUI", .Files = {kOpenClip}});
        rows["closeUI"] =
            std::make_shared<const AudioClipConfig>(AudioClipConfig{.Key = "closeUI", .Files = {kCloseClip}});
    }
    std::shared_ptr<const AudioClipConfig> getAudioClipConfig(const std::string& key) const override {
        const auto it = rows.find(key);
        return it == rows.end() ? nullptr : it->second;
    }
    std::map<std::string, std::shared_ptr<const AudioClipConfig>> rows;
};

// Keeps the language keys in the order they arrive, so a test can check that a change was passed
// on.
class LangHolder final : public ILangKeyHolder {
public:
    void setLangKey(const std::string& langKey) override { keys.push_back(langKey); }
    std::vector<std::string> keys;
};

// Screens "mainui", "setui" and "promptui" carry a UIView; "mapeditorui" is a plain object;
// "towerui" has a row whose template no bundle lists.
class UIManagerTest : public tests::UIFixture {
protected:
    // Runs again for each test, since gtest makes a new fixture object. The component type is
    // registered before any prefab naming it is loaded, and the bundles are installed before a
    // test opens a screen.
    UIManagerTest() : device(engine::AudioDevice::open(true)) {
        journal().clear();
        engine::ComponentRegistry::add<LabelView>("LabelView");
        tests::BundleFolder::Entries screens;
        for (const std::string key : {UIName::mainui, UIName::setui, UIName::promptui, UIName::mapeditorui}) {
            const bool view = key != UIName::mapeditorui;
            const std::string components = view ? R"(, "components": [{"type": "LabelView"}])" : "";
            // For mainui this builds {"name": "mainui", "components": [{"type": "LabelView"}]};
            // mapeditorui gets the name alone. The type must match the name registered above.
            screens[templatePath(key)] =
                tests::BundleFolder::bytes(R"({"name": ")" + key + "\"" + components + "}");
        }
        for (const std::string key :
             {UIName::mainui, UIName::setui, UIName::promptui, UIName::mapeditorui, UIName::towerui}) {
            paths->rows[key] = {key, templatePath(key)};
        }
        bundles.add("ui", screens);
        bundles.add("audio", {{kOpenClip, tests::BundleFolder::bytes(tests::wavBytes(0.2f))},
                              {kCloseClip, tests::BundleFolder::bytes(tests::wavBytes(0.2f))}});
        bundles.install();
        for (const char* name : {UIEvent::UIOpenStartEvent, UIEvent::UIOpenEndEvent,
                                 UIEvent::UICloseStartEvent, UIEvent::UICloseEndEvent}) {
            EventCenter::addListener(
                name, EventHandler::keyed(this, name, [](const std::string& event, std::any& key) {
                    // The event carries the screen key as a std::string; any other payload would
                    // make any_cast throw. An entry reads like "UIOpenStartEvent mainui".
                    journal().push_back(event + " " + std::any_cast<std::string>(key));
                }));
        }
        UIManager::UiPathsConfig = paths;
        UIManager::LangKeyHolder = lang;
        UIManager::init();
        AudioManager::configs = sounds;
        AudioManager::init();
    }
    // These pointers are static and would otherwise keep this test's tables in use for the next
    // one.
    ~UIManagerTest() override {
        UIManager::UiPathsConfig = nullptr;
        UIManager::LangKeyHolder = nullptr;
        AudioManager::configs = nullptr;
        engine::ComponentRegistry::remove("LabelView");
    }
    // gtest calls this before the destructor. The managers are reset first, while the fixture's
    // scene still exists, and the base class clears up last.
    void TearDown() override {
        UIManager::reset();
        AudioManager::reset();
        EventCenter::clearup();
        tests::UIFixture::TearDown();
    }

    // Pool sources holding the clip at `path`.
    static int sounding(const std::string& path) {
        int n = 0;
        for (const auto& source : AudioManager::clips()) {
            // A source may have no clip, so that is tested before its name is read. Whether the
            // clip is still playing is not looked at.
            n += source->clip() && source->clip()->name() == path ? 1 : 0;
        }
        return n;
    }
    // Exchanging with an empty vector returns the entries and clears the journal in one go. Some
    // tests call it only to discard what came before.
    static std::vector<std::string> taken() { return std::exchange(journal(), {}); }

    // Declared before the other members, so it is opened first and destroyed after them.
    std::unique_ptr<engine::AudioDevice> device;
    tests::BundleFolder bundles;
    std::shared_ptr<PathTable> paths = std::make_shared<PathTable>();
    std::shared_ptr<SoundTable> sounds = std::make_shared<SoundTable>();
    std::shared_ptr<LangHolder> lang = std::make_shared<LangHolder>();
};

using Journal = std::vector<std::string>;

TEST_F(UIManagerTest, OpenAndCloseRaiseTheirEventsAroundTheScreenWithinTheCall) {
    const auto screen = UIManager::openUI(UIName::mainui);
    // The enable entry between the two events shows that the screen is created after the start
    // event and ready before the end event, all before openUI returns.
    EXPECT_EQ(taken(), (Journal{"UIOpenStartEvent mainui", "enable mainui", "UIOpenEndEvent mainui"}));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->transform().parent(), &UIManager::root()->transform());
    EXPECT_EQ(UIManager::root()->transform().parent(), &canvasObject->transform());
    EXPECT_EQ(UIManager::getUI(UIName::mainui), screen);
    EXPECT_EQ(sounding(kOpenClip), 1);

    UIManager::closeUI(UIName::mainui);
    EXPECT_EQ(taken(), (Journal{"UICloseStartEvent mainui", "UICloseEndEvent mainui"}));
    // Without a transition the screen is gone as soon as closeUI returns; no step is needed.
    EXPECT_FALSE(screen->alive());
    EXPECT_EQ(UIManager::getUI(UIName::mainui), nullptr);
    EXPECT_EQ(sounding(kCloseClip), 1);
}

TEST_F(UIManagerTest, ReopeningAnOpenScreenReturnsItWithoutEventsOrSounds) {
    tests::LogCapture log;
    const auto first = UIManager::openUI(UIName::mainui);
    taken();
    // The second call returns the same object. The open clip is still held by one source, so no
    // second sound was started.
    EXPECT_EQ(UIManager::openUI(UIName::mainui), first);
    EXPECT_TRUE(taken().empty());
    EXPECT_EQ(sounding(kOpenClip), 1);
    EXPECT_TRUE(log.contains("已经打开了:mainui"));

    UIManager::closeUI(UIName::mainui);
    taken();
    // Closing a screen that is not open only logs: no event is raised.
    UIManager::closeUI(UIName::mainui);
    EXPECT_TRUE(taken().empty());
    EXPECT_TRUE(log.contains("已经关闭:mainui"));
}

TEST_F(UIManagerTest, CloseThenReopenMakesAFreshInstanceAndTheBundleStaysTiedToIt) {
    const auto first = UIManager::openUI(UIName::mainui);
    UIManager::closeUI(UIName::mainui);
    const auto second = UIManager::openUI(UIName::mainui);
    EXPECT_NE(second, first);
    EXPECT_FALSE(first->alive());
    EXPECT_TRUE(second->alive());
    // Lets the destruction of the first instance finish. The bundle must survive clearCache()
    // because the second instance still depends on it; once that is closed as well, the same call
    // unloads it.
    step();
    AssetBundleLoader::clearCache();
    EXPECT_TRUE(AssetBundleLoader::isLoaded(kUiBundle));
    UIManager::closeUI(UIName::mainui);
    step();
    AssetBundleLoader::clearCache();
    EXPECT_FALSE(AssetBundleLoader::isLoaded(kUiBundle));
}

TEST_F(UIManagerTest, LanguageChangeRelabelsEveryEnabledViewInEnableOrder) {
    UIManager::openUI(UIName::mainui);
    const auto setui = UIManager::openUI(UIName::setui);
    UIManager::openUI(UIName::promptui);
    UIManager::openUI(UIName::mapeditorui);
    // Disabling takes setui out of the relabelling order, and enabling it again puts it at the
    // end. That is why it comes after promptui below although it was opened earlier. mapeditorui
    // has no view and does not appear.
    setui->setActive(false);
    taken();
    UIManager::changeLangauge("en");
    EXPECT_EQ(taken(), (Journal{"relabel mainui", "relabel promptui"}));
    setui->setActive(true);
    EXPECT_EQ(taken(), (Journal{"enable setui"})); // not relabelled on the way back
    UIManager::changeLangauge("fr");
    EXPECT_EQ(taken(), (Journal{"relabel mainui", "relabel promptui", "relabel setui"}));
    EXPECT_EQ(lang->keys, (std::vector<std::string>{"en", "fr"}));
}

TEST_F(UIManagerTest, ClosedScreenIsNoLongerRelabelledAndAMissingHolderChangesNothing) {
    UIManager::openUI(UIName::mainui);
    UIManager::closeUI(UIName::mainui);
    step();
    taken();
    UIManager::changeLangauge("ja");
    EXPECT_TRUE(taken().empty());
    UIManager::LangKeyHolder = nullptr;
    // setui is open and enabled here, so the empty journal comes from the missing holder and not
    // from a lack of views.
    UIManager::openUI(UIName::setui);
    taken();
    tests::LogCapture log;
    UIManager::changeLangauge("de");
    EXPECT_TRUE(taken().empty());
    EXPECT_TRUE(log.contains("no language key holder"));
}

TEST_F(UIManagerTest, ScreenWithoutAViewOpensAndClosesSilently) {
    UIManager::openUI(UIName::mapeditorui);
    UIManager::closeUI(UIName::mapeditorui);
    EXPECT_EQ(taken(), (Journal{"UIOpenStartEvent mapeditorui", "UIOpenEndEvent mapeditorui",
                                "UICloseStartEvent mapeditorui", "UICloseEndEvent mapeditorui"}));
    // The events still come for a screen without a UIView, but neither clip is started, unlike for
    // mainui.
    EXPECT_EQ(sounding(kOpenClip) + sounding(kCloseClip), 0);
}

TEST_F(UIManagerTest, TransitionDelaysTheEndEventsAndOverlapsAReopenedScreen) {
    const auto screen = UIManager::openUI(UIName::mainui, "UIEffectBase");
    EXPECT_EQ(taken(), (Journal{"UIOpenStartEvent mainui", "enable mainui"}));
    EXPECT_EQ(screen->transform().localScale(), engine::Vector3::one()); // the routine starts a frame later
    step();
    EXPECT_LT(screen->transform().localScale().x, 0.5f); // shrunk to nothing, growing since
    // After the first step and these 14 the transition is still running, so the end event is
    // missing; two more steps complete it.
    step(14);
    EXPECT_TRUE(taken().empty());
    step(2);
    EXPECT_EQ(taken(), (Journal{"UIOpenEndEvent mainui"}));
    EXPECT_EQ(screen->transform().localScale(), engine::Vector3::one());

    UIManager::closeUI(UIName::mainui, "UIEffectBase");
    // The closing screen no longer counts as open, so this makes a new instance at once. Opened
    // without a transition, its end event comes before the old screen's close end event.
    const auto again = UIManager::openUI(UIName::mainui);
    EXPECT_TRUE(screen->alive()); // closing and new screen side by side for a while
    EXPECT_NE(again, screen);
    EXPECT_EQ(taken(), (Journal{"UICloseStartEvent mainui", "UIOpenStartEvent mainui", "enable mainui",
                                "UIOpenEndEvent mainui"}));
    step(3);
    EXPECT_FALSE(screen->alive());
    EXPECT_EQ(taken(), (Journal{"UICloseEndEvent mainui"}));
    // The late end of the old screen's closing must not remove the record of the new one under the
    // same key.
    EXPECT_EQ(UIManager::getUI(UIName::mainui), again);
}

TEST_F(UIManagerTest, FailuresComeAfterTheStartEventAndRecordNothing) {
    struct Case {
        const char* name;
        const char* key;
        bool table;
    };
    const std::vector<Case> cases = {
        {"no table", UIName::mainui, false},
        {"key without a row", UIName::shopui, true},
        {"template in no bundle", UIName::towerui, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taking the table away makes the lookup itself fail; the other cases fail on a missing
        // row or a missing template.
        UIManager::UiPathsConfig = c.table ? paths : nullptr;
        EXPECT_ANY_THROW(UIManager::openUI(c.key));
        // Only the start event was raised: no screen was enabled and no end event followed. A
        // listener that reacts to the start therefore cannot count on an end.
        EXPECT_EQ(taken(), (Journal{std::string("UIOpenStartEvent ") + c.key}));
        EXPECT_EQ(UIManager::getUI(c.key), nullptr);
    }
    UIManager::UiPathsConfig = nullptr;
    EXPECT_THROW(UIManager::GetUiPathConfig(UIName::mainui), UIPathConfigNotSetError);
    UIManager::UiPathsConfig = paths;
    EXPECT_THROW(UIManager::GetUiPathConfig(UIName::shopui), UnknownScreenError);
    EXPECT_THROW(UIManager::openUI(UIName::towerui), MissingResourceError);
}

TEST_F(UIManagerTest, ResetForgetsTheTransitionSoItsRoutineFails) {
    UIManager::openUI(UIName::mainui);
    // Drops the open screens and also the transitions that init() had registered.
    UIManager::reset();
    EXPECT_EQ(UIManager::getUI(UIName::mainui), nullptr);
    taken();
    tests::LogCapture log;
    // The open call itself does not throw. The transition is looked up when its routine runs, so
    // the error shows in the log during the steps and the end event never comes.
    UIManager::openUI(UIName::setui, "UIEffectBase");
    step(3);
    EXPECT_TRUE(log.contains("no screen transition is registered as UIEffectBase"));
    EXPECT_EQ(taken(), (Journal{"UIOpenStartEvent setui", "enable setui"}));
}

TEST_F(UIManagerTest, TopShowMovesAnOpenScreenToTheFront) {
    const auto mainui = UIManager::openUI(UIName::mainui);
    UIManager::openUI(UIName::promptui);
    UIManager::setUITopShow(UIName::mainui);
    // shopui is not open, so this must change nothing. Of the root's two children, index 1 is the
    // last, where mainui has moved past promptui.
    UIManager::setUITopShow(UIName::shopui);
    EXPECT_EQ(UIManager::root()->transform().childObject(1), mainui);
}

TEST_F(UIManagerTest, ScreenDestroyedBehindTheManagersBackCountsAsClosed) {
    const auto screen = UIManager::openUI(UIName::mainui);
    // The manager is not told, so its record still points to the dead screen. Opening again has to
    // notice that and build a new one instead of returning it.
    engine::GameObject::destroy(screen);
    const auto again = UIManager::openUI(UIName::mainui);
    EXPECT_NE(again, screen);
    EXPECT_TRUE(again->alive());
}

TEST_F(UIManagerTest, InitNeedsAnActiveCanvas) {
    // init() already succeeded in the constructor with the canvas active. Calling it again looks
    // for a canvas anew, and an inactive one does not count.
    canvasObject->setActive(false);
    EXPECT_THROW(UIManager::init(), MissingCanvasError);
}

} // namespace
} // namespace library
