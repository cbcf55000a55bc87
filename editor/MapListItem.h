#pragma once

#include "library/widgets/UIListItem.h"

#include <memory>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace editor {

// A row of the map list: its position in the list (not the map id) and a highlight while selected.
class MapListItem final : public library::UIListItem {
public:
    void SetData(const library::ListEntry& entry) override;
    void selected(bool b) override;

    std::shared_ptr<engine::Image> selectImage;
    std::shared_ptr<engine::Text> label;
};

} // namespace editor
