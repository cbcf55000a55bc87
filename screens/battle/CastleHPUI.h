#pragma once

#include "engine/scene/Component.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"

#include <any>
#include <memory>
#include <string>

namespace engine {
class Text;
}

namespace screens {

// The castle's life left on the battle screen.
class CastleHPUI final : public engine::Component {
public:
    void hpChangeFun(const std::string& eventName, std::any& data);
    void updateText();
    // Opens the technology screen; the template may bind it to a button.
    void openCastleTechnologyFun();

    std::shared_ptr<engine::Text> hpText;
    library::TemplateLinks links;

protected:
    void awake() override;
    void start() override { updateText(); }
    void onDestroy() override { bindings.clear(); }

private:
    library::ScreenBindings bindings;
};

} // namespace screens
