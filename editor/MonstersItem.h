#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "library/widgets/UIListItem.h"

#include <memory>
#include <string>

namespace data {
class PBData;
}

namespace engine {
class Image;
class Text;
} // namespace engine

namespace library {
class TextureAtals;
}

namespace editor {

// A row of a wave's group list: the monster's picture and the group's numbers with the gold the
// whole group pays.
class MonstersItem final : public library::UIListItem {
public:
    std::shared_ptr<engine::Text> indexText;
    std::shared_ptr<engine::Image> selectImage;
    std::shared_ptr<engine::Image> icon;
    std::shared_ptr<library::TextureAtals> ta;
    std::shared_ptr<data::PBData> _pb;

    void SetData(const library::ListEntry& entry) override;
    void selected(bool b) override;

    // The gold one monster of `monsterId` pays; 0 (logged) for an id without a row, so a group
    // of an unknown monster still shows and counts.
    static int monsterGold(const data::PBData* pb, int monsterId);
    static std::string rowText(const ConfigProtobuf::WaveMonster& group, int gold);

protected:
    void awake() override;
    void onDestroy() override;
};

} // namespace editor
