/*
 * Holds the picker's widgets, the listed ids and the current pick between the calls of its life
 * cycle. The widgets are optional: the code tests them before use, so a template may leave some
 * out.
 */
#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "engine/scene/Component.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"
#include "screens/books/BookList.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace data {
class PBData;
}

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace library {
class UIList;
}

namespace editor {

class WaveMonsterUI;

// The monster picker of the group detail: every monster of the table with the picked one's
// numbers; OK gives the pick to the detail panel.
class ChooseMonsterUI final : public engine::Component {
public:
    std::shared_ptr<library::UIList> list;
    // Weak, so the picker does not keep the detail panel alive; okFun locks it and skips the
    // hand-over when it is gone.
    std::weak_ptr<WaveMonsterUI> waveMonsterUI;
    std::shared_ptr<engine::Button> okBtn;
    std::shared_ptr<engine::Image> wuxingIcon;
    std::shared_ptr<engine::Text> nameText;
    std::shared_ptr<engine::Text> hpText;
    std::shared_ptr<engine::Text> attackText;
    std::shared_ptr<engine::Text> defendText;
    std::shared_ptr<engine::Text> rangeText;
    std::shared_ptr<engine::Text> speedText;
    std::shared_ptr<engine::Text> goldText;
    screens::book::ElementSprites wuxing;
    // Shared with the list, whose row index is the position in here. start uses it without a null
    // test, so it must always point to a vector.
    std::shared_ptr<std::vector<std::int32_t>> ids = std::make_shared<std::vector<std::int32_t>>();
    // -1 means nothing picked yet. Hiding the panel does not reset it.
    std::int32_t selectId = -1;
    std::shared_ptr<data::PBData> _pb;

    // Must be filled before awake, which reads it to set the fields above.
    library::TemplateLinks links;

    void selectMonsterId(int index);
    void monsterInfoChange(const ConfigProtobuf::MonsterConfig& mc);
    void okFun();

protected:
    void awake() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;

private:
    library::ScreenBindings bindings;
};

} // namespace editor
