#pragma once

#include "data/OrderedMap.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace data {

// A table of makers by id whose ids and order are fixed here while the makers come from a
// higher layer at start-up (the battle registers its buff classes and effect routines).
template <class Maker>
class FactoryTable final {
public:
    explicit FactoryTable(std::vector<int> slots) : slots(std::move(slots)) {}

    // False (logged) for an id outside the table's slots; a second maker for an id replaces it.
    bool add(int id, Maker maker) {
        if (std::find(slots.begin(), slots.end(), id) == slots.end()) {
            spdlog::error("FactoryTable: {} is not an id of this table", id);
            return false;
        }
        makers.insert_or_assign(id, std::move(maker));
        return true;
    }
    bool contains(int id) const { return makers.contains(id); }
    // Throws KeyNotFoundError for an id without a maker.
    const Maker& at(int id) const {
        const auto it = makers.find(id);
        if (it == makers.end()) {
            throw KeyNotFoundError("key not found: " + std::to_string(id));
        }
        return it->second;
    }
    // The registered ids in the table's order.
    std::vector<int> keys() const {
        std::vector<int> registered;
        std::copy_if(slots.begin(), slots.end(), std::back_inserter(registered),
                     [&](int id) { return makers.contains(id); });
        return registered;
    }
    void clear() { makers.clear(); }

private:
    std::vector<int> slots;
    std::map<int, Maker> makers;
};

} // namespace data
