#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "library/widgets/UIListItem.h"

#include <memory>
#include <optional>

namespace engine {
class Image;
}

namespace library {
class TextureAtals;
}

namespace screens::book {

// A cell of the tower book's list: the tower's picture, or a lock while it is not unlocked. A
// locked tower cannot be picked by a tap. (The battle's build menu has its own cell class of the
// same name.)
class TowerListItem final : public library::UIListItem {
public:
    void SetData(const library::ListEntry& entry) override;
    void selected(bool on) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    std::shared_ptr<library::TextureAtals> ta;
    std::optional<ConfigProtobuf::TowerConfig> tc;
    std::shared_ptr<engine::Image> icon;
    std::shared_ptr<engine::Image> selectImage;
    std::shared_ptr<engine::Image> lockImage;

protected:
    void awake() override;
    void onDestroy() override;
};

} // namespace screens::book
