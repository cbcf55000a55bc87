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

// A row of the decoration kinds list: the kind's picture from the map-part atlas, and a
// highlight while the row is selected. Rows are ConfigProtobuf::MapPartConfig.
class MapPartListItem final : public library::UIListItem {
public:
    static inline const char* const kAtlasPath = "assets/gamelogic/res/image/mapPartAtlas.asset";

    std::shared_ptr<engine::Image> selectImage;
    std::shared_ptr<engine::Image> icon;

    // The icon shows the atlas sprite named by the row's key; none for an unknown key.
    void SetData(const library::ListEntry& entry) override;
    void selected(bool b) override;

protected:
    void awake() override;

private:
    std::shared_ptr<library::TextureAtals> _ta;
};

} // namespace editor
