/*
 * Runs the game around the battle: it loads and saves the player's progress, switches between
 * menu, battle and map editor, and drives the logic at a fixed rate. Start must come first, since
 * it fetches the configuration store, hooks up the event handlers and makes sure there is a
 * progress record. From then on OnFrameUpdate turns rendered frames into logic steps for
 * currentLevel and saves at intervals. Progress lives in the fields here and in GameGlobalData
 * while playing; the record is only filled from them by saveGameProgress. Screen switches replace
 * the level, the visible screens and the camera preset together.
 */
#include "flow/GameControl.h"

#include "battle/heroes/Hero.h"
#include "battle/towers/Tower.h"
#include "battle/towers/WuXingTransport.h"
#include "data/DataManager.h"
#include "data/GameGlobalData.h"
#include "data/GameLogicEventConst.h"
#include "data/MapChecker.h"
#include "data/OrderedMap.h"
#include "data/PBData.h"
#include "data/StartupError.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "flow/CameraPreset.h"
#include "flow/Level.h"
#include "flow/level/BattleResult.h"
#include "flow/level/LevelMap.h"
#include "flow/level/LevelScriptsFactory.h"
#include "flow/platform/AnalyticsLog.h"
#include "flow/platform/AnalyticsNames.h"
#include "library/assets/AssetKinds.h"
#include "library/assets/BundleAssetResolver.h"
#include "library/events/EventCenter.h"
#include "library/pools/EffectPool.h"
#include "library/screens/UIManager.h"
#include "library/screens/UIName.h"
#include "library/sound/AudioManager.h"
#include "screens/PromptUI.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <filesystem>
#include <system_error>

