#pragma once

#include "engine/scene/Component.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"

#include <any>
#include <memory>
#include <string>

namespace data {
class PBData;
}

namespace engine {
class Image;
class Text;
} // namespace engine

namespace screens {

// The battle screen's level label: the label "level" around the map id, which stands for its
// "{0}" ("Level 3", "第3关"). With side labels in the template, the words before and after the
// number go to leftText and rightText and the number alone to LevelText; without them LevelText
// shows it all. The side images are the template's.
class LevelUI final : public engine::Component {
public:
    void levelChangeFun(const std::string& eventName, std::any& data);

    std::shared_ptr<data::PBData> _pd;
    std::shared_ptr<engine::Text> LevelText;
    std::shared_ptr<engine::Text> leftText;
    std::shared_ptr<engine::Image> leftImage;
    std::shared_ptr<engine::Text> rightText;
    std::shared_ptr<engine::Image> rightImage;
    library::TemplateLinks links;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override { bindings.clear(); }

private:
    void updateText();

    library::ScreenBindings bindings;
};

} // namespace screens
