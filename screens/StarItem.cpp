/*
 * Shows a star count by switching the linked star images on or off in their list order.
 */
#include "screens/StarItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace screens {

void StarItem::awake() {
    stars = links.findAll<engine::Image>(*this, "stars");
}

void StarItem::updateStar(int showNum) {
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // With three stars, updateStar(2) shows indexes 0 and 1 and hides 2. Comparing as int
        // makes zero or a negative count hide the whole row, and a count above the size shows it
        // all.
        stars[i]->gameObject().setActive(static_cast<int>(i) < showNum);
    }
}

} // namespace screens
