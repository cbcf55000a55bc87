/*
 * Keeps one ThreadManager in a static slot that hostObject refills when its object has died.
 */
#include "library/framework/ThreadManager.h"

#include "library/framework/HostObject.h"

namespace library {

ThreadManager& ThreadManager::current() {
    static std::shared_ptr<ThreadManager> instance;
    return hostObject(instance, "ThreadManager", true);
}

} // namespace library
