/*
 * Shows the yin-yang balance, the current element and both bonuses, reading each value from
 * GameGlobalData. Control runs from awake, which resolves the template's links, to start, which
 * fills everything at once and raises the greeting, then to update, which repeats the fill on a
 * timer. The toast and the labels take their bonuses through the same percent helper, so equal
 * values read alike in both.
 */
#include "screens/battle/YinYangWuXingUI.h"

#include "data/GameGlobalData.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameControl.h"

#include <spdlog/spdlog.h>

namespace screens {
namespace {

using data::GameGlobalData;

constexpr float kRefreshSeconds = 10;
// The bonus badge stands this far under the element's picture.
constexpr float kBadgeDrop = 40;

// A label's composite format: each "{i}" becomes args[i].
std::string format(std::string text, const std::vector<std::string>& args) {
    // The search resumes after the inserted text, so an argument that contains its own mark cannot
    // loop forever. "{0}: {1}%" with "Fire" and "15" gives "Fire: 15%".
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + args[i].size())) {
            text.replace(at, mark.size(), args[i]);
        }
    }
    return text;
}

int percent(float value) {
    // The cast drops the fraction instead of rounding: 0.126 becomes 12.
    return static_cast<int>(value * 100);
}

} // namespace

void YinYangWuXingUI::awake() {
    yang = links.find<engine::Image>(*this, "yang");
    yin = links.find<engine::Image>(*this, "yin");
    wuxing = links.findAll<engine::RectTransform>(*this, "wuxing");
    selectWuxing = links.find<engine::RectTransform>(*this, "selectWuxing");
    wuxingjiacheng = links.find<engine::RectTransform>(*this, "wuxingjiacheng");
    yangText = links.find<engine::Text>(*this, "yangText");
    yinText = links.find<engine::Text>(*this, "yinText");
}

void YinYangWuXingUI::start() {
    updateData();
    flow::GameControl::showTooltip(greeting(), 3, 0.5f);
}

std::string YinYangWuXingUI::greeting() {
    const int e = GameGlobalData::GetWuXing();
    return format(flow::GameControl::getLang("wuxingTooltip1"),
                  {flow::GameControl::getLang("wuxing_" + std::to_string(e)),
                   std::to_string(percent(GameGlobalData::GetYinYangValue(1))),
                   std::to_string(percent(GameGlobalData::GetYinYangValue(0)))});
}

void YinYangWuXingUI::update() {
    delayTime += engine::Time::unscaledDeltaTime();
    // Unscaled time keeps the refresh independent of the game's time scale.
    if (delayTime > kRefreshSeconds) {
        updateData();
        delayTime = 0;
    }
}

void YinYangWuXingUI::updateData() {
    // The two fills are complementary: v = 0.3 fills yang to 0.7 and yin to 0.3.
    const float v = GameGlobalData::GetYinYang(1);
    if (yang) {
        yang->setFillAmount(1 - v);
    }
    if (yin) {
        yin->setFillAmount(v);
    }
    const int e = GameGlobalData::GetWuXing();
    // Elements count from 1 and the vector from 0, so element 3 takes wuxing[2]. Outside the range
    // the marker and badge stay where they were, and the error is logged again at each refresh.
    if (e >= 1 && static_cast<std::size_t>(e) <= wuxing.size()) {
        const engine::Vector2 at = wuxing[static_cast<std::size_t>(e - 1)]->anchoredPosition();
        if (selectWuxing) {
            selectWuxing->setAnchoredPosition(at);
        }
        if (wuxingjiacheng) {
            wuxingjiacheng->setAnchoredPosition({at.x, at.y - kBadgeDrop});
        }
    } else {
        spdlog::error("YinYangWuXingUI: no picture for element {} among {}", e, wuxing.size());
    }
    if (yinText) {
        yinText->text = bonusText(GameGlobalData::GetYinYangValue(0));
    }
    if (yangText) {
        yangText->text = bonusText(GameGlobalData::GetYinYangValue(1));
    }
}

std::string YinYangWuXingUI::bonusText(float value) {
    // A negative value brings its own minus sign, so only the green branch adds a sign. The colour
    // follows the unrounded value: 0.004 reads "+0%" in green.
    return value > 0 ? "<color=#08FA2B>+" + std::to_string(percent(value)) + "%</color>"
                     : "<color=#930000>" + std::to_string(percent(value)) + "%</color>";
}

void YinYangWuXingUI::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    const engine::Vector3 scale = transform().localScale();
    // A tap toggles between 1 and 2; an x scale other than exactly 1 goes back to 1.
    transform().setLocalScale(scale.x == 1 ? engine::Vector3{2, 2, 2} : engine::Vector3{1, 1, 1});
}

} // namespace screens
