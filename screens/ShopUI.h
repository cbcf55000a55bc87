#pragma once

#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"
#include "library/screens/UIView.h"
#include "screens/ShopData.h"

#include <memory>
#include <string>
#include <vector>

namespace data {
class PBData;
}

namespace engine {
class Button;
class Text;
} // namespace engine

namespace library {
class UIPage;
}

namespace screens {

// The shop ("shopui"), opened from the hub: the store packs (the free advert pack among them)
// and then the items sold for diamonds, on pages of cells.
class ShopUI final : public library::UIView {
public:
    // The cells' goods in display order: packs, then items, each by `SortId`, equal keys in
    // table order. With in-app purchase off only the free pack (`Id` 4) is listed.
    static std::vector<ShopData> listGoods(const data::PBData& pb, bool iap);

    void closeFun();
    // Listener of "diamondChange".
    void resNumChangeFun(const std::string& eventName, std::any& data);
    void langChangeFun(const std::string& eventName, std::any& data) override;

    std::shared_ptr<engine::Text> titleText;
    std::shared_ptr<engine::Text> diamondText;
    std::shared_ptr<library::UIPage> page;
    std::shared_ptr<engine::Button> closeBtn;
    library::TemplateLinks links;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void relabel();

    // Held for the page, which reads the list in place.
    std::shared_ptr<std::vector<ShopData>> goods;
    library::ScreenBindings bindings;
};

} // namespace screens
