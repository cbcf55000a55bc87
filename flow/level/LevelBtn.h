#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class SpriteRenderer;
class TextMesh;
} // namespace engine

namespace flow {

// One level on the world map: the map's id, its stars, dimmed while locked; a tap enters the
// level when it is playable (won before, or the one next to win).
class LevelBtn final : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr float kLockedGrey = 0.5f;

    // The label shows the id; then the stars and colour as starChangeFun sets them.
    void updateData();
    void starChangeFun(const std::string& eventName, std::any& data);
    void changeColor(float r, float g, float b, float a);
    void OnPointerClick(engine::PointerEventData& data) override;

    // Won at least once, or the smallest map id without stars.
    static bool playable(int id);

    int id = 0;
    std::vector<std::shared_ptr<engine::SpriteRenderer>> srs;
    std::shared_ptr<engine::TextMesh> nameText;
    std::vector<std::shared_ptr<engine::GameObject>> stars;
    library::TemplateLinks links;

protected:
    void awake() override;
    void onEnable() override;
    void start() override { updateData(); }
    void onDisable() override { bindings.clear(); }

private:
    library::ScreenBindings bindings;
};

} // namespace flow
