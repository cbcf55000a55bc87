/*
 * Fills one shop cell and handles its purchase. SetData copies the goods and draws them, update
 * keeps the free pack's countdown current, and buyFun sends a tap to the advert offer, the store
 * payment or the diamond purchase. The free pack's state comes from the shared credit time in
 * GameControl together with the cell's own _isRun flag, which keeps the button off during the wait
 * and the advert. SetData looks up the language data, so texts drawn before it would show their
 * bare keys.
 */
#include "screens/ShopPageItem.h"

#include "data/DataManager.h"
#include "data/GameConst.h"
#include "data/GameGlobalData.h"
#include "data/PBData.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameControl.h"
#include "flow/platform/PluginManager.h"
#include "flow/platform/RewardedAdsControl.h"
#include "library/screens/UIName.h"
#include "library/util/LibUtil.h"
#include "library/widgets/TextureAtals.h"
#include "screens/AdsUI.h"
#include "screens/ScreenLabels.h"
#include "screens/battle/IconAtlas.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace screens {
namespace {

const std::string kFreePackProduct = "Video_Rewards_10";
// The cost type buyItem accepts; a row with another value ends there with nothing charged or
// counted.
constexpr int kPaidInDiamonds = 2;
constexpr int kFreePackDiamonds = 10;
constexpr engine::Color kFreePackColour{1.0f, 0.58f, 0.28f, 1.0f};

} // namespace

void ShopPageItem::awake() {
    icon = links.find<engine::Image>(*this, "icon");
    adImage = links.find<engine::Image>(*this, "adImage");
    nameText = links.find<engine::Text>(*this, "nameText");
    descText = links.find<engine::Text>(*this, "descText");
    priceText = links.find<engine::Text>(*this, "priceText");
    buyBtnText = links.find<engine::Text>(*this, "buyBtnText");
    buyBtn = links.find<engine::Button>(*this, "buyBtn");
    bg = getComponent<engine::Image>();
    // The template's colour is taken before a free pack can tint the background, so SetData can
    // restore it.
    if (bg) {
        plainColour = bg->color;
    }
    bindings.bind(buyBtn, *this, &ShopPageItem::buyFun);
    if (adImage) {
        adImage->gameObject().setActive(false);
    }
    // Two icon sets are needed: showIcon is given one or the other depending on the kind of goods.
    itemAtals = IconAtlas::load(*this, data::GameConst::itemIcon_Path);
    shopAtals = IconAtlas::load(*this, data::GameConst::skillIcon_Path);
}

void ShopPageItem::onDestroy() {
    bindings.clear();
    itemAtals.reset();
    shopAtals.reset();
}

// Without language data the key itself is shown, so the label is not left blank.
std::string ShopPageItem::lang(const std::string& key) const {
    return _pb ? _pb->getLanguage(key) : key;
}

void ShopPageItem::showIcon(const std::shared_ptr<library::TextureAtals>& atlas, const std::string& name) {
    if (!icon || !atlas) {
        return;
    }
    // The sprite is replaced even when the name is not found, so a reused cell does not keep the
    // previous goods' picture.
    icon->sprite = atlas->getSpriteByName(name);
    if (!icon->sprite) {
        spdlog::error("{}: no sprite {} for the shop", gameObject().name(), name);
    }
}

// The pack is recognised by product id here, while ShopUI::listGoods picks it by row id. Both must
// point to the same configuration row.
bool ShopPageItem::isFreePack() const {
    return _data.payInfo != nullptr && _data.payInfo->producid() == kFreePackProduct;
}

// A cell can be filled again with other goods, so the button, colour, advert image and _isRun are
// reset before drawing. An entry without goods returns early and leaves the old contents in place.
void ShopPageItem::SetData(const library::ListEntry& entry) {
    const ShopData* data = entry.get<ShopData>();
    if (data == nullptr) {
        spdlog::error("{}: the shop cell was handed no goods", gameObject().name());
        return;
    }
    // This copies two pointers, not the rows, so the configuration must outlive the cell's use of
    // them.
    _data = *data;
    _pb = std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    _isRun = false;
    if (buyBtn) {
        buyBtn->setInteractable(true);
    }
    if (bg) {
        bg->color = plainColour;
    }
    setShown(adImage ? adImage->gameObjectPtr() : nullptr, false);
    if (const auto* pay = _data.payInfo) {
        setLabel(nameText, lang(pay->namekey()));
        setLabel(descText, lang(pay->desckey()));
        // The dollar sign is literal text; only the braces are replaced by the price.
        setLabel(priceText, fmt::format("${}", pay->price()));
        setLabel(buyBtnText, lang("shopUI_BuyBtnText"));
        showIcon(itemAtals, "pay_" + std::to_string(pay->id()));
        // These settings override the ordinary pack's button text and price set just above, so
        // they must come after them.
        if (isFreePack()) {
            setShown(adImage ? adImage->gameObjectPtr() : nullptr, true);
            if (bg) {
                bg->color = kFreePackColour;
            }
            setLabel(buyBtnText, lang("freeBtnText"));
            setLabel(priceText, "");
            auto& ads = flow::RewardedAdsControl::current();
            // The advert is requested when the cell is drawn, giving it time to load before the
            // player taps.
            if (!ads.rewardAdIsLoaded()) {
                ads.CreateAndLoadRewardedAd();
            }
            // Drawing the state now avoids showing an enabled button until the next update.
            showFreePack();
        }
    } else if (const auto* item = _data.shopInfo) {
        setLabel(nameText, lang(item->namekey()));
        setLabel(descText, lang(item->desckey()));
        setLabel(priceText, fmt::format("<color=#FF44F8>{}</color>", item->price()));
        setLabel(buyBtnText, lang("shopUI_BuyBtnText"));
        // An itemid above 0 names a sprite in the item atlas. Otherwise the row's own id names one
        // in the other atlas: itemid 0 with id 7 looks for "7" there.
        if (item->itemid() > 0) {
            showIcon(itemAtals, std::to_string(item->itemid()));
        } else {
            showIcon(shopAtals, std::to_string(item->id()));
        }
    }
}

