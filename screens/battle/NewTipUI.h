#pragma once

#include "engine/scene/Component.h"
#include "library/screens/ScreenBindings.h"

#include <any>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class ObjectTemplate;
}

namespace screens {

class NewTipItem;

// The new-monster notices of the battle screen: the first time a monster kind enters any battle
// of the player's progress, a button with its picture appears in this row; a tap opens its tip.
// The row stands in the top bar, clear of the field. A kind met while the row is full waits for a
// tap to make room, and counts as seen only once its notice shows.
class NewTipUI final : public engine::Component {
public:
    void checkMonsterFun(const std::string& eventName, std::any& data);

    // Template data: the notice's template, a NewTipItem.
    std::string tempPath;
    std::shared_ptr<engine::ObjectTemplate> temp;

protected:
    void awake() override;
    void update() override { showWaiting(); }
    void onDestroy() override { bindings.clear(); }

private:
    // As many waiting kinds as the row has room for, in the order they came.
    void showWaiting();
    // The notices standing, and whether one more fits beside them.
    std::vector<std::shared_ptr<NewTipItem>> standing() const;
    bool roomForOneMore(const std::vector<std::shared_ptr<NewTipItem>>& shown) const;
    void show(int monsterId);

    std::deque<int> waiting;
    library::ScreenBindings bindings;
};

} // namespace screens
