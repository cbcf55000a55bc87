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

// A cell of the monster book's list: the monster's picture once it has been met, a lock before;
// a monster not met cannot be picked by a tap.
class MonsterItem final : public library::UIListItem {
public:
    void SetData(const library::ListEntry& entry) override;
    void selected(bool on) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    std::shared_ptr<engine::Image> icon;
    std::shared_ptr<engine::Image> selecteImage;
    std::shared_ptr<engine::Image> iconLock;
    std::optional<ConfigProtobuf::MonsterConfig> mc;
    std::shared_ptr<library::TextureAtals> _ta;

protected:
    void awake() override;
    void onDestroy() override;
};

} // namespace screens::book