namespace flow {
namespace {

using data::GameLogicEventConst;
using library::UIName;
using Record = SaveDataProtobuf::GameProgressInfo;

const std::string kLevelTemplateFolder = "assets/gamelogic/res/prefab/map/towermap/";
const std::string kTowerTemplateFolder = "assets/gamelogic/res/prefab/tower/";

library::EventHandler adsHandler() {
    return library::EventHandler::function(&GameControl::adsFun);
}

library::EventHandler towerNumHandler() {
    return library::EventHandler::function(&GameControl::towerNumChange);
}

library::EventHandler battleEndHandler() {
    return library::EventHandler::function(&GameControl::battleEndFun);
}

library::EventHandler waveChangeHandler() {
    return library::EventHandler::function(&GameControl::waveChangeFun);
}

// The controller's own handlers, added at Start and removed at End and reset.
void listen(bool on) {
    // Adding and removing run through the same list below, so an event entered there is also let
    // go at End and reset.
    const auto apply = [on](const std::string& name, const library::EventHandler& handler) {
        if (on) {
            library::EventCenter::addListener(name, handler);
        } else {
            library::EventCenter::removeListener(name, handler);
        }
    };
    apply(GameLogicEventConst::googleAdsRewardEvent, adsHandler());
    apply(GameLogicEventConst::towerNum_change, towerNumHandler());
    apply(GameLogicEventConst::battleEnd, battleEndHandler());
    apply(GameLogicEventConst::waveChange, waveChangeHandler());
}

std::string progressVersion() {
    return data::DataManager::getDefaultConfigValueByKey("gameProVersion").value_or("");
}

// The save file of a record about to be replaced, kept beside it so the player's progress of
// another version can still be recovered by hand.
void keepOldSaveAside() {
    const auto storage = data::DataManager::sd;
    if (!storage || storage->path().empty()) {
        return;
    }
    // The error_code overloads report failure without throwing, so a copy that fails is logged and
    // the start goes on.
    std::error_code ec;
    if (!std::filesystem::exists(storage->path(), ec)) {
        return;
    }
    std::filesystem::path aside = storage->path();
    // Appended to the full file name, so "save.dat" becomes "save.dat.old". An earlier copy is
    // overwritten: only the latest replaced save is kept.
    aside += ".old";
    std::filesystem::copy_file(storage->path(), aside, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        spdlog::error("cannot keep the save of another version as {}: {}", aside.string(), ec.message());
    } else {
        spdlog::warn("the save of another version is kept as {}", aside.string());
    }
}

} // namespace

// Brings the game from a registered configuration store to the main menu. The caller's function
// runs last, when progress is loaded and the menu has been asked for. Throws StartupError without
// a store.
void GameControl::Start(const std::function<void()>& call) {
    // Checked first, so a start that cannot happen leaves nothing half registered.
    _pb = std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    if (!_pb) {
        throw data::StartupError("GameControl.Start: no configuration store (\"" + data::PBData::name +
                                 "\") is registered");
    }
    findWorldMap();
    UnPause();
    _frameTime = 1.0f / 30.0f;
    // The handlers are in place before progress is read and announced, so they can receive
    // whatever the rest of the start raises.
    listen(true);
    // Hero death times count in server time; effects come from the game's templates.
    data::GameGlobalData::setServerTime([] { return ServerTime(); });
    library::EffectPool::setTemplateSource(&GameControl::instantiate);
    // Must precede readGameProgress, which dereferences the record unchecked.
    freshRecordIfNeeded();
    readGameProgress();
    isStarted = true;
    library::EventCenter::dispatchEvent(GameLogicEventConst::readGameProgressComplete);
    openScreen(UIName::mainui);
    LevelScriptsFactory::init();
    spdlog::info("game started with {} diamonds", diamond);
    if (call) {
        call();
    }
}

// Keeps a record whose version equals the configured one and otherwise puts an empty one in its
// place. With no record at all, as after resetGameProgress, there is nothing to set aside and a
// new one is simply made.
void GameControl::freshRecordIfNeeded() {
    const std::string version = progressVersion();
    const auto& current = _pb->GamePro();
    if (current && current->version() == version) {
        return;
    }
    spdlog::info("当前存档的版本号和当前游戏不符，无法读取存档。将重新建立存档，以前存档将被删除");
    if (current) {
        // Copied before the new record is installed, because the next save goes to the store that
        // owns this file.
        keepOldSaveAside();
    }
    auto record = std::make_shared<Record>();
    record->set_diamond(0);
    record->set_version(version);
    // showHero takes -1 as no hero chosen; a 0 left here would pass for a hero id.
    record->set_tobattleheroid(-1);
    _pb->setGamePro(std::move(record));
}

// Copies the record into the running state. Needs a record in the store, which freshRecordIfNeeded
// provides.
void GameControl::readGameProgress() {
    const Record& r = *_pb->GamePro();
    diamond = r.diamond();
    getFreeGoldTimestamp = r.getfreegoldtimestamp();
    handledOrderIds = {r.handledorderids().begin(), r.handledorderids().end()};
    data::GameGlobalData::UpdateTechnologySD(r.unlocktechnologyids());
    data::GameGlobalData::setHeroInBattle(r.tobattleheroid());
    data::GameGlobalData::UpdateHeroSD(r.heros());
    data::GameGlobalData::UpdateLevelSD(r.levels());
    data::GameGlobalData::updateMonsterUnlock(r.unlockmonsterid());
    data::GameGlobalData::updateTowerUnlock(r.unlocktowerid());
    data::GameGlobalData::UpdateBuffStatusSD(r.status());
    data::GameGlobalData::updateShopInfos(r.shopinfos());
    // The outgoing object is cleared before it is replaced; dropping the pointer alone would skip
    // that. The new one gets a null pointer when the record has no such section.
    if (wxT) {
        wxT->clear();
    }
    wxT = std::make_shared<battle::WuXingTransport>();
    wxT->load(r.has_wuxing() ? &r.wuxing() : nullptr);
}

// The reverse of readGameProgress: writes the running state into the store's record and has the
// store save it. A field added to one of the two needs its counterpart in the other, or it is lost
// at the next start.
void GameControl::saveGameProgress() {
    if (!_pb || !_pb->GamePro()) {
        spdlog::error("GameControl::saveGameProgress before Start: nothing saved");
        return;
    }
    Record& r = *_pb->GamePro();
    // The same value freshRecordIfNeeded compares with, so what is saved now is accepted at the
    // next start under the same configured version.
    r.set_version(progressVersion());
    r.set_diamond(diamond);
    r.set_getfreegoldtimestamp(getFreeGoldTimestamp);
    r.mutable_handledorderids()->Assign(handledOrderIds.begin(), handledOrderIds.end());
    r.set_tobattleheroid(data::GameGlobalData::ToBattleHeroId);
    // Emptied before refilling, so an entry dropped since the last save cannot linger in the
    // record.
    r.clear_unlocktechnologyids();
    data::GameGlobalData::ToTechnologySD(*r.mutable_unlocktechnologyids());
    r.clear_heros();
    data::GameGlobalData::toHeroSD(*r.mutable_heros());
    r.clear_levels();
    data::GameGlobalData::toLevelSD(*r.mutable_levels());
    data::GameGlobalData::toMonsterUnlock(*r.mutable_unlockmonsterid());
    data::GameGlobalData::toTowerUnlock(*r.mutable_unlocktowerid());
    r.clear_status();
    data::GameGlobalData::ToBuffStatusSD(*r.mutable_status());
    data::GameGlobalData::toShopInfos(*r.mutable_shopinfos());
    if (wxT) {
        wxT->save(*r.mutable_wuxing());
    }
    _pb->saveGameProgress();
}

// Turns uneven frame times into steps of 1/30 second. A frame of 0.08 seconds runs two steps and
// leaves about 0.013 seconds in the counter for the next frame. While the game is paused or out of
// focus no time is collected, so there is no burst of steps afterwards.
void GameControl::OnFrameUpdate() {
    if (isLoseFocus || IsPause()) {
        return;
    }
    _timeDelayCounter += engine::Time::deltaTime();
    // The engine caps one frame's delta, so a stall cannot queue minutes of steps.
    while (_timeDelayCounter >= _frameTime) {
        _timeDelayCounter -= _frameTime;
        runLogicStep();
    }
    // Counts rendered frames that were not paused, not logic steps, so the time between saves
    // varies with the frame rate.
    if (++saveDataFrame >= kSaveEveryFrames) {
        saveDataFrame = 0;
        saveGameProgress();
    }
}

void GameControl::runLogicStep() {
    ++stepCount;
    // Frozen for the whole step, so everything that asks ServerTime during it gets the same
    // second. Taken while the field is still empty, which makes ServerTime compute a new value.
    stepServerTime = ServerTime();
    data::GameGlobalData::beginLogicStep();
    try {
        // Held for the step: a step may leave the battle.
        if (const std::shared_ptr<Level> level = currentLevel; level && level->alive()) {
            level->OnFrameUpdate();
            // After the units, so an effect fired in this step gets its first tick in it.
            level->battle().effects().OnFrameUpdate();
            level->battle().activeSkills().OnFrameUpdate();
        }
    } catch (const std::exception& e) {
        // An exception ends this step's work only. Since it is caught here, endLogicStep and the
        // release of the frozen time below still run, and the next step starts normally.
        spdlog::error("logic step {}: {}", stepCount, e.what());
    }
    data::GameGlobalData::endLogicStep();
    stepServerTime.reset();
}

// The handlers go first, so events raised while the level is torn down no longer reach this
// controller.
void GameControl::End() {
    listen(false);
    Pause();
    BackMainScenen();
    UnPause();
}

void GameControl::resetGameProgress() {
    End();
    if (_pb) {
        // Without a record, Start builds an empty one and skips the copy of the old save, which is
        // made only when a record of another version is being replaced.
        _pb->setGamePro(nullptr);
    }
    Start();
    library::EventCenter::dispatchEvent(GameLogicEventConst::technology_change, 1003);
    library::EventCenter::dispatchEvent(GameLogicEventConst::gold_change);
    library::EventCenter::dispatchEvent(GameLogicEventConst::level_change);
}

void GameControl::quit() {
    saveGameProgressNow();
}

// Saves and then waits for the store to finish, unlike the periodic save in OnFrameUpdate. Meant
// for moments when the game may close right after, such as quit and a recorded win.
void GameControl::saveGameProgressNow() {
    saveGameProgress();
    if (_pb) {
        _pb->waitForSaves();
    }
}

std::int64_t GameControl::ServerTime() {
    if (stepServerTime) {
        return *stepServerTime;
    }
    // Whole seconds since the anchor set by the other overload: anchored at 1000, a call 2.9
    // seconds later gives 1002. Inside a logic step the frozen value above is returned instead.
    const double elapsed = engine::Clock::current().realtimeSinceStartup() - _startTime;
    return _serverTime + static_cast<std::int64_t>(std::trunc(elapsed));
}

void GameControl::ServerTime(std::int64_t value) {
    _serverTime = value;
    _startTime = engine::Clock::current().realtimeSinceStartup();
}

// A set battleSeed is returned every time, which makes battles repeatable; otherwise the seed
// mixes the clock's seconds with its running time in microseconds.
std::uint32_t GameControl::nextBattleSeed() {
    if (battleSeed) {
        return *battleSeed;
    }
    const engine::Clock& clock = engine::Clock::current();
    const double fraction = clock.realtimeSinceStartup() * 1e6;
    // The remainder stays below 4e9 and so fits 32 bits, where converting a larger double would be
    // undefined. After 5000 seconds, 5e9 microseconds become 1e9.
    return static_cast<std::uint32_t>(clock.utcSeconds()) ^
           static_cast<std::uint32_t>(std::fmod(fraction, 4e9));
}

// Every check and the loading of the new level come before the first visible change, so a failure
// returns with the screens and the current level untouched. A map that passes hasMap also proves
// there is a store, which is why pb() is used unchecked after it.
void GameControl::SwitchMap(int id) {
    if (!hasMap(id)) {
        spdlog::error("SwitchMap({}): the map collection has no such map; staying in the menu", id);
        return;
    }
    if (checkPlayableMaps && !playableMap(pb()->getMapData(id), "SwitchMap")) {
        return;
    }
    // All ids share this one template; the id set below picks the map data.
    const auto level = loadMap("map1");
    if (!level) {
        spdlog::error("SwitchMap({}): the level could not be loaded; staying in the menu", id);
        return;
    }
    showWorldMap(false);
    library::UIManager::closeUI(UIName::mainui);
    openScreen(UIName::battlemainui);
    clearWuXing();
    unloadMap(currentLevel);
    // Set before Init, because instantiate has the current level hold the bundle of what it
    // creates; objects made during Init must count for the new level, not the old one.
    currentLevel = level;
    currentLevel->setId(id);
    currentLevel->Init();
    AnalyticsLog::LogEvent(AnalyticsEvent::currentMapId, AnalyticsParameter::mapId, id);
    CameraPreset::battle(pb()->getMapData(id)).apply();
}

// Logs all problems found before refusing, not just the first. Without loaded tables the map is
// checked against empty ones; they are static so that the reference stays valid.
bool GameControl::playableMap(const ConfigProtobuf::MapData& map, const std::string& who) {
    static const ConfigProtobuf::Configs noTables;
    const auto store = pb();
    const auto problems =
        data::MapChecker::playable(map, store && store->configs ? *store->configs : noTables);
    for (const auto& problem : problems) {
        spdlog::error("{}({}): {}; the level is not played", who, map.id(), problem.line());
    }
    return problems.empty();
}

bool GameControl::hasMap(int id) {
    const auto store = pb();
    if (!store) {
        return false;
    }
    // The lookup the level's Init makes, so a map that passes here is one it can build.
    return data::OrderedMap(store->mapDatas.data()).contains(id);
}

// Reopens the battle screen and loads the same map id again through SwitchMap, with all its
// checks. Without a level the id is 0.
void GameControl::RestartGame() {
    const int id = currentLevel ? currentLevel->id() : 0;
    library::UIManager::closeUI(UIName::battlemainui);
    openScreen(UIName::battlemainui);
    SwitchMap(id);
}

void GameControl::BackMainScenen() {
    library::UIManager::closeUI(UIName::battlemainui);
    openScreen(UIName::mainui);
    clearWuXing();
    // Does nothing for a missing or dead level, so End can come this way even when no battle is
    // running.
    unloadMap(currentLevel);
    currentLevel.reset();
    showWorldMap(true);
    CameraPreset::worldMap().apply();
}

void GameControl::switchMapEditor() {
    clearWuXing();
    showWorldMap(false);
    library::UIManager::closeUI(UIName::mainui);
    openScreen(UIName::mapeditorui);
    CameraPreset::battle().apply();
}

void GameControl::mapEditorBackToMainScene() {
    library::UIManager::closeUI(UIName::mapeditorui);
    openScreen(UIName::mainui);
    showWorldMap(true);
    // Maps made in the editor get their level buttons at once.
    if (const auto map = gameMap.lock(); map && map->alive()) {
        map->updateMapList();
    }
    CameraPreset::worldMap().apply();
}

// Remembers the first LevelMap found under the root objects, in their order, and refreshes its
// list. The reference is weak, so each user locks it and checks that the map is still alive; with
// none found, showing and hiding do nothing.
void GameControl::findWorldMap() {
    gameMap.reset();
    if (!engine::Scene::hasCurrent()) {
        return;
    }
    for (const auto& root : engine::Scene::current().rootObjects()) {
        if (root->alive()) {
            if (const auto found = root->getComponentInChildren<LevelMap>(true)) {
                gameMap = found;
                found->updateMapList();
                return;
            }
        }
    }
}

void GameControl::showWorldMap(bool show) {
    if (const auto map = gameMap.lock(); map && map->alive()) {
        map->gameObject().setActive(show);
    }
}

std::shared_ptr<Level> GameControl::loadMap(const std::string& name) {
    return CreatePrefab<Level>(name, kLevelTemplateFolder + name + ".prefab");
}

void GameControl::unloadMap(const std::shared_ptr<Level>& level) {
    if (level && level->alive()) {
        // Scripts are stopped by level id while the level still exists, then the level disposes of
        // its contents, and its object is destroyed last.
        LevelScriptsFactory::stopScripts(level->id());
        level->Dispose();
        engine::GameObject::destroy(level->gameObjectPtr());
    }
}

// Creates an object from a template and throws when the template cannot be used. createObject
// turns that into a log entry and null; the effect pool, which calls this directly, gets the
// exception.
std::shared_ptr<engine::GameObject> GameControl::instantiate(const std::string& path) {
    const auto prefab = library::AssetBundleLoader::Load<engine::ObjectTemplate>(nullptr, path);
    if (!prefab) {
        throw library::BundleLoadError(path + " is not an object template");
    }
    auto object = prefab->instantiate(&library::BundleAssetResolver::shared());
    library::AssetBundleLoader::setReferenceGameObject(object, path);
    if (currentLevel && currentLevel->alive()) {
        currentLevel->holdBundleOf(path);
    }
    return object;
}

std::shared_ptr<battle::Tower> GameControl::CreateTower(const std::string& name, int id) {
    // Tower 12 comes from "assets/gamelogic/res/prefab/tower/12.prefab"; the name given only
    // labels the object.
    return CreatePrefab<battle::Tower>(name, kTowerTemplateFolder + std::to_string(id) + ".prefab");
}

std::shared_ptr<engine::GameObject> GameControl::createObject(const std::string& name,
                                                              const std::string& path) {
    try {
        auto object = instantiate(path);
        object->setName(name);
        return object;
    } catch (const std::exception& e) {
        spdlog::error("CreatePrefab({}): {}", name, e.what());
        return nullptr;
    }
}

void GameControl::discardWithoutComponent(const std::shared_ptr<engine::GameObject>& object,
                                          const std::string& path) {
    spdlog::error("CreatePrefab: the template {} lacks the component asked for; its instance is destroyed",
                  path);
    engine::GameObject::destroy(object);
}

// Turns a failed opening into a log entry and null, so a broken screen does not abort a switch
// halfway. Callers that use the result must check it.
std::shared_ptr<engine::GameObject> GameControl::openScreen(const std::string& key) {
    try {
        return library::UIManager::openUI(key);
    } catch (const std::exception& e) {
        spdlog::error("cannot open the screen {}: {}", key, e.what());
        return nullptr;
    }
}

// Changes the running balance only; the record receives it at the next saveGameProgress.
void GameControl::AddDiamond(int value) {
    diamond += value;
    library::EventCenter::dispatchEvent(GameLogicEventConst::diamond_change);
}

void GameControl::MinusDiamond(int value) {
    diamond -= value;
    library::EventCenter::dispatchEvent(GameLogicEventConst::diamond_change);
}

void GameControl::playSound(const std::string& key, std::function<void()> completion, int limit) {
    library::AudioManager::playEffect(key, std::move(completion), limit);
}

void GameControl::stopSound(const std::string& key) {
    library::AudioManager::stopEffect(key);
}

void GameControl::createHero(int id) {
    const auto store = pb();
    if (!store) {
        spdlog::error("GameControl::createHero({}): no configuration store", id);
        return;
    }
    // The lookup has its own try block, so an unknown hero id is logged with that id and ends
    // here, before any object is made.
    std::string path;
    try {
        path = store->getHeroConfig(id).prefabpath();
    } catch (const std::exception& e) {
        spdlog::error("GameControl::createHero({}): {}", id, e.what());
        return;
    }
    const auto hero = CreatePrefab<battle::Hero>("hero" + std::to_string(id), path);
    if (!hero) {
        return;
    }
    // Before its start hook: the copy lets go of its events and does nothing more.
    hero->inBattleScenen = false;
    hero->transform().setPosition({0, 1, 0});
    hero->transform().setLocalScale({1, 1, 1});
    battleHero = hero;
}

void GameControl::showHero() {
    if (data::GameGlobalData::ToBattleHeroId != -1) {
        createHero(data::GameGlobalData::ToBattleHeroId);
    }
}

void GameControl::heroRest() {
    if (const auto hero = battleHero.get()) {
        hero->heroRest();
    }
    battleHero.reset();
}

// Looks the store up on first use, so configuration and texts are available before Start. A failed
// lookup is not remembered and is tried again at the next call; callers must allow for null.
std::shared_ptr<data::PBData> GameControl::pb() {
    if (!_pb) {
        _pb = std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    }
    return _pb;
}

std::string GameControl::getLang(const std::string& key) {
    const auto store = pb();
    if (!store) {
        spdlog::error("GameControl::getLang({}): no configuration store", key);
        // The key itself stands in for the text, so a tooltip still shows something traceable.
        return key;
    }
    return store->getLanguage(key);
}

bool GameControl::checkLang(const std::string& key) {
    const auto store = pb();
    return store && store->checkLangKey(key);
}

void GameControl::showTooltip(const std::string& text, float delay, float duration) {
    const auto screen = openScreen(UIName::promptui);
    if (!screen) {
        return;
    }
    library::UIManager::setUITopShow(UIName::promptui);
    if (const auto prompt = screen->getComponent<screens::PromptUI>()) {
        prompt->setTooltip(text, delay, duration);
    }
}

void GameControl::showTooltipByKey(const std::string& key, float delay, float duration) {
    showTooltip(getLang(key), delay, duration);
}

void GameControl::adsFun(const std::string& /*eventName*/, std::any& payload) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The type
    // must match exactly: a string literal sent as payload is not a std::string.
    const auto* key = std::any_cast<std::string>(&payload);
    if (key == nullptr) {
        spdlog::error("GameControl::adsFun: the payload is not an advert key");
        return;
    }
    if (*key == openGame_ads) {
        // The gold belongs to the running battle, so without a living level this reward is not
        // paid.
        if (currentLevel && currentLevel->alive()) {
            currentLevel->AddGold(kOpenGameRewardGold);
            playSound("gold1");
        }
    } else if (*key == adsRewardDiamond) {
        // The free pack's wait runs from the credit, so an advert that never paid does not lock
        // the pack.
        getFreeGoldTimestamp = ServerTime();
        AddDiamond(kAdvertDiamonds);
        playSound("gold1");
    }
}

