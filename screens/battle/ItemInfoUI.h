#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace engine {
class ObjectTemplate;
}

namespace screens {

class ItemInfoBtn;

// The battle screen's item row: one button per shop row the player holds purchases of, by shop
// id, made when the screen starts; rows that give no battle item are left out. A button is
// named "item" and its item id (item1001), so scripts can tap it.
class ItemInfoUI final : public engine::Component {
public:
    // Template data: the button's template, an ItemInfoBtn.
    std::string btn;
    std::shared_ptr<engine::ObjectTemplate> temp;

protected:
    void awake() override;
    void start() override;

private:
    void add(int shopId, int itemId);
};

} // namespace screens