// The countdown from the last credit, or the plain name once it is due; while an advert taken
// here is under way the button stays off, so one tap cannot start two adverts.
void ShopPageItem::showFreePack() {
    const std::int64_t taken = flow::GameControl::getFreeGoldTimestamp;
    const std::int64_t now = flow::GameControl::ServerTime();
    const std::string name = lang(_data.payInfo->namekey());
    // With a credit at 1000 and the time 1600, 600 seconds remain. At 2200 the wait still holds
    // with 0 left; at 2201 it is over. If the clock reads 900, the computed 1300 is capped at
    // 1200.
    if (freePackWaits(taken, now)) {
        // Within 0 .. the wait unless the clock stepped back past the credit.
        const auto left =
            static_cast<int>(std::clamp<std::int64_t>(taken + kFreePackWait - now, 0, kFreePackWait));
        setLabel(nameText, name + "  <color=#ff0000>" + library::LibUtil::ShowTimeMMSS(left) + "</color>");
        _isRun = true;
    } else if (_isRun && !flow::GameControl::IsPause(flow::PauseReason::Advert)) {
        setLabel(nameText, name);
        _isRun = false;
    } else if (!_isRun) {
        setLabel(nameText, name);
    }
    if (buyBtn) {
        buyBtn->setInteractable(!_isRun);
    }
}

// Checking on each update lets the countdown move and the button come back without a tap.
void ShopPageItem::update() {
    if (isFreePack()) {
        showFreePack();
    }
}

void ShopPageItem::buyFun() {
    if (const auto* pay = _data.payInfo) {
        if (isFreePack()) {
            // The wait is checked again at the tap, against the same credit time the label uses.
            // The log line says the free diamonds are not due yet.
            if (freePackWaits(flow::GameControl::getFreeGoldTimestamp, flow::GameControl::ServerTime())) {
                spdlog::info("免费领取钻石时间未到");
                return;
            }
            const auto screen = flow::GameControl::openScreen(library::UIName::adsui);
            const auto offer = screen ? screen->getComponent<AdsUI>() : nullptr;
            if (!offer) {
                return;
            }
            offer->diamond = kFreePackDiamonds;
            // The offer screen may outlive this cell, so its callback holds a weak pointer and
            // checks that the cell is still alive.
            const std::weak_ptr<ShopPageItem> self =
                std::static_pointer_cast<ShopPageItem>(shared_from_this());
            offer->setAdsKey(flow::GameControl::adsRewardDiamond,
                             [self] {
                                 if (const auto cell = self.lock(); cell && cell->alive()) {
                                     cell->videoRewardOkFun();
                                 }
                             },
                             {});
            return;
        }
        // The product id and diamond amount are handed to the plugin; this method itself adds no
        // diamonds.
        flow::PluginManager::current().payment("", pay->producid(), pay->diamond());
        return;
    }
    if (const auto* item = _data.shopInfo) {
        buyItem(*item);
    }
}

void ShopPageItem::buyItem(const ConfigProtobuf::ShopInfoConfig& row) {
    // A limit of 0 or less means unlimited. With a limit of 3, counts 0 to 2 pass and a count of 3
    // is refused.
    if (row.buylimit() > 0 && data::GameGlobalData::getShopInfo(row.id()) >= row.buylimit()) {
        spdlog::info("shop: item {} is at its limit of {}", row.id(), row.buylimit());
        flow::GameControl::showTooltipByKey("buyItemLimit", 0.5f, 0.5f);
        return;
    }
    if (row.costgoldordiamond() != kPaidInDiamonds) {
        return;
    }
    if (!flow::GameControl::HasDiamond(row.price())) {
        spdlog::info("shop: {} diamonds do not buy item {} at {}", flow::GameControl::diamond, row.id(),
                     row.price());
        flow::GameControl::showTooltipByKey("noDiamond", 0.5f, 0.5f);
        return;
    }
    // Reached after the limit, cost type and balance checks, so a refused purchase changes
    // nothing. The count goes under the same row id the limit check reads.
    flow::GameControl::MinusDiamond(row.price());
    data::GameGlobalData::addShopInfo(row.id());
    flow::GameControl::playSound("buy");
}

// Sets the flag ahead of the credit, when no countdown exists yet. It lasts while the advert pause
// is held; the first update without pause or countdown clears it.
void ShopPageItem::videoRewardOkFun() {
    _isRun = true;
    if (buyBtn) {
        buyBtn->setInteractable(false);
    }
}

} // namespace screens
