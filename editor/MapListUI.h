#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"
#include "library/screens/UIView.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace library {
class UIList;
}

namespace editor {

// The editor's first panel: every map of the collection in its order, the selected map's id,
// gold, life and wave count, New, Copy, Remove and Open. Starting it checks every map and logs
// what it finds.
class MapListUI final : public library::UIView {
public:
    void newFun();
    void copyFun();
    void removeFun();
    void openFun();
    void selecteChangeFun(int index);
    // Null empties the labels; otherwise `md` also becomes the current map.
    void changeText(const ConfigProtobuf::MapData* md);
    // Logs the findings of every map of `mds` in its order: the editor's own warnings, then
    // after the closing line what would keep a level from being played.
    static void checkMapDatas(const ConfigProtobuf::MapDatas& mds);

    std::shared_ptr<library::UIList> list;
    std::shared_ptr<engine::Text> idText;
    std::shared_ptr<engine::Text> goldText;
    std::shared_ptr<engine::Text> lifeText;
    std::shared_ptr<engine::Text> waveText;
    std::shared_ptr<engine::Button> copyBtn;
    std::shared_ptr<engine::Button> openBtn;
    std::shared_ptr<engine::Button> newBtn;
    std::shared_ptr<engine::Button> removeBtn;
    // Set by the shell: opens the current map in the panels.
    std::function<void()> call;
    // The list's rows: map ids in the collection's order, looked up at each use.
    std::shared_ptr<std::vector<int>> rows = std::make_shared<std::vector<int>>();
    library::TemplateLinks links;

    // Relabels the buttons in the language now set.
    void langChangeFun(const std::string& eventName, std::any& data) override;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void relabel();
    // Appends the current map as a row and selects it.
    void appendCurrent();

    library::ScreenBindings bindings;
};

} // namespace editor
