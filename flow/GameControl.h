#pragma once

#include "battle/units/UnitRef.h"
#include "data/BuffType.h"
#include "engine/scene/GameObject.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace battle {
class ActiveSkill;
class Hero;
class Tower;
class WuXingTransport;
} // namespace battle

namespace ConfigProtobuf {
class MapData;
}

namespace data {
class PBData;
}

namespace flow {

class Level;
class LevelMap;

// Why the logic steps stand still. Each holder lifts only its own reason, so closing the pause
// menu does not end an advert's pause. Losing focus is kept apart, in `isLoseFocus`.
enum class PauseReason : unsigned {
    Game = 1,      // the general Pause/UnPause: start-up, End
    PauseMenu = 2, // "setmenuui" while it is open
    Advert = 4,    // a full-screen advert until it reports
};

// The game controller: starts the game from the saved progress, runs the logic steps of 1/30 s
// behind the rendered frames, saves periodically, switches between the world map, a battle and
// the map editor, and offers the diamonds, sounds, labels and toasts the rest of the game calls.
// Static and main-thread only; events it raises are dispatched before it goes on.
class GameControl final {
public:
    GameControl() = delete;

    static inline const std::string openGame_ads = "OpenGame";
    static inline const std::string adsRewardDiamond = "adsRewardDiamond";
    static inline const std::string battleFail_ads = "battleFail";

    static inline data::GameChannel CurrentGameChannel = data::GameChannel::ChannelAndroid;
    // Logic steps and periodic saves stop while the application has no focus.
    static inline bool isLoseFocus = false;
    // The player's camp: 1 yang, 0 yin. Every game starts as yang and nothing changes it.
    static inline int GameCamp = 1;
    // Whether the store may sell diamonds; true until start-up reads "InAppPurchase" of the
    // default configuration.
    static inline bool iap = true;
    static inline int diamond = 0;
    // Server seconds of the last free-diamond advert.
    static inline std::int64_t getFreeGoldTimestamp = 0;
    // Store orders already credited; kept in the save so a replayed purchase credits nothing.
    static inline std::set<std::string> handledOrderIds;
    // The running battle; an unloaded level tests as not alive, and the world map clears it.
    static inline std::shared_ptr<Level> currentLevel;
    // The element combinations: made when the progress is read, its unlocks saved with it.
    static inline std::shared_ptr<battle::WuXingTransport> wxT;
    // The world map of levels the scene holds, found at Start; empty when it holds none. Weak: the
    // scene owns it, and it must not outlive the scene's renderers.
    static inline std::weak_ptr<LevelMap> gameMap;
    // Counted frames since the last periodic save.
    static inline int saveDataFrame = 0;

    // Finds and refreshes the scene's world map, loads the progress (a fresh record when there is
    // none or it is of another version), opens "mainui" and runs `call`. Throws
    // data::StartupError, changing nothing, when no configuration store is registered: start-up
    // stops with that message instead of waiting.
    static void Start(const std::function<void()>& call = {});
    // True while any reason holds.
    static bool IsPause() { return pauseReasons != 0; }
    static bool IsPause(PauseReason reason) { return (pauseReasons & static_cast<unsigned>(reason)) != 0; }
    static void Pause(PauseReason reason = PauseReason::Game) {
        pauseReasons |= static_cast<unsigned>(reason);
    }
    static void UnPause(PauseReason reason = PauseReason::Game) {
        pauseReasons &= ~static_cast<unsigned>(reason);
    }
    static void End();
    // A fresh record replaces the progress; written at the next save.
    static void resetGameProgress();
    // Saves and waits until the save is on disk.
    static void quit();
    static void readGameProgress();
    // Fills the record from the progress and has the save file written off the main thread.
    static void saveGameProgress();
    // As saveGameProgress, returning once the save is on disk.
    static void saveGameProgressNow();
    // Once per rendered frame: as many logic steps as whole 1/30 s have accumulated.
    static void OnFrameUpdate();

    // UTC seconds: the value last set plus the whole real seconds since. Inside a logic step,
    // the reading taken when the step began: the wall clock enters a step once.
    static std::int64_t ServerTime();
    static void ServerTime(std::int64_t value);

    // The seed every battle's random stream starts from (--seed); without one, each battle
    // draws a seed from the clock. The level logs the seed it starts from.
    static void setBattleSeed(std::optional<std::uint32_t> seed) { battleSeed = seed; }
    static std::uint32_t nextBattleSeed();

    // Switches screens only once the level is made: a map the collection lacks, a map that
    // cannot be played (data::MapChecker::playable) or a level that cannot be made is logged
    // and the menu stays.
    static void SwitchMap(int id);
    // Whether a battle can be played on `map`; each reason it cannot is logged as
    // "<who>(<id>): <problem>; the level is not played".
    static bool playableMap(const ConfigProtobuf::MapData& map, const std::string& who);
    // Whether SwitchMap refuses unplayable maps; on in the game (and again after reset). Tests
    // whose bare stand-in maps only carry a level's screens turn it off.
    static inline bool checkPlayableMaps = true;
    static void RestartGame();
    static void BackMainScenen();
    static void switchMapEditor();
    static void mapEditorBackToMainScene();
    // Null (logged) when the level template cannot be made.
    static std::shared_ptr<Level> loadMap(const std::string& name);
    // Stops the map's script and disposes of the level at once (its object goes at the end of
    // the frame), so nothing of it is left to act beside the next battle.
    static void unloadMap(const std::shared_ptr<Level>& level);

