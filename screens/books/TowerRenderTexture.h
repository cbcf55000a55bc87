#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
}

namespace screens::book {

// Films one tower model at a time for the book's preview: the camera slides along x to the
// selected model, which can be turned in steps of 5 degrees. The book does not drive it.
class TowerRenderTexture final : public engine::Component {
public:
    // The camera's x becomes pos[id - 1001]; an id whose slot is outside pos moves nothing and is
    // logged (tower ids start at 10011, past every slot).
    void selectTower(int id);
    void rotationLeft() { turn(5.0f); }
    void rotationRight() { turn(-5.0f); }

    // The objects of the preview camera and of the models, by weak handle.
    std::weak_ptr<engine::GameObject> modeCamera;
    std::vector<std::weak_ptr<engine::GameObject>> towers;
    std::array<int, 5> pos{0, 5, 10, 15, 20};
    int selectIndex = -1;

private:
    // Nothing when selectIndex names no model.
    void turn(float degrees);
};

} // namespace screens::book
