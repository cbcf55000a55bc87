/*
 * Holds one script per map id and forwards start, step and stop calls to it. stopScripts leaves
 * the script registered, so the same object can be started again; only removeAll and add take one
 * out.
 */
#include "flow/level/LevelScriptsFactory.h"

#include "flow/level/Scripts1001.h"
#include "flow/level/Scripts1002.h"

namespace flow {

std::map<int, std::shared_ptr<ILevelScripts>>& LevelScriptsFactory::scripts() {
    // Created on first use, so it is ready even for a caller running during static initialisation.
    static std::map<int, std::shared_ptr<ILevelScripts>> byMap;
    return byMap;
}

std::shared_ptr<ILevelScripts> LevelScriptsFactory::find(int id) {
    const auto found = scripts().find(id);
    return found == scripts().end() ? nullptr : found->second;
}

void LevelScriptsFactory::init() {
    removeAll();
    add(1, std::make_shared<Scripts1001>());
    add(2, std::make_shared<Scripts1002>());
}

void LevelScriptsFactory::removeAll() {
    // Moved out first: a script's stop may register another.
    const auto running = std::move(scripts());
    // A moved-from map has no guaranteed content, so it is emptied explicitly.
    scripts().clear();
    for (const auto& [id, script] : running) {
        // Registered scripts are stopped whether or not they were started, so onStop must cope
        // without an earlier onStart.
        script->onStop();
    }
}

void LevelScriptsFactory::add(int id, std::shared_ptr<ILevelScripts> script) {
    if (!script) {
        return;
    }
    if (const auto old = find(id)) {
        old->onStop();
    }
    scripts()[id] = std::move(script);
}

void LevelScriptsFactory::startScripts(int id) {
    if (const auto script = find(id)) {
        script->onStart();
    }
}

void LevelScriptsFactory::OnFrameUpdate(int id) {
    if (const auto script = find(id)) {
        script->OnFrameUpdate();
    }
}

void LevelScriptsFactory::stopScripts(int id) {
    if (const auto script = find(id)) {
        script->onStop();
    }
}

} // namespace flow
