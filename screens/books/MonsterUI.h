#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"
#include "library/screens/UIView.h"
#include "screens/books/BookList.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace library {
class UIList;
}

namespace screens::book {

// The monster book ("monsterui"): every monster kind in id order, those not met yet with a
// lock, and the picked monster's figures. Changes nothing.
class MonsterUI final : public library::UIView {
public:
    // The list's selection: shows the monster at `index`; nothing outside the list.
    void monsterInfoChange(int index);
    void closeFun();
    void langChangeFun(const std::string& eventName, std::any& data) override;

    std::shared_ptr<library::UIList> list;
    std::shared_ptr<engine::Button> closeBtn;
    std::shared_ptr<engine::Image> wuxingIcon;
    std::shared_ptr<engine::Text> titleText;
    std::shared_ptr<engine::Text> nameText;
    std::shared_ptr<engine::Text> descText;
    std::shared_ptr<engine::Text> hpText;
    std::shared_ptr<engine::Text> attackText;
    std::shared_ptr<engine::Text> defendText;
    std::shared_ptr<engine::Text> rangeText;
    std::shared_ptr<engine::Text> speedText;
    std::shared_ptr<engine::Text> goldText;
    ElementSprites wuxing;
    std::shared_ptr<std::vector<ConfigProtobuf::MonsterConfig>> monsterList =
        std::make_shared<std::vector<ConfigProtobuf::MonsterConfig>>();
    library::TemplateLinks links;
    BookCaptions captions;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    library::ScreenBindings bindings;
    int shownIndex = -1;
};

} // namespace screens::book
