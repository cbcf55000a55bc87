#pragma once

#include "engine/scene/Component.h"
#include "library/screens/TemplateLinks.h"

#include <memory>
#include <vector>

namespace screens {

class TowerListItem;

// The build menu next to a tapped tower site: the first tower of each element line, with its
// price or a lock. The offers are filled the first time the menu is shown in a battle and kept
// for the battle (the prices follow the build-cost technology).
class TowerListUI final : public engine::Component {
public:
    // Gives the buttons TowerLine's offers in order, locked by the running level's limits, and
    // hides the buttons left over; false (logged, nothing changed) without a running level or a
    // configuration store.
    bool fill();

    std::vector<std::shared_ptr<TowerListItem>> towers;
    library::TemplateLinks links;

protected:
    void awake() override;
    // The first showing fills the offers; every showing grows the menu in.
    void onEnable() override;

private:
    bool filled = false;
};

} // namespace screens
