#pragma once

#include "library/framework/TaskRoutine.h"
#include "library/screens/ILangKeyHolder.h"
#include "library/screens/IUIPathConfig.h"
#include "library/screens/UIEffectBase.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace library {

// Opens and closes the game's screens by key: a key's row in the screen-path table names the
// object template, instantiated under "UIRoot" with at most one instance per key. Opening and
// closing raise the UIEvent events and play the screen's sounds. Main thread only.
class UIManager final {
public:
    // Set by the configuration store when it loads; none until then.
    static inline std::shared_ptr<const IUIPathConfig> UiPathsConfig;
    // Set by the data registry: where changeLangauge stores the key.
    static inline std::shared_ptr<ILangKeyHolder> LangKeyHolder;

    // Puts "UIRoot" under the scene's "Canvas" and registers the transition "UIEffectBase".
    // Throws MissingCanvasError when there is no active "Canvas".
    static void init();

    // The screen of `uiName`, opened unless it is open already. With `uiEffectName` the end
    // event follows the transition, at the earliest a frame later; otherwise it comes before
    // this returns. Throws (after the start event, recording nothing) when there is no table,
    // the key has no row or the template cannot be loaded.
    static std::shared_ptr<engine::GameObject> openUI(const std::string& uiName,
                                                      const std::string& uiEffectName = {});
    // The key counts as closed at once; the object goes after the transition, if any.
    static void closeUI(const std::string& uiName, const std::string& uiEffectName = {});
    // Null when the key is not open.
    static std::shared_ptr<engine::GameObject> getUI(const std::string& uiName);
    // Draws an open screen in front of the others; nothing for a key that is not open.
    static void setUITopShow(const std::string& uiName);
    // Stores the key, then every enabled UIView relabels itself, in the order they were enabled.
    static void changeLangauge(const std::string& langKey);
    // Keeps the transition already registered under `key`.
    static void addUIEffect(const std::string& key, std::shared_ptr<UIEffectBase> obj);
    // Throws UIPathConfigNotSetError without a table, UnknownScreenError for a key it lacks.
    static UIPathConfig GetUiPathConfig(const std::string& key);

    // Destroys every open screen, without events or sounds.
    static void clear();
    // clear, and forgets every transition.
    static void reset();

    static std::shared_ptr<engine::GameObject> root() { return state().root; }

private:
    struct State {
        std::shared_ptr<engine::GameObject> root;
        std::map<std::string, std::shared_ptr<engine::GameObject>> uiGameObjects;
        std::map<std::string, std::shared_ptr<UIEffectBase>> uiEffects;
    };
    static State& state();

    // Run as tasks, so their first step comes a frame after the call. Arguments by value: the
    // routines outlive the call.
    static TaskRoutine openRoutine(std::string uiName, std::string uiEffectName,
                                   std::shared_ptr<engine::GameObject> instance);
    static TaskRoutine closeRoutine(std::string uiName, std::string uiEffectName,
                                    std::shared_ptr<engine::GameObject> instance);
    // Throws UnknownUIEffectError for a name that is not registered.
    static std::shared_ptr<UIEffectBase> requireEffect(const std::string& name);
};

} // namespace library
