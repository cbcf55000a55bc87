#pragma once

#include "library/widgets/UIListItem.h"

#include <memory>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace editor {

// A row of the wave list: the wave's place in the list, from 0.
class WaveItem final : public library::UIListItem {
public:
    std::shared_ptr<engine::Text> indexText;
    std::shared_ptr<engine::Image> selectImage;

    void SetData(const library::ListEntry& entry) override;
    void selected(bool b) override;
};

} // namespace editor
