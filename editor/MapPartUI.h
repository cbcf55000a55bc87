#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "engine/scene/Component.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"
#include "screens/books/BookList.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Canvas;
class GameObject;
} // namespace engine

namespace library {
class UIList;
}

namespace editor {

class MapEditorMapPart;
class MapPartTransform;

// The decorations panel: pick a kind from the decoration table and add it to the map, then move,
// turn, scale, copy or delete the placed decorations; the save writes them into the opened
// map's `parts`, in placing order.
class MapPartUI final : public engine::Component {
public:
    // "mapEditorLevel", set by the editor screen: the placed decorations live under it.
    std::weak_ptr<engine::GameObject> parent;
    std::shared_ptr<library::UIList> partList;
    std::shared_ptr<engine::Button> addBtn;
    std::shared_ptr<MapPartTransform> mpT;

    // The kind chosen in the list.
    std::optional<ConfigProtobuf::MapPartConfig> _selecteData;
    // Every placed decoration, in saving order.
    std::vector<std::shared_ptr<MapEditorMapPart>> _parts;
    std::weak_ptr<MapEditorMapPart> _selectePart;
    std::weak_ptr<engine::Canvas> _canvas;
    // "list", "cell", "addBtn" and "mpT" below the panel.
    library::TemplateLinks links;
    screens::book::BookCaptions captions;

    // An instance of the row's template named by its key under `parent`, with its
    // MapEditorMapPart, appended to `_parts`; a template that cannot be loaded gives an empty
    // object of that name, so the key is still saved. Units inside it stay inert.
    std::shared_ptr<engine::GameObject> createPart(const ConfigProtobuf::MapPartConfig& row);
    void selectedPart(const std::shared_ptr<MapEditorMapPart>& part);
    // Shows the floating panel beside `t` (clamped inside the canvas), or hides it when `show`
    // is false; the ground plane's tap calls showMPT(nullptr, false).
    void showMPT(const std::shared_ptr<engine::GameObject>& t, bool show);

    void addFun();
    void delFun();
    void copyFun();
    void selectedChangeFun(int index);
    // Writes the placed decorations into the opened map and saves the collection; nothing
    // (logged) without an opened map.
    void saveFun();
    // Replaces the placed decorations by the opened map's stored ones (none without a map).
    void loadPart();

    // The two halves of saveFun and loadPart, on a given map.
    void writeParts(ConfigProtobuf::MapData& map) const;
    void loadPart(const ConfigProtobuf::MapData& map);

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void langChangeFun(const std::string& event, std::any& data);
    std::shared_ptr<engine::GameObject> place(const std::string& key, const std::string& path);
    std::shared_ptr<MapEditorMapPart> attach(const std::shared_ptr<engine::GameObject>& object);
    void clearParts();

    std::shared_ptr<std::vector<ConfigProtobuf::MapPartConfig>> rows;
    library::ScreenBindings bindings;
};

} // namespace editor
