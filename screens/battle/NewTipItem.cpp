/*
 * Shows a monster's icon on a button that opens the tip screen for that monster. awake must run
 * before setData, because the icon is drawn from the atlas loaded there; the stored id is what a
 * click passes on to TipUI.
 */
#include "screens/battle/NewTipItem.h"

#include "data/GameConst.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "flow/GameControl.h"
#include "library/screens/UIName.h"
#include "library/widgets/TextureAtals.h"
#include "screens/battle/IconAtlas.h"
#include "screens/battle/TipUI.h"

namespace screens {

void NewTipItem::awake() {
    icon = links.find<engine::Image>(*this, "icon");
    btn = links.find<engine::Button>(*this, "btn");
    _ta = IconAtlas::load(*this, data::GameConst::monsterIcon_Path);
    bindings.bind(btn, *this, &NewTipItem::clickFun);
}

void NewTipItem::onDestroy() {
    bindings.clear();
    _ta.reset();
}

void NewTipItem::setData(int monsterId) {
    _monsterId = monsterId;
    IconAtlas::show(icon, _ta, monsterId);
}

void NewTipItem::clickFun() {
    if (const auto screen = flow::GameControl::openScreen(library::UIName::tipui)) {
        if (const auto tip = screen->getComponent<TipUI>()) {
            tip->setData(_monsterId);
        }
    }
    // The button goes after one click, even if the tip screen did not open.
    engine::GameObject::destroy(gameObjectPtr());
}

} // namespace screens
