#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "engine/scene/Component.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"

#include <functional>
#include <memory>

namespace data {
class PBData;
}

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
} // namespace engine

namespace library {
class TextureAtals;
}

namespace editor {

class ChooseMonsterUI;
class WaveMonsterAttr;

// The detail panel of one wave group: its monster (picked in the monster picker), count, entry,
// lane, delay, interval and boss flag. Field edits reach the group through the refresh button.
class WaveMonsterUI final : public engine::Component {
public:
    // Finds the group being edited at each use, null once it is gone, so an edit never lands in a
    // removed record.
    using GroupRef = std::function<ConfigProtobuf::WaveMonster*()>;

    std::shared_ptr<ChooseMonsterUI> chooseIconUI;
    std::shared_ptr<engine::Button> iconBtn;
    std::shared_ptr<engine::Button> refreshBtn;
    std::shared_ptr<engine::Image> icon;
    std::shared_ptr<engine::Text> nameText;
    std::shared_ptr<engine::Text> bossLabel;
    std::shared_ptr<engine::Toggle> bossT;
    std::shared_ptr<WaveMonsterAttr> numAttr;
    std::shared_ptr<WaveMonsterAttr> xAttr;
    std::shared_ptr<WaveMonsterAttr> yAttr;
    std::shared_ptr<WaveMonsterAttr> delayAttr;
    std::shared_ptr<WaveMonsterAttr> intervalAttr;
    std::function<void()> call;
    GroupRef _wm;
    // The map's entries the battle can start a group at; set by the waves panel.
    std::function<int()> entryCount;
    std::shared_ptr<library::TextureAtals> ta;
    std::shared_ptr<data::PBData> pb;

    library::TemplateLinks links;

    static constexpr int kMostNumber = 9999;

    void setData(GroupRef wm);
    // Shows no group.
    void clear();
    void iconFun();
    void refreshFun();
    void chooseIcon(int id);
    // The group shown, when it still exists.
    ConfigProtobuf::WaveMonster* group() const { return _wm ? _wm() : nullptr; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void showMonster(int monsterId);
    int lastEntry() const;

    library::ScreenBindings bindings;
};

} // namespace editor