void GameControl::towerNumChange(const std::string& /*eventName*/, std::any& payload) {
    if (payload.has_value()) {
        spdlog::warn("GameControl::towerNumChange: a payload of type {} ignored", payload.type().name());
    }
    if (wxT && currentLevel && currentLevel->alive()) {
        wxT->towerChange();
    }
}

void GameControl::clearWuXing() {
    if (wxT) {
        wxT->clear();
    }
}

void GameControl::battleEndFun(const std::string& /*eventName*/, std::any& payload) {
    const auto* result = std::any_cast<BattleResult>(&payload);
    if (result == nullptr) {
        spdlog::error("GameControl::battleEndFun: the payload is not a battle result");
        return;
    }
    if (result->win) {
        // Before the result screen opens, so the win is on disk even if that screen fails to open.
        recordWin(result->stars);
    }
    const auto screen = openScreen(UIName::gameoverui);
    // Asked for by interface, so any screen component that implements IBattleResultView can show
    // the result.
    if (const auto view = screen ? screen->getComponent<IBattleResultView>() : nullptr) {
        view->setData(result->win, result->stars);
    }
}

void GameControl::recordWin(int stars) {
    if (!currentLevel || !currentLevel->alive()) {
        spdlog::error("GameControl: a won battle without a level; no stars recorded");
        return;
    }
    // The best count stays, so recording at the result and never again is safe. On disk before
    // the result shows: a game closed or killed there keeps the win.
    data::GameGlobalData::addLevelStar(currentLevel->id(), stars);
    saveGameProgressNow();
}

