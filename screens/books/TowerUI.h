#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"
#include "library/screens/UIView.h"
#include "screens/books/BookList.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace data {
class PBData;
}

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace library {
class UIList;
}

namespace screens::book {

class TowerInfoUI;

// The tower book ("towerui"): every tower of the five element lines (ids up to 10055) in id
// order, locked ones with a lock, and the picked tower's figures and skills. Changes nothing.
class TowerUI final : public library::UIView {
public:
    static constexpr int kLastBookTower = 10055;

    // The list's selection: shows the tower at `index` of the list.
    void indexChangeFun(int index);
    void closeFun();
    void langChangeFun(const std::string& eventName, std::any& data) override;

    std::shared_ptr<data::PBData> _pb;
    std::optional<ConfigProtobuf::TowerConfig> _selectTC;
    std::shared_ptr<std::vector<ConfigProtobuf::TowerConfig>> _towers =
        std::make_shared<std::vector<ConfigProtobuf::TowerConfig>>();
    std::shared_ptr<engine::Button> closeBtn;
    std::shared_ptr<TowerInfoUI> rightUI;
    std::shared_ptr<library::UIList> towerList;
    std::shared_ptr<engine::Text> titleText;
    std::shared_ptr<engine::Image> wuxing;
    ElementSprites wuxingSprite;
    std::shared_ptr<engine::GameObject> rawImage;
    library::TemplateLinks links;
    BookCaptions captions;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    library::ScreenBindings bindings;
};

} // namespace screens::book
