#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace battle {

// Gives its object's picture the template's colour when it starts, for this renderer only, so
// several effects share one picture in different colours. Not an effect: the engine runs it.
class ChangeColor final : public engine::Component {
public:
    engine::Color color = engine::Color::white();

protected:
    void start() override;
};

// Sets the colour of the renderer on `object` (a mesh's as a per-renderer override, leaving
// its shared material alone; a sprite's own tint). False when the object has neither.
bool tintRenderer(engine::GameObject& object, engine::Color color);

} // namespace battle
