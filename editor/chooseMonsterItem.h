#pragma once

#include "library/widgets/UIListItem.h"

#include <memory>

namespace engine {
class Image;
}

namespace library {
class TextureAtals;
}

namespace editor {

// A cell of the monster picker: the picture of one monster id.
class chooseMonsterItem final : public library::UIListItem {
public:
    std::shared_ptr<engine::Image> icon;
    std::shared_ptr<library::TextureAtals> ta;

    void SetData(const library::ListEntry& entry) override;

protected:
    void awake() override;
    void onDestroy() override;
};

} // namespace editor
