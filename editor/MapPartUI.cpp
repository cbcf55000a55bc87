/*
 * Places decorations in the editor's world and converts them to and from the parts of the opened
 * map. Adding, copying and loading all end in attach(), which records the part in _parts, the list
 * that saving and clearing walk. A part reports its selection through a guarded callback;
 * selectedPart() then remembers it weakly and showMPT() puts the floating panel beside it. Edits
 * change the placed objects, and the map data follows when writeParts() rebuilds its list. Loading
 * clears the old parts first.
 */
#include "editor/MapPartUI.h"

#include "battle/units/GameEntity.h"
#include "data/DataManager.h"
#include "data/PBData.h"
#include "editor/MapEditorControl.h"
#include "editor/MapEditorMapPart.h"
#include "editor/MapPartListItem.h"
#include "editor/MapPartTransform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameControl.h"
#include "library/screens/UIEvent.h"
#include "library/widgets/UIList.h"
#include "screens/books/BookList.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <functional>

namespace editor {
namespace {

std::shared_ptr<data::PBData> store() {
    return std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
}

// Null without a store, and callers also allow for a key that has no row.
const ConfigProtobuf::MapPartConfig* rowOf(const std::string& key) {
    const auto pb = store();
    return pb ? pb->getMapPartConfig(key) : nullptr;
}

// The helper fills three images; this cell has two, so the third result is dropped.
void wireCell(MapPartListItem& cell, const engine::GameObject& copy) {
    std::shared_ptr<engine::Image> unused;
    screens::book::linkCellImages(copy, cell.icon, cell.selectImage, unused);
}

// Canvas units between a decoration and the floating panel beneath (or above) it, so the panel
// never hides the decoration it edits nor the pointer that drags it.
constexpr float kPanelGap = 48;

// A screen coordinate as canvas units from the canvas centre.
float toCanvas(float screen, float screenSize, float canvasSize) {
    // Moves the origin to the centre, then rescales: pixel 960 of 1280 on a canvas 1920 wide gives
    // (960 - 640) / 1280 * 1920 = 480.
    return (screen - screenSize / 2) / screenSize * canvasSize;
}

// The panel's offset from the canvas centre along one axis, kept inside the canvas.
float clampedOffset(float offset, float canvasSize, float panelSize) {
    // A canvas of 800 and a panel of 200 allow 300 either way. For a panel larger than the canvas
    // the limit is held at 0, because std::clamp needs its lower bound not to exceed its upper
    // one.
    const float most = std::max(0.0f, (canvasSize - panelSize) / 2);
    return std::clamp(offset, -most, most);
}

// A call into the panel that does nothing once the panel is gone.
template <class... Args>
std::function<void(Args...)> guarded(MapPartUI& panel, void (MapPartUI::*method)(Args...)) {
    // The callback holds the panel weakly. The panel owns its parts through _parts and each part
    // stores such a callback, so a strong pointer would form a cycle that keeps both alive.
    const std::weak_ptr<MapPartUI> self = std::static_pointer_cast<MapPartUI>(panel.shared_from_this());
    return [self, method](Args... args) {
        if (const auto p = self.lock(); p && p->alive()) {
            (p.get()->*method)(args...);
        }
    };
}

} // namespace

void MapPartUI::awake() {
    partList = screens::book::linkBookList<MapPartUI, MapPartListItem>(
        *this, links, &MapPartUI::selectedChangeFun, &wireCell);
    addBtn = links.find<engine::Button>(*this, "addBtn");
    mpT = links.find<MapPartTransform>(*this, "mpT");
    _canvas = gameObject().getComponentInParent<engine::Canvas>();
    bindings.bind(addBtn, *this, &MapPartUI::addFun);
    bindings.listen(library::UIEvent::LanguageChangeEvent, *this, &MapPartUI::langChangeFun);
}

void MapPartUI::onDestroy() {
    bindings.clear();
    screens::book::releaseList(partList);
}

void MapPartUI::langChangeFun(const std::string& /*event*/, std::any& /*data*/) {
    captions.relabel(*this);
}

void MapPartUI::start() {
    rows = std::make_shared<std::vector<ConfigProtobuf::MapPartConfig>>();
    if (const auto pb = store(); pb && pb->configs) {
        for (const auto& entry : pb->configs->mappartconfigs()) {
            rows->push_back(entry.value());
        }
    }
    if (partList) {
        partList->SetData(rows);
    }
    captions.relabel(*this);
    if (mpT) {
        // Both callbacks go through guarded(), so the floating panel can hold them without keeping
        // this panel alive.
        mpT->delCall = guarded(*this, &MapPartUI::delFun);
        mpT->copyCall = guarded(*this, &MapPartUI::copyFun);
    }
    showMPT(nullptr, false);
    // The panel hides itself last, once its list, captions and callbacks are in place.
    gameObject().setActive(false);
}

std::shared_ptr<engine::GameObject> MapPartUI::createPart(const ConfigProtobuf::MapPartConfig& row) {
    const auto object = place(row.key(), row.path());
    attach(object);
    return object;
}

// A null part clears the selection and hides the floating panel.
void MapPartUI::selectedPart(const std::shared_ptr<MapEditorMapPart>& part) {
    _selectePart = part;
    showMPT(part ? part->gameObjectPtr() : nullptr, part != nullptr);
}

void MapPartUI::showMPT(const std::shared_ptr<engine::GameObject>& t, bool show) {
    if (!mpT) {
        return;
    }
    engine::GameObject& floating = mpT->gameObject();
    if (!show) {
        floating.setActive(false);
        return;
    }
    // The floating panel lives beside the panels, at the screen's centre, so it stays up while
    // another tab is open and its position is measured from the canvas centre.
    engine::Transform* screen = transform().parent();
    if (screen != nullptr && floating.transform().parent() != screen) {
        floating.transform().setParent(screen, false);
    }
    floating.setActive(true);
    // The target is set before the checks below, so the buttons work on the new part even when a
    // missing camera or canvas leaves the panel where it was.
    mpT->t = t;
    const auto camera = engine::Camera::main();
    const auto rect = floating.getComponent<engine::RectTransform>();
    // The canvas is cached weakly and looked up again when the cached one has expired or was not
    // found at awake.
    auto canvas = _canvas.lock();
    if (!canvas) {
        canvas = gameObject().getComponentInParent<engine::Canvas>();
        _canvas = canvas;
    }
    if (!t || !camera || !rect || !canvas) {
        return;
    }
    const engine::Vector3 s = camera->WorldToScreenPoint(t->transform().position());
    const auto W = static_cast<float>(camera->pixelWidth());
    const auto H = static_cast<float>(camera->pixelHeight());
    const engine::Vector2 C = canvas->size();
    const engine::Vector2 P = rect->rect().size();
    // toCanvas() measures from the canvas centre, so both anchors are moved there before the
    // position is set.
    rect->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // Down the screen from the centre; beneath the decoration, or above it near the bottom edge.
    float down = toCanvas(s.y, H, C.y);
    // Half the panel plus the gap puts the panel's near edge 48 units from the decoration's
    // position. With a canvas height of 1080 and a panel height of 200 the shift is 148. A
    // decoration 100 below the centre gives 100 + 148 + 100 = 348, within 540, so the panel sits
    // beneath at 248. At 400 the sum is 648, so it goes above, at 252.
    const float shift = P.y / 2 + kPanelGap;
    down += down + shift + P.y / 2 <= C.y / 2 ? shift : -shift;
    // Screen y runs down, canvas y up.
    rect->setAnchoredPosition(
        {clampedOffset(toCanvas(s.x, W, C.x), C.x, P.x), -clampedOffset(down, C.y, P.y)});
}

void MapPartUI::addFun() {
    if (!_selecteData) {
        return;
    }
    // No null check is needed, because place() falls back to a placeholder object when the
    // template cannot be created.
    const auto object = createPart(*_selecteData);
    engine::Transform& t = object->transform();
    if (const auto part = object->getComponent<MapEditorMapPart>()) {
        part->setYaw(180);
    }
    // Height is set to 0, while x and z stay as the new object came. The new part is not selected.
    engine::Vector3 p = t.position();
    p.y = 0;
    t.setPosition(p);
}

void MapPartUI::delFun() {
    const auto part = _selectePart.lock();
    if (!part || !part->alive()) {
        return;
    }
    // The part leaves _parts before its object is destroyed, so a later save or clear does not
    // meet it. The local shared pointer keeps the component valid meanwhile. The map data is
    // unchanged until the next save.
    std::erase(_parts, part);
    engine::GameObject::destroy(part->gameObjectPtr());
    _selectePart.reset();
    showMPT(nullptr, false);
}

void MapPartUI::copyFun() {
    const auto from = _selectePart.lock();
    if (!from || !from->alive()) {
        return;
    }
    // No live-object clone: a new instance of the same kind takes the rotation and scale.
    const std::string& key = from->gameObject().name();
    // The object's name serves as the kind's key, so renaming a placed object would break copying.
    // If no row is found, the empty path makes place() build a placeholder.
    const ConfigProtobuf::MapPartConfig* row = rowOf(key);
    const auto object = place(key, row != nullptr ? row->path() : std::string());
    const auto copy = attach(object);
    // The full rotation is copied first and the yaw is then set through the part, which carries
    // over the part's own yaw value.
    object->transform().setRotation(from->transform().rotation());
    copy->setYaw(from->yaw());
    object->transform().setLocalScale(from->transform().localScale());
    // The copy goes to the world origin, not beside its source, and the source stays selected.
    object->transform().setPosition(engine::Vector3::zero());
}

void MapPartUI::selectedChangeFun(int index) {
    // The chosen row is stored as a copy. An index outside the rows clears the choice, after which
    // addFun() does nothing.
    if (rows && index >= 0 && index < static_cast<int>(rows->size())) {
        _selecteData = (*rows)[static_cast<std::size_t>(index)];
    } else {
        _selecteData.reset();
    }
}

void MapPartUI::writeParts(ConfigProtobuf::MapData& map) const {
    // The stored list is rebuilt from scratch in the order of _parts, so deleted decorations drop
    // out and repeated saves do not add duplicates.
    map.clear_parts();
    for (const auto& part : _parts) {
        if (part->alive()) {
            *map.add_parts() = part->record();
        }
    }
}

void MapPartUI::saveFun() {
    // Parts are stored into the opened map, which is asked for separately from the current map of
    // the list. They must be written into it before saveMapData() is called.
    ConfigProtobuf::MapData* map = MapEditorControl::openedMapData();
    if (map == nullptr) {
        spdlog::warn("map editor: no opened map; the decorations are not stored");
        return;
    }
    writeParts(*map);
    MapEditorControl::saveMapData();
}

void MapPartUI::loadPart() {
    if (const ConfigProtobuf::MapData* map = MapEditorControl::openedMapData()) {
        loadPart(*map);
    } else {
        // With no opened map the world is emptied, so decorations of an earlier map do not remain.
        clearParts();
    }
}

void MapPartUI::loadPart(const ConfigProtobuf::MapData& map) {
    clearParts();
    for (const auto& q : map.parts()) {
        const ConfigProtobuf::MapPartConfig* row = rowOf(q.key());
        const auto object = place(q.key(), row != nullptr ? row->path() : std::string());
        const auto part = attach(object);
        // As the battle places it.
        object->transform().setPosition({q.x(), 0, q.y()});
        part->setYaw(q.ry());
        // A y or z scale of 0 or less takes the x scale, which covers records that store just one:
        // sx 1.5, sy 0, sz 2 gives (1.5, 1.5, 2).
        object->transform().setLocalScale(
            {q.sx(), q.sy() > 0 ? q.sy() : q.sx(), q.sz() > 0 ? q.sz() : q.sx()});
        part->remember(q);
    }
}

// Creates the object and puts it under the level when there is one, but does not record it. Pass
// the result to attach(), or it will be neither saved nor cleared.
std::shared_ptr<engine::GameObject> MapPartUI::place(const std::string& key, const std::string& path) {
    std::shared_ptr<engine::GameObject> object =
        path.empty() ? nullptr : flow::GameControl::createObject(key, path);
    if (!object) {
        // A kind without a row (or template) keeps its place and key, so a save writes it back.
        spdlog::warn("map editor: decoration {} has no template; kept as a placeholder", key);
        object = engine::GameObject::create(key);
        object->addComponent<engine::BoxCollider>();
    }
    // The map's own towers are decorations here: no unit set-up without a level.
    for (const auto& unit : object->getComponentsInChildren<battle::GameEntity>(true)) {
        unit->setEnabled(false);
    }
    if (const auto level = parent.lock()) {
        object->transform().setParent(&level->transform(), true);
    }
    return object;
}

std::shared_ptr<MapEditorMapPart> MapPartUI::attach(const std::shared_ptr<engine::GameObject>& object) {
    const auto part = object->addComponent<MapEditorMapPart>();
    // A part passes itself to selectedPart() through this callback, which is how a part in the
    // world becomes the selection.
    part->call = guarded(*this, &MapPartUI::selectedPart);
    _parts.push_back(part);
    return part;
}

void MapPartUI::clearParts() {
    for (const auto& part : _parts) {
        // Parts whose object is already gone are skipped, and the list is emptied after the loop
        // so that it is not changed while being walked. The map data is not touched.
        if (part->alive()) {
            engine::GameObject::destroy(part->gameObjectPtr());
        }
    }
    _parts.clear();
    _selectePart.reset();
    showMPT(nullptr, false);
}

} // namespace editor
