/*
 * Holds the shared tables behind the pool templates and serves requests by type name. A name leads
 * to a registered type, whose stack is tried before its creator runs.
 */
#include "library/pools/ObjectPools.h"

#include "library/pools/UnknownPoolTypeError.h"

namespace library {

std::unordered_map<std::type_index, std::vector<std::shared_ptr<void>>>& ObjectPools::poolDictionary() {
    static std::unordered_map<std::type_index, std::vector<std::shared_ptr<void>>> pools;
    return pools;
}

std::unordered_map<std::string, ObjectPools::Registration>& ObjectPools::registry() {
    static std::unordered_map<std::string, Registration> types;
    return types;
}

std::shared_ptr<void> ObjectPools::pop(std::type_index type) {
    // Uses find so that asking for a type never pooled adds no empty stack.
    const auto found = poolDictionary().find(type);
    if (found == poolDictionary().end() || found->second.empty()) {
        return nullptr;
    }
    std::shared_ptr<void> top = std::move(found->second.back());
    found->second.pop_back();
    return top;
}

std::shared_ptr<void> ObjectPools::Get(const std::string& typeName) {
    spdlog::info("{}", typeName);
    const auto found = registry().find(typeName);
    if (found == registry().end()) {
        throw UnknownPoolTypeError(typeName);
    }
    // Stacks are keyed by type, not name, so two names for one type share a stack, also used by
    // the template Get and Release.
    if (auto pooled = pop(found->second.type)) {
        return pooled;
    }
    return found->second.create();
}

} // namespace library
