#pragma once

#include "flow/level/ILevelScripts.h"

#include <map>
#include <memory>

namespace flow {

// The level scripts by map id: the controller registers them at start, the level starts, steps
// and stops the script of the map it plays. Maps without a script start, step and stop nothing.
class LevelScriptsFactory final {
public:
    LevelScriptsFactory() = delete;

    // Stops every script, then registers a fresh one for maps 1 and 2; the game's start calls it.
    static void init();
    static void removeAll();
    // Registers `script` for map `id`, replacing (and stopping) an earlier one.
    static void add(int id, std::shared_ptr<ILevelScripts> script);
    static void startScripts(int id);
    static void OnFrameUpdate(int id);
    static void stopScripts(int id);
    static bool checkScripts(int id) { return scripts().contains(id); }
    // Null for a map without a script.
    static std::shared_ptr<ILevelScripts> get(int id) { return find(id); }

private:
    static std::map<int, std::shared_ptr<ILevelScripts>>& scripts();
    // Held for the call: a script may replace itself.
    static std::shared_ptr<ILevelScripts> find(int id);
};

} // namespace flow