    // An instance of the template at `path` named `name`, at the top of the scene and keeping
    // the template's bundle open while it lives; null (logged) when the template cannot be
    // loaded or has no component of kind T, in which case the instance is destroyed again.
    template <class T>
    static std::shared_ptr<T> CreatePrefab(const std::string& name, const std::string& path);
    // As CreatePrefab, for a template taken whole: the instance's object, or null (logged).
    static std::shared_ptr<engine::GameObject> createObject(const std::string& name, const std::string& path);
    // The game's template loading, also the effect pool's source: an instance of the template
    // at `path` at the top of the scene, tied to its bundle, and while a battle runs also to the
    // level, so the bundle stays loaded for the whole battle. Throws when the path holds no
    // template.
    static std::shared_ptr<engine::GameObject> instantiate(const std::string& path);
    // A new tower from "assets/gamelogic/res/prefab/tower/<id>.prefab", as CreatePrefab makes
    // it; the caller sets its id, element, level and place and registers it.
    static std::shared_ptr<battle::Tower> CreateTower(const std::string& name, int id);

    // The world map's copy of hero `id`: its battle template at (0, 1, 0), scale 1, standing for
    // show (it neither plans nor fights), kept in battleHero. Logged, and none, without a row or
    // a template.
    static void createHero(int id);
    // The copy of the hero taken into battle, when one is.
    static void showHero();
    static void heroBattle(int id) { createHero(id); }
    // Takes the copy off the map; it records no death.
    static void heroRest();
    static inline battle::UnitRef<battle::Hero> battleHero;
    // The skill being aimed by a drag from the skill bar; weak, as the skill goes with its level.
    static inline std::weak_ptr<battle::ActiveSkill> activeSkill;

    // Opens a screen by key (the open one when it is open); null (logged) when its template
    // cannot be made, so a missing screen never stops the caller halfway.
    static std::shared_ptr<engine::GameObject> openScreen(const std::string& key);

    static void AddDiamond(int value);
    // No clamp: callers test HasDiamond first.
    static void MinusDiamond(int value);
    // Strictly more diamonds than `price`.
    static bool HasDiamond(int price) { return diamond > price; }

    static void playSound(const std::string& key, std::function<void()> completion = {}, int limit = 0);
    static void stopSound(const std::string& key);
    static std::string getLang(const std::string& key);
    static bool checkLang(const std::string& key);
    // Seconds of rendered time.
    static void showTooltip(const std::string& text, float delay, float duration);
    static void showTooltipByKey(const std::string& key, float delay, float duration);

    // Handler of "googleAdsRewardEvent"; the payload is the advert's key string.
    static void adsFun(const std::string& eventName, std::any& payload);
    // Recomputes the element combinations of the running battle.
    static void towerNumChange(const std::string& eventName, std::any& payload);
    // Takes the combination lines and rings off the field (before another level, the menu or the editor).
    static void clearWuXing();
    // Handler of "battleEnd": records a win's stars and waits until they are on disk, then opens
    // "gameoverui" with the result.
    static void battleEndFun(const std::string& eventName, std::any& payload);
    // Handler of "waveChange": the analytics event "current_wave" of the running battle.
    static void waveChangeFun(const std::string& eventName, std::any& payload);
    static int getOpenGameRewardGold() { return kOpenGameRewardGold; }

    // True between Start and the next reset.
    static bool started() { return isStarted; }
    // Back to the state at class initialisation, for tests.
    static void reset();

private:
    static constexpr int kOpenGameRewardGold = 10;
    static constexpr int kAdvertDiamonds = 10;
    static constexpr int kSaveEveryFrames = 150;

    static void discardWithoutComponent(const std::shared_ptr<engine::GameObject>& object,
                                        const std::string& path);
    static std::shared_ptr<data::PBData> pb();
    static void freshRecordIfNeeded();
    // The running level's stars, saved at once.
    static void recordWin(int stars);
    static void runLogicStep();
    static bool hasMap(int id);
    // Hides or shows the world map's object; nothing when the scene has none.
    static void showWorldMap(bool show);
    // Keeps the scene's world map (also an inactive one) in `gameMap` and refreshes it.
    static void findWorldMap();

    static inline std::shared_ptr<data::PBData> _pb;
    static inline unsigned pauseReasons = static_cast<unsigned>(PauseReason::Game);
    static inline float _frameTime = 1.0f / 30.0f;
    static inline float _timeDelayCounter = 0;
    static inline std::int64_t _serverTime = 0;
    static inline double _startTime = 0;
    static inline std::int64_t stepCount = 0;
    static inline std::optional<std::int64_t> stepServerTime;
    static inline std::optional<std::uint32_t> battleSeed;
    static inline bool isStarted = false;
};

template <class T>
std::shared_ptr<T> GameControl::CreatePrefab(const std::string& name, const std::string& path) {
    const auto object = createObject(name, path);
    if (!object) {
        return nullptr;
    }
    auto component = object->getComponent<T>();
    if (!component) {
        discardWithoutComponent(object, path);
    }
    return component;
}

} // namespace flow
