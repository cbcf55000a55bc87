/*
 * Turns an item id into a new item by looking up a maker function in a table keyed by each kind's
 * ID.
 */
#include "battle/items/Item.h"

#include "battle/items/ItemKinds.h"

#include <functional>
#include <map>

namespace battle {
namespace {

template <class T>
std::shared_ptr<Item> make() {
    return std::make_shared<T>();
}

// The table is built on first use. A new kind needs an entry here, or makeItem() returns null for
// its id.
const std::map<int, std::function<std::shared_ptr<Item>()>>& kinds() {
    static const std::map<int, std::function<std::shared_ptr<Item>()>> table{
        {DaDaoBi::ID, make<DaDaoBi>},
        {XuanHuangTa::ID, make<XuanHuangTa>},
        {ShaLuJian::ID, make<ShaLuJian>},
        {HongYunDengLong::ID, make<HongYunDengLong>},
    };
    return table;
}

} // namespace

std::shared_ptr<Item> makeItem(int itemId) {
    const auto found = kinds().find(itemId);
    return found == kinds().end() ? nullptr : found->second();
}

} // namespace battle
