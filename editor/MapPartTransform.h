#pragma once

#include "engine/scene/Component.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"
#include "screens/books/BookList.h"

#include <any>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace editor {

// The small floating panel beside a selected decoration: turn it by 5 degrees, grow or shrink
// it by 0.1 (all axes, x or z), delete or copy it. Every button does nothing without a part.
class MapPartTransform final : public engine::Component {
public:
    // A scale axis never drops below this, so a decoration cannot vanish or turn inside out.
    static constexpr float kMinScale = 0.1f;
    static constexpr float kTurnDegrees = 5.0f;
    static constexpr float kScaleStep = 0.1f;

    std::function<void()> delCall;
    std::function<void()> copyCall;
    // The decoration being edited; none when expired.
    std::weak_ptr<engine::GameObject> t;

    std::shared_ptr<engine::Button> leftBtn;
    std::shared_ptr<engine::Button> rightBtn;
    std::shared_ptr<engine::Button> topBtn;
    std::shared_ptr<engine::Button> bottomBtn;
    std::shared_ptr<engine::Button> delBtn;
    std::shared_ptr<engine::Button> copyBtn;
    std::shared_ptr<engine::Button> scaleXBtn;
    std::shared_ptr<engine::Button> scaleXBtn1;
    std::shared_ptr<engine::Button> scaleZBtn;
    std::shared_ptr<engine::Button> scaleZBtn1;
    // The ten buttons, by their field names.
    library::TemplateLinks links;
    screens::book::BookCaptions captions;

    void delFun();
    void copyFun();
    void rLeftFun();
    void rRightFun();
    void sTopFun();
    void sBottomFun();
    void scaleXFun();
    void scaleXFun1();
    void scaleZFun();
    void scaleZFun1();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void langChangeFun(const std::string& event, std::any& data);

    library::ScreenBindings bindings;
    // Null when no live decoration is edited.
    engine::GameObject* target() const;
    void turn(float degrees);
    void rescale(float dx, float dy, float dz);
};

} // namespace editor