void GameControl::waveChangeFun(const std::string& /*eventName*/, std::any& /*payload*/) {
    if (currentLevel && currentLevel->alive()) {
        AnalyticsLog::LogEvent(AnalyticsEvent::currentWave, AnalyticsParameter::wave,
                               currentLevel->waves().currentWaveNum());
    }
}

// Puts the shared state back to its values before Start, without saving or going through the menu.
// The level is only let go here, not disposed of; End is the way to leave a running battle
// properly.
void GameControl::reset() {
    listen(false);
    checkPlayableMaps = true;
    battleHero.reset();
    activeSkill.reset();
    CurrentGameChannel = data::GameChannel::ChannelAndroid;
    isLoseFocus = false;
    iap = true;
    pauseReasons = static_cast<unsigned>(PauseReason::Game);
    gameMap.reset();
    diamond = 0;
    getFreeGoldTimestamp = 0;
    handledOrderIds.clear();
    // Must come before the pointer is dropped, since clearWuXing does nothing without the object.
    clearWuXing();
    wxT.reset();
    currentLevel.reset();
    saveDataFrame = 0;
    _pb.reset();
    _frameTime = 1.0f / 30.0f;
    _timeDelayCounter = 0;
    _serverTime = 0;
    _startTime = 0;
    stepCount = 0;
    stepServerTime.reset();
    battleSeed.reset();
    isStarted = false;
    // Withdraws the two hooks Start installed, so neither the hero timers nor the effect pool
    // calls back into this controller.
    data::GameGlobalData::setServerTime(nullptr);
    library::EffectPool::setTemplateSource({});
}

} // namespace flow
