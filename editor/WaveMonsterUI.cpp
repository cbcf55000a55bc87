/*
 * Shows one wave group and writes edits back to it. The group is looked up through a stored
 * function at each use, so when it is gone the handlers do nothing and setData clears the panel.
 * Number and boss edits wait in the widgets until refresh checks, clamps and stores them together,
 * then redraws and notifies the owner. A picked monster is stored at once. The entry limit comes
 * from the owner's entryCount, so that must be set before a group is shown.
 */
#include "editor/WaveMonsterUI.h"

#include "data/DataManager.h"
#include "data/PBData.h"
#include "editor/ChooseMonsterUI.h"
#include "editor/LinkedField.h"
#include "editor/WaveMonsterAttr.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "flow/GameControl.h"
#include "screens/battle/IconAtlas.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <optional>

namespace editor {

void WaveMonsterUI::awake() {
    linkIfGiven(links, *this, chooseIconUI, "chooseIconUI");
    linkIfGiven(links, *this, iconBtn, "iconBtn");
    linkIfGiven(links, *this, refreshBtn, "refreshBtn");
    linkIfGiven(links, *this, icon, "icon");
    linkIfGiven(links, *this, nameText, "nameText");
    linkIfGiven(links, *this, bossLabel, "bossLabel");
    linkIfGiven(links, *this, bossT, "bossT");
    std::shared_ptr<engine::Image> bossMark;
    linkIfGiven(links, *this, bossMark, "bossMark");
    if (bossT && bossMark) {
        // The linked image becomes the toggle's own graphic, so the toggle shows and hides it with
        // its state.
        bossT->setGraphic(bossMark);
    }
    linkIfGiven(links, *this, numAttr, "numAttr");
    linkIfGiven(links, *this, xAttr, "xAttr");
    linkIfGiven(links, *this, yAttr, "yAttr");
    linkIfGiven(links, *this, delayAttr, "delayAttr");
    linkIfGiven(links, *this, intervalAttr, "intervalAttr");
}

void WaveMonsterUI::start() {
    // Stays null if the data is of another type; showMonster then shows "?" as the name.
    pb = std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    if (chooseIconUI) {
        chooseIconUI->waveMonsterUI = std::static_pointer_cast<WaveMonsterUI>(shared_from_this());
    }
    ta = screens::IconAtlas::load(*this, "assets/gamelogic/res/image/monsterIconAtlas.asset");
    bindings.bind(iconBtn, *this, &WaveMonsterUI::iconFun);
    bindings.bind(refreshBtn, *this, &WaveMonsterUI::refreshFun);
}

void WaveMonsterUI::onDestroy() {
    bindings.clear();
    _wm = nullptr;
    // Dropping the callbacks also releases whatever they captured from their owners.
    call = nullptr;
    entryCount = nullptr;
}

int WaveMonsterUI::lastEntry() const {
    const int entries = entryCount ? entryCount() : 0;
    // Five entries give 4. No entries, or no entryCount, give 0, so the range from 0 never has its
    // upper end below its lower one.
    return std::max(entries - 1, 0);
}

void WaveMonsterUI::showMonster(int monsterId) {
    screens::IconAtlas::show(icon, ta, monsterId);
    // An id without a picture shows none rather than a blank square.
    if (icon) {
        icon->gameObject().setActive(icon->sprite != nullptr);
    }
    if (!nameText) {
        return;
    }
    // Each check guards the next: the lookup needs both the data object and its loaded configs.
    const bool known = pb && pb->configs && pb->getMonsters().find(monsterId) != nullptr;
    if (!known) {
        spdlog::warn("map editor: no monster row for id {}", monsterId);
    }
    nameText->text = known ? flow::GameControl::getLang("monsterName_" + std::to_string(monsterId)) : "?";
}

void WaveMonsterUI::setData(GroupRef wm) {
    _wm = std::move(wm);
    const ConfigProtobuf::WaveMonster* shown = group();
    if (shown == nullptr) {
        clear();
        return;
    }
    showMonster(shown->monsterid());
    if (bossT) {
        // Set without notifying, so showing a group doesn't look like the user switching the
        // toggle.
        bossT->SetIsOnWithoutNotify(shown->isboss());
    }
    if (numAttr) {
        // The first step of 0 makes that button a reset to 0; the other two add 1 and 10.
        numAttr->setData(shown->monsternum(), 0, 1, 10, 0, kMostNumber);
    }
    if (xAttr) {
        xAttr->setData(shown->x(), 0, 1, -1, 0, lastEntry());
    }
    if (yAttr) {
        // Here the third button steps down by 1, and the reset gives 0, which lies inside the
        // range -1 to 2.
        yAttr->setData(shown->y(), 0, 1, -1, -1, 2);
    }
    if (delayAttr) {
        delayAttr->setData(shown->delay(), 1, 10, 100, 0, kMostNumber);
    }
    if (intervalAttr) {
        intervalAttr->setData(shown->interval(), 1, 10, 100, 0, kMostNumber);
    }
}

void WaveMonsterUI::clear() {
    // With no group reference, the icon and refresh buttons do nothing until another group is
    // shown.
    _wm = nullptr;
    if (icon) {
        icon->sprite = nullptr;
        icon->gameObject().setActive(false);
    }
    if (nameText) {
        nameText->text.clear();
    }
    if (chooseIconUI) {
        chooseIconUI->gameObject().setActive(false);
    }
}

void WaveMonsterUI::iconFun() {
    if (group() != nullptr && chooseIconUI) {
        chooseIconUI->gameObject().setActive(true);
    }
}

void WaveMonsterUI::refreshFun() {
    ConfigProtobuf::WaveMonster* target = group();
    if (target == nullptr) {
        return;
    }
    struct Field {
        const std::shared_ptr<WaveMonsterAttr>& attr;
        int low;
        int high;
        std::optional<int> value;
    };
    // The order must match the indexes used when storing below, and the ranges must match those
    // given to the fields in setData.
    Field fields[] = {{numAttr, 0, kMostNumber, {}},
                      {xAttr, 0, lastEntry(), {}},
                      {yAttr, -1, 2, {}},
                      {delayAttr, 0, kMostNumber, {}},
                      {intervalAttr, 0, kMostNumber, {}}};
    // Everything is read and checked before anything is written, so one bad or absent field leaves
    // the whole group as it was.
    for (Field& field : fields) {
        field.value = field.attr ? field.attr->tryNum() : std::nullopt;
        if (!field.value) {
            spdlog::warn("map editor: a group field is not a whole number; the group is unchanged");
            return;
        }
        // The battle reads these as they stand: out-of-range values never reach the map.
        field.value = std::clamp(*field.value, field.low, field.high);
    }
    target->set_monsternum(*fields[0].value);
    target->set_x(*fields[1].value);
    target->set_y(*fields[2].value);
    target->set_delay(*fields[3].value);
    target->set_interval(*fields[4].value);
    if (bossT) {
        target->set_isboss(bossT->isOn());
    }
    // Shows the stored values again, so a clamped number replaces what was typed. The reference is
    // passed by value, so setData moves from a copy and not from the member it assigns.
    setData(_wm);
    if (call) {
        call();
    }
}

void WaveMonsterUI::chooseIcon(int id) {
    ConfigProtobuf::WaveMonster* target = group();
    if (target == nullptr) {
        return;
    }
    target->set_monsterid(id);
    // Redraws just the icon and name; a full setData would throw away numbers typed but not yet
    // refreshed.
    showMonster(id);
}

} // namespace editor
