/*
 * Turns a monster's configuration row into a name and a sentence of graded, coloured words.
 * setData() finds the row, describe() grades its numbers and fills the places of a translated
 * template, and the monster id is kept so that the same path can run again in another language.
 * The configuration store is fetched in awake(), so setData() has to come after it.
 */
#include "screens/battle/TipUI.h"

#include "data/DataManager.h"
#include "data/PBData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "library/screens/UIManager.h"
#include "library/screens/UIName.h"
#include "library/util/LibUtil.h"
#include "screens/ScreenLabels.h"
#include "screens/UIViewExtended.h"

#include <spdlog/spdlog.h>

#include <array>

namespace screens {

void TipUI::awake() {
    titleText = links.find<engine::Text>(*this, "titleText");
    closeBtn = links.find<engine::Button>(*this, "closeBtn");
    nameText = links.find<engine::Text>(*this, "nameText");
    descText = links.find<engine::Text>(*this, "descText");
    _pb = std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    bindings.bind(closeBtn, *this, &TipUI::closeFun);
}

// Runs the language handler to write the first texts; it ignores its arguments, so empty ones will
// do. If setData() came before start(), the monster's texts are simply written again.
void TipUI::start() {
    std::any none;
    langChangeFun({}, none);
}

void TipUI::onDestroy() {
    bindings.clear();
    _pb.reset();
}

// With limits 200 and 500, 199 is low, 200 is medium and 500 is high.
TipUI::Grade TipUI::grade(double v, double lo, double hi) {
    if (v < lo) {
        return kLow;
    }
    return v >= hi ? kHigh : kMedium;
}

TipUI::Grade TipUI::speedGrade(float speed) {
    // The float literal matters: 0.7f is slightly below the double 0.7, so comparing with the
    // double would grade a speed of exactly 0.7f as slow instead of medium.
    if (speed < 0.7f) {
        return kSlow;
    }
    return speed < 1.0f ? kMedium : kFast;
}

// Takes the sum, not the average: attacks of 90 to 120 give 210, which is medium, and high starts
// at an average of 200.
TipUI::Grade TipUI::attackGrade(double sum) {
    if (sum < 200) {
        return kWeak;
    }
    return sum < kHighAttack ? kMedium : kHigh;
}

std::string TipUI::graded(const Grade& g) const {
    return "<color=" + std::string(g.colour) + ">" + UIViewExtended::GetLang(*this, g.key) + "</color>";
}

void TipUI::setData(int monsterId) {
    if (!_pb) {
        spdlog::error("TipUI::setData({}): no configuration store", monsterId);
        return;
    }
    try {
        const ConfigProtobuf::MonsterConfig& row = _pb->getMonsterConfig(monsterId);
        // Stored after the lookup has succeeded, so an unknown id does not replace the monster
        // that a language change will redraw.
        _monsterId = monsterId;
        describe(row);
    } catch (const std::exception& e) {
        spdlog::error("TipUI::setData({}): {}", monsterId, e.what());
    }
}

void TipUI::describe(const ConfigProtobuf::MonsterConfig& row) {
    setLabel(nameText, UIViewExtended::GetLang(*this, "monsterName_" + std::to_string(row.id())));
    // The order is the contract with the translated template, whose places are filled from this
    // array; moving an entry puts its word under another heading.
    const std::array<std::string, 7> places{
        graded(grade(row.hp(), 200, 500)),
        graded(grade(row.armor(), 40, 60)),
        graded(grade(row.magicarmor(), 40, 60)),
        graded(grade(row.dodge(), 40, 60)),
        graded(speedGrade(row.speed())),
        graded(attackGrade(static_cast<double>(row.minattack()) + row.maxattack())),
        std::to_string(row.costlife()),
    };
    setLabel(descText,
             library::LibUtil::FormatPlaces(UIViewExtended::GetLang(*this, "tipui_monsterTip"), places));
}

void TipUI::closeFun() {
    library::UIManager::closeUI(library::UIName::tipui);
}

void TipUI::langChangeFun(const std::string& /*eventName*/, std::any& /*data*/) {
    setLabel(titleText, UIViewExtended::GetLang(*this, "tipui_title"));
    // An id of 0 means that no monster has been set yet, and then the title alone is written.
    if (_monsterId != 0 && _pb) {
        setData(_monsterId);
    }
}

} // namespace screens
