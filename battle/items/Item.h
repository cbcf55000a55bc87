#pragma once

#include <memory>

namespace battle {

class GameEntity;

// A one-use battle power fired from the battle screen's item row. Made by `makeItem` and owned
// by a shared pointer: an effect that calls the item back holds it until the effect ends.
class Item : public std::enable_shared_from_this<Item> {
public:
    virtual ~Item() = default;

    // Starts the item's effect on the current level; without a running level nothing happens.
    virtual void Use() {}

    // Never set by the kinds: the id lives in the item button.
    int Id = 0;
};

// A new item of `itemId` (1001 to 1004); null for any other id.
std::shared_ptr<Item> makeItem(int itemId);

} // namespace battle
