#pragma once

#include "engine/math/Color.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"
#include "library/widgets/UIPageItem.h"
#include "screens/ShopData.h"

#include <cstdint>
#include <memory>

namespace data {
class PBData;
}

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace library {
class TextureAtals;
}

namespace screens {

// One cell of the shop's pages: a store pack, the free advert pack with its countdown, or an item
// bought with diamonds.
class ShopPageItem final : public library::UIPageItem {
public:
    // Seconds between two free packs, counted from the credit of the last one.
    static constexpr std::int64_t kFreePackWait = 1200;

    void SetData(const library::ListEntry& entry) override;
    void buyFun();
    // The advert offer's OK: the cell waits for the advert; the wait itself starts at the credit.
    void videoRewardOkFun();

    // Whether the free pack taken at `taken` (0: never) still waits at server time `now`.
    static bool freePackWaits(std::int64_t taken, std::int64_t now) {
        return taken != 0 && now - taken <= kFreePackWait;
    }

    std::shared_ptr<engine::Image> icon;
    std::shared_ptr<engine::Image> adImage;
    std::shared_ptr<engine::Text> nameText;
    std::shared_ptr<engine::Text> descText;
    std::shared_ptr<engine::Text> priceText;
    std::shared_ptr<engine::Text> buyBtnText;
    std::shared_ptr<engine::Button> buyBtn;
    ShopData _data;
    std::shared_ptr<library::TextureAtals> itemAtals;
    std::shared_ptr<library::TextureAtals> shopAtals;
    std::shared_ptr<data::PBData> _pb;
    std::shared_ptr<engine::Image> bg;
    // The free pack's countdown runs, or its advert is under way.
    bool _isRun = false;
    library::TemplateLinks links;

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    bool isFreePack() const;
    void showFreePack();
    void buyItem(const ConfigProtobuf::ShopInfoConfig& row);
    std::string lang(const std::string& key) const;
    void showIcon(const std::shared_ptr<library::TextureAtals>& atlas, const std::string& name);

    library::ScreenBindings bindings;
    // The cell's own look from its template; the free pack is tinted over it.
    engine::Color plainColour = engine::Color::white();
};

} // namespace screens
