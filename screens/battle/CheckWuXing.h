#pragma once

#include "engine/scene/Component.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace data {
class PBData;
}

namespace engine {
class GameObject;
}

namespace screens {

// The element of the newest monster: of the five pairs of pictures (entry e - 1 for element e)
// only that element's pair shows.
class CheckWuXing final : public engine::Component {
public:
    // "monster_create": the monster's id as an int; anything else, or an id without a row, is
    // logged and changes nothing.
    void monsterCreate(const std::string& eventName, std::any& data);
    // Shows the pair of element `e` and hides the others.
    void show(int e);

    std::vector<std::shared_ptr<engine::GameObject>> left;
    std::vector<std::shared_ptr<engine::GameObject>> right;
    std::shared_ptr<data::PBData> pb;
    library::TemplateLinks links;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    library::ScreenBindings bindings;
};

} // namespace screens
