/*
 * Looks up the two turn buttons by link name when the component awakes and keeps their handlers
 * bound until onDestroy clears them.
 */
#include "screens/books/TowerLeft.h"

#include "engine/ui/Button.h"

namespace screens::book {

void TowerLeft::awake() {
    leftBtn = links.find<engine::Button>(*this, "leftBtn");
    RightBtn = links.find<engine::Button>(*this, "RightBtn");
    bindings.bind(leftBtn, *this, &TowerLeft::leftChangeFun);
    bindings.bind(RightBtn, *this, &TowerLeft::rightChangeFun);
}

void TowerLeft::onDestroy() {
    bindings.clear();
}

} // namespace screens::book
