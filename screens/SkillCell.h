#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "engine/scene/Component.h"
#include "library/screens/TemplateLinks.h"

#include <memory>
#include <optional>

namespace engine {
class GameObject;
class Image;
class Toggle;
class ToggleGroup;
} // namespace engine

namespace library {
class TextureAtals;
}

namespace screens {

// One skill's toggle cell in a row of skill cells: its picture, its row and its toggle.
class SkillCell : public engine::Component {
public:
    // Switches the toggle on; a change runs changeFun(true).
    void select();
    virtual void changeFun(bool on) = 0;

    std::shared_ptr<engine::Image> icon;
    std::optional<ConfigProtobuf::SkillConfig> sc;
    std::shared_ptr<engine::Toggle> t;
    std::shared_ptr<library::TextureAtals> ta;
    library::TemplateLinks links;

protected:
    void awake() override;
    void onDestroy() override;
    void show(const ConfigProtobuf::SkillConfig& config);

private:
    int toggleListener = 0;
};

void showSkillSprite(const std::shared_ptr<engine::Image>& image,
                     const std::shared_ptr<library::TextureAtals>& atlas, int id);

// Copies the template cell's picture tree under `parent` with a toggle and a cell of kind `Cell`
// (clones carry no behaviour of their own); the copy is left inactive.
std::shared_ptr<engine::Component> cloneSkillCell(const engine::GameObject& tmp, engine::GameObject& parent,
                                                  const std::shared_ptr<engine::ToggleGroup>& group,
                                                  bool choice);

} // namespace screens
