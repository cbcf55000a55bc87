#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "engine/scene/Component.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace data {
class PBData;
}

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace library {
class UIList;
}

namespace editor {

class WaveMonsterAttr;
class WaveMonsterUI;

// The waves panel: the map's waves and the selected wave's groups in two lists, the selected
// wave's delay, the selected group in the detail panel, and the gold all monsters pay. Lists and
// field edits change the map's own records at once; OK stores them for certain and writes the file.
class WaveUI final : public engine::Component {
public:
    using WaveField = google::protobuf::RepeatedPtrField<ConfigProtobuf::WaveConfig>;
    using GroupField = google::protobuf::RepeatedPtrField<ConfigProtobuf::WaveMonster>;

    std::shared_ptr<engine::Text> totalGoldText;
    std::shared_ptr<library::UIList> waveList;
    std::shared_ptr<engine::Button> waveAddBtn;
    std::shared_ptr<engine::Button> waveRemoveBtn;
    std::shared_ptr<engine::Button> waveUpBtn;
    std::shared_ptr<engine::Button> waveDownBtn;
    std::shared_ptr<library::UIList> monsterList;
    std::shared_ptr<engine::Button> monsterAddBtn;
    std::shared_ptr<engine::Button> monsterRemoveBtn;
    std::shared_ptr<engine::Button> monsterUpBtn;
    std::shared_ptr<engine::Button> monsterDownBtn;
    std::shared_ptr<engine::Button> okBtn;
    std::shared_ptr<WaveMonsterUI> waveMonsterUI;
    std::shared_ptr<WaveMonsterAttr> delayAttr;
    std::shared_ptr<data::PBData> _pb;
    // The id of the map the editor has open, when it has one; set by the editor's shell.
    std::function<std::optional<int>()> currentMapId;

    library::TemplateLinks links;

    void loadWaves();
    int getTotalGold();
    void waveListSelectChange(int index);
    void showMonster(int index);
    void refreshMonsterList();
    void setDelay();
    void waveAddFun();
    void waveRemoveFun();
    void waveUpFun();
    void waveDownFun();
    void monsterAddFun();
    void monsterRemoveFun();
    void monsterUpFun();
    void monsterDownFun();
    void okFun();
    // Logs source text that would rebuild `w`.
    static void print(const ConfigProtobuf::Waves& w);
    static std::string printText(const ConfigProtobuf::Waves& w);

    // The waves edited: the loaded map's, or the panel's own until OK hands them to the map.
    WaveField* waves();
    ConfigProtobuf::WaveConfig* selectedWave();
    ConfigProtobuf::WaveMonster* selectedGroup();
    std::optional<int> loadedMapId() const { return _loadedMapId; }

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDestroy() override;

private:
    template <class Cell>
    std::shared_ptr<library::UIList> makeList(const char* viewKey, const char* cellKey,
                                              void (*wire)(Cell&, const engine::GameObject&));
    ConfigProtobuf::MapData* loadedMap();
    void bindLists();
    void showGroups();
    static ConfigProtobuf::WaveMonster defaultGroup();

    std::optional<int> _loadedMapId;
    // Waves of a map that had none: they belong to no map until OK.
    std::unique_ptr<ConfigProtobuf::Waves> ownWaves;
    library::ScreenBindings bindings;
    bool setUp = false;
};

} // namespace editor
