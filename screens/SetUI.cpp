/*
 * Runs the settings screen: awake finds the template's widgets and attaches handlers, and start
 * then brings the toggles in line with the stored state. From there a toggle change goes to its
 * handler, which updates DataManager::gd, saves, and passes the new value to the audio or language
 * manager. The handlers are attached before start sets the toggles, so that step can already run
 * them. Toggle listeners are tracked by id and removed in onDestroy; the buttons go through
 * bindings, which is cleared there too.
 */
#include "screens/SetUI.h"

#include "data/DataManager.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "flow/GameControl.h"
#include "library/screens/UIManager.h"
#include "library/screens/UIName.h"
#include "library/sound/AudioManager.h"
#include "screens/MessageBoxUI.h"
#include "screens/ScreenLabels.h"
#include "screens/UIViewExtended.h"

#include <spdlog/spdlog.h>

namespace screens {
namespace {

using data::DataManager;
using library::UIName;

// The column order of the language table: ts[i] stands for kLangs[i].
const std::vector<std::string> kLangs{"zh", "en", "de", "fr", "it", "es", "ru", "tr",
                                      "th", "id", "vi", "ja", "ko", "ar", "pt", "zhtw"};

// Without a save object the change stays in memory for this run and an error is logged; the
// callers carry on either way.
void saveSettings() {
    if (!DataManager::sd) {
        spdlog::error("setui: no save file to write the settings to");
        return;
    }
    DataManager::sd->save();
}

// The toggle's check mark is its child "Mark", when the template gives one.
void markOf(engine::Toggle& toggle) {
    if (const engine::Transform* mark = toggle.gameObject().transform().find("Mark")) {
        if (const auto graphic = mark->gameObject().getComponent<engine::Graphic>()) {
            toggle.setGraphic(graphic);
        }
    }
}

} // namespace

// The names looked up here must match the list read in registerSettingsScreen. The two captions
// taken with findOptional may be absent from a template.
void SetUI::awake() {
    editorBtn = links.find<engine::Button>(*this, "editorBtn");
    titleText = links.find<engine::Text>(*this, "titleText");
    soundText = links.find<engine::Text>(*this, "soundText");
    langText = links.find<engine::Text>(*this, "langText");
    soundTText = links.find<engine::Text>(*this, "soundTText");
    closeBtn = links.find<engine::Button>(*this, "closeBtn");
    soundT = links.find<engine::Toggle>(*this, "soundT");
    ts = links.findAll<engine::Toggle>(*this, "ts");
    resetBtn = links.find<engine::Button>(*this, "resetBtn");
    resetBtnText = links.find<engine::Text>(*this, "resetBtnText");
    resetLabel = links.find<engine::Text>(*this, "resetLabel");
    gameBtn1 = links.find<engine::Button>(*this, "gameBtn1");
    gameBtn2 = links.find<engine::Button>(*this, "gameBtn2");
    gameBtn3 = links.find<engine::Button>(*this, "gameBtn3");
    editorBtnText = links.findOptional<engine::Text>(*this, "editorBtnText");
    gamesText = links.findOptional<engine::Text>(*this, "gamesText");

    // Hidden from players; the executable's --map-editor shows it.
    if (editorBtn) {
        editorBtn->gameObject().setActive(showEditorBtn);
    }
    langs = kLangs;
    // A mismatch is logged but not fatal: the loops over ts and langs stop at the shorter of the
    // two, so surplus toggles select no language.
    if (ts.size() != langs.size()) {
        spdlog::error("setui: {} language toggles for {} languages", ts.size(), langs.size());
    }
    // The template's group keeps exactly one language on.
    const auto group = getComponent<engine::ToggleGroup>();
    // Each toggle gets its mark and group before its listener, so this set-up does not reach
    // langChangeFun.
    for (const auto& toggle : ts) {
        markOf(*toggle);
        toggle->setGroup(group);
        listenTo(toggle, &SetUI::langChangeFun);
    }
    if (soundT) {
        markOf(*soundT);
        listenTo(soundT, &SetUI::soundChangeFun);
    }
    bindings.bind(closeBtn, *this, &SetUI::closeFun);
    bindings.bind(resetBtn, *this, &SetUI::resetFun);
    bindings.bind(editorBtn, *this, &SetUI::openEditorFun);
    bindings.bind(gameBtn1, *this, &SetUI::game1Fun);
    bindings.bind(gameBtn2, *this, &SetUI::game2Fun);
    bindings.bind(gameBtn3, *this, &SetUI::game3Fun);
}

// The listener holds a weak pointer, so it does not keep the screen alive, and it does nothing
// once the screen is gone or no longer alive.
void SetUI::listenTo(const std::shared_ptr<engine::Toggle>& toggle, void (SetUI::*handler)(bool)) {
    const std::weak_ptr<SetUI> self = std::static_pointer_cast<SetUI>(shared_from_this());
    const int id = toggle->onValueChanged.addListener([self, handler](bool on) {
        if (const auto view = self.lock(); view && view->alive()) {
            ((*view).*handler)(on);
        }
    });
    // The toggle is stored with its listener id, so it still exists when onDestroy removes the
    // listener.
    toggleListeners.emplace_back(toggle, id);
}

void SetUI::start() {
    relabel();
    // Switching runs the handlers when the template's states differ from the saved ones.
    if (soundT && DataManager::gd) {
        // The toggle means "muted", hence the negation: a stored bgV of 0 switches it on, and 1
        // switches it off.
        soundT->setIsOn(!(DataManager::gd->bgV > 0));
    }
    for (std::size_t i = 0; i < ts.size() && i < langs.size(); ++i) {
        // If no code equals the current language, the template's own choice stays on.
        if (langs[i] == DataManager::langKey) {
            ts[i]->setIsOn(true);
        }
    }
}

void SetUI::onDestroy() {
    for (const auto& [toggle, id] : toggleListeners) {
        toggle->onValueChanged.removeListener(id);
    }
    toggleListeners.clear();
    bindings.clear();
}

// Moving from one language to another reports an off and an on; ignoring the off keeps one switch
// from being handled twice.
void SetUI::langChangeFun(bool on) {
    if (!on) {
        return;
    }
    // The handler is not told which toggle changed, so it looks for the one that is on. With ts[2]
    // on, langs[2] gives "de".
    for (std::size_t i = 0; i < ts.size() && i < langs.size(); ++i) {
        if (!ts[i]->isOn()) {
            continue;
        }
        if (DataManager::gd) {
            DataManager::gd->langKey = langs[i];
        }
        // The code is stored in gd before the save, so the file receives the new language; the
        // switch itself comes last.
        saveSettings();
        library::UIManager::changeLangauge(langs[i]);
    }
}

void SetUI::soundChangeFun(bool on) {
    // Muting inverts the value: on gives volume 0 for music and effects, off gives 1. Levels
    // between the two are not kept.
    const float v = on ? 0.0f : 1.0f;
    if (DataManager::gd) {
        DataManager::gd->bgV = v;
        DataManager::gd->soundV = v;
    }
    // toggleAudio takes the opposite sense, enabled rather than muted, hence !on for both
    // arguments.
    library::AudioManager::toggleAudio(!on, !on);
    saveSettings();
}

void SetUI::closeFun() {
    library::UIManager::closeUI(UIName::setui);
}

// Nothing is reset here directly: the work sits in the callback handed to the message box, and
// without a box the method stops.
void SetUI::resetFun() {
    const auto box = flow::GameControl::openScreen(UIName::messagebox);
    const auto dialog = box ? box->getComponent<MessageBoxUI>() : nullptr;
    if (!dialog) {
        spdlog::error("setui: no message box to confirm the reset; nothing reset");
        return;
    }
    dialog->setText(UIViewExtended::GetLang(*this, "setui_lable7"),
                    [] {
                        // The callback captures nothing and uses static calls, so it does not
                        // depend on this SetUI object still existing.
                        flow::GameControl::resetGameProgress();
                        library::UIManager::closeUI(UIName::setui);
                    },
                    {});
}

void SetUI::openEditorFun() {
    flow::GameControl::switchMapEditor();
    library::UIManager::closeUI(UIName::setui);
}

void SetUI::game1Fun() {
    openGameLink(0);
}

void SetUI::game2Fun() {
    openGameLink(1);
}

void SetUI::game3Fun() {
    openGameLink(2);
}

// The range is checked by at(), which throws for an index above 2. A key that is absent or has an
// empty value opens nothing.
void SetUI::openGameLink(std::size_t index) {
    const char* key = gameLinkKeys.at(index);
    const auto link = DataManager::getDefaultConfigValueByKey(key);
    if (!link || link->empty()) {
        spdlog::warn("setui: the default configuration gives no {}; nothing opened", key);
        return;
    }
    engine::UrlOpener::open(*link);
}

void SetUI::langChangeFun(const std::string& /*eventName*/, std::any& /*data*/) {
    relabel();
}

// Texts are fetched again on each call, so the same method serves the first display and a later
// language change.
void SetUI::relabel() {
    setLabel(titleText, UIViewExtended::GetLang(*this, "setui_lable1"));
    setLabel(soundText, UIViewExtended::GetLang(*this, "setui_lable2"));
    setLabel(langText, UIViewExtended::GetLang(*this, "setui_lable3"));
    setLabel(soundTText, UIViewExtended::GetLang(*this, "setui_lable4"));
    setLabel(resetLabel, UIViewExtended::GetLang(*this, "setui_lable5"));
    setLabel(resetBtnText, UIViewExtended::GetLang(*this, "setui_lable6"));
    setLabel(editorBtnText, UIViewExtended::GetLang(*this, "setui_lable8"));
    setLabel(gamesText, UIViewExtended::GetLang(*this, "setui_lable9"));
}

} // namespace screens
