/*
 * Tests how decorations are placed, picked, dragged, turned, scaled, copied, deleted and saved in
 * the map editor. MapPartUI owns the list of parts and a weak reference to the selected one; the
 * floating MapPartTransform panel passes its button presses on to that selection. Parts report
 * clicks and drags back to the panel, which is how they become selected. MapPartUITest drives the
 * panel with a hand-built config and camera, and MapPartShellTest repeats the load and save path
 * through the whole editor. Saved map records are compared to see what an edit really changed.
 */
#include "editor/MapPartUI.h"

#include "battle/BattleTypes.h"
#include "battle/towers/Tower.h"
#include "editor/EditorTypes.h"
#include "editor/MapEditorMapPart.h"
#include "editor/MapPartTransform.h"
#include "editor/MapPlane.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "flow/level/LevelTypes.h"
#include "tests/game/GameFixture.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace editor {
namespace {

// Tolerance for values that pass through float steps such as repeated scaling or a screen to world
// conversion.
constexpr float kNear = 1e-4f;

// The editor's screen from its template over the shipped decoration templates and atlases, with
// a top-down camera over the ground and "mapEditorLevel" at the origin.
class MapPartUITest : public flow::GameFixture {
protected:
    // Order matters here: the configs are filled before start(), and types are registered and
    // bundles installed before the screen is opened from them. A failed assertion in SetUp keeps
    // the test body from running.
    void SetUp() override {
        GameFixture::SetUp();
        // The order of these keys is the order of the list rows, which add() turns into the
        // indices 0, 1 and 2.
        for (const char* key : {"shu", "mofazhu", "shitou"}) {
            auto* entry = configs.add_mappartconfigs();
            entry->set_key(key);
            entry->mutable_value()->set_key(key);
            entry->mutable_value()->set_path(std::string("assets/gamelogic/res/prefab/mappart/") + key +
                                             ".prefab");
        }
        auto* tower = configs.add_towerconfigs();
        tower->set_key(10061);
        tower->mutable_value()->set_id(10061);
        start();
        battle::registerBattleTypes();
        flow::LevelTypes::registerAll();
        EditorTypes::registerAll();
        bundles.add("editor", tests::screenTemplates({"mapeditorui"}));
        bundles.add("parts", tests::shippedEntries({"mappart"}));
        bundles.install();
        // The canvas and the camera get the same size, so a point from WorldToScreenPoint can be
        // compared with the corners of a panel.
        engine::Canvas::setScreenSize({1280, 720});
        camera->setScreenSize(1280, 720);
        camera->orthographicSize = 10;
        camera->transform().setPosition({0, 30, 0});
        // Turned 90 degrees about x, the camera looks straight down from height 30, so the ground
        // at y 0 lies at depth 30.
        camera->transform().setEulerAngles({90, 0, 0});
        library::UIManager::openUI("mapeditorui");
        step();
        const auto screen = library::UIManager::getUI("mapeditorui");
        ASSERT_TRUE(screen);
        engine::Transform* node = screen->transform().find("MapPart");
        ASSERT_NE(node, nullptr);
        panel = node->gameObject().getComponent<MapPartUI>();
        ASSERT_TRUE(panel);
        level = engine::GameObject::create("mapEditorLevel");
        // New parts become children of this object, so it is set before the panel is activated and
        // before a part can be added.
        panel->parent = level;
        node->gameObject().setActive(true);
        step();
        // The tests press the floating panel's buttons through mpT, so nothing runs when it is
        // null.
        ASSERT_TRUE(panel->mpT);
    }

    // Chooses the kind `key` in the list and presses Add; the new part.
    std::shared_ptr<MapEditorMapPart> add(const std::string& key) {
        // A key other than "shu" and "mofazhu" falls through to row 2, which is "shitou" in SetUp.
        // A new kind needs its own index here.
        const int index = key == "shu" ? 0 : key == "mofazhu" ? 1 : 2;
        panel->selectedChangeFun(index);
        panel->addBtn->onClick.invoke();
        // New parts are appended, so the last one is the part just added; null means that there is
        // no part at all.
        return panel->_parts.empty() ? nullptr : panel->_parts.back();
    }
    ConfigProtobuf::MapData saved() const {
        // Writes into a fresh map, so the result holds only the parts the panel has now, in the
        // order of `_parts`.
        ConfigProtobuf::MapData map;
        panel->writeParts(map);
        return map;
    }
    bool floatingShown() const { return panel->mpT->gameObject().activeInHierarchy(); }
    engine::Vector2 screenOf(engine::Vector3 world) const {
        const engine::Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Here x and y are ground coordinates, so y becomes the world's z. A 0 for sy or sz stands for
    // an axis that was not set and takes sx on loading.
    static ConfigProtobuf::MapPart stored(const std::string& key, float x, float y, float ry, float sx,
                                          float sy, float sz) {
        ConfigProtobuf::MapPart q;
        q.set_key(key);
        q.set_x(x);
        q.set_y(y);
        q.set_ry(ry);
        q.set_sx(sx);
        q.set_sy(sy);
        q.set_sz(sz);
        return q;
    }

    std::shared_ptr<MapPartUI> panel;
    std::shared_ptr<engine::GameObject> level;
};

TEST_F(MapPartUITest, AddPlacesTheChosenKindTurnedRoundOnTheGroundUnselected) {
    // Add without a chosen row must not create a part, so this comes before the first
    // selectedChangeFun.
    panel->addFun();
    EXPECT_TRUE(panel->_parts.empty()) << "no kind chosen yet";
    for (const std::string key : {"shu", "mofazhu"}) {
        SCOPED_TRACE(key);
        const auto part = add(key);
        ASSERT_TRUE(part);
        EXPECT_EQ(part->gameObject().name(), key);
        EXPECT_EQ(part->transform().parent(), &level->transform());
        EXPECT_NEAR(part->transform().position().y, 0, kNear);
        EXPECT_FALSE(floatingShown());
        EXPECT_FALSE(panel->_selectePart.lock());
        // The last saved record belongs to the part just added, since saving follows the order of
        // adding.
        const ConfigProtobuf::MapPart q = *saved().parts().rbegin();
        EXPECT_EQ(q.key(), key);
        EXPECT_EQ(q.ry(), 180);
        EXPECT_EQ(q.sx(), 1);
        EXPECT_EQ(q.sy(), 1);
        EXPECT_EQ(q.sz(), 1);
    }
    EXPECT_EQ(saved().parts_size(), 2);
}

// A turn button adds or takes 5 degrees and a scale button 0.1, from the starting yaw of 180 and
// scale of 1. Three presses of left give 180 + 15 = 195. Ten presses of smaller would reach 0 but
// stop at 0.1, and two more change nothing. The x and z buttons leave the other axes alone, so
// fifteen presses of narrower give (0.1, 1, 1).
TEST_F(MapPartUITest, FloatingPanelButtonsTurnAndScaleTheSelectedPartButNeverBelowATenth) {
    using Btn = std::shared_ptr<engine::Button> MapPartTransform::*;
    struct Case {
        const char* name;
        Btn button;
        int presses;
        float ry;
        engine::Vector3 scale;
    };
    const std::vector<Case> cases{
        {"left three times", &MapPartTransform::leftBtn, 3, 195, {1, 1, 1}},
        {"right twice", &MapPartTransform::rightBtn, 2, 170, {1, 1, 1}},
        {"bigger twice", &MapPartTransform::topBtn, 2, 180, {1.2f, 1.2f, 1.2f}},
        {"smaller ten times", &MapPartTransform::bottomBtn, 10, 180, {0.1f, 0.1f, 0.1f}},
        {"smaller twelve times", &MapPartTransform::bottomBtn, 12, 180, {0.1f, 0.1f, 0.1f}},
        {"wider", &MapPartTransform::scaleXBtn, 1, 180, {1.1f, 1, 1}},
        {"narrower fifteen times", &MapPartTransform::scaleXBtn1, 15, 180, {0.1f, 1, 1}},
        {"deeper", &MapPartTransform::scaleZBtn, 3, 180, {1, 1, 1.3f}},
        {"shallower", &MapPartTransform::scaleZBtn1, 4, 180, {1, 1, 0.6f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case adds its own part, so no turn or scale carries over from the case before.
        // Earlier parts stay in the list, which is why the last record is read below.
        const auto part = add("shu");
        panel->selectedPart(part);
        ASSERT_TRUE(floatingShown());
        for (int i = 0; i < c.presses; ++i) {
            ((*panel->mpT).*c.button)->onClick.invoke();
        }
        const ConfigProtobuf::MapPart q = *saved().parts().rbegin();
        EXPECT_NEAR(q.ry(), c.ry, kNear);
        EXPECT_NEAR(q.sx(), c.scale.x, kNear);
        EXPECT_NEAR(q.sy(), c.scale.y, kNear);
        EXPECT_NEAR(q.sz(), c.scale.z, kNear);
        // The tolerance above would accept a value just under 0.1; these two checks hold the lower
        // limit exactly.
        EXPECT_GE(q.sx(), MapPartTransform::kMinScale);
        EXPECT_GE(q.sz(), MapPartTransform::kMinScale);
    }
}

TEST_F(MapPartUITest, WithoutASelectionButtonsDeleteAndCopyDoNothing) {
    // add() leaves the new part unselected, which is the state this test needs.
    const auto part = add("shu");
    const engine::Vector3 scale = part->transform().localScale();
    for (auto button : {&MapPartTransform::leftBtn, &MapPartTransform::topBtn, &MapPartTransform::scaleXBtn,
                        &MapPartTransform::delBtn, &MapPartTransform::copyBtn}) {
        ((*panel->mpT).*button)->onClick.invoke();
    }
    // Calls the panel's own functions as well, so the guard against a missing selection can't rest
    // on the floating panel alone.
    panel->delFun();
    panel->copyFun();
    ASSERT_EQ(panel->_parts.size(), 1u);
    EXPECT_TRUE(part->alive());
    EXPECT_EQ(part->transform().localScale(), scale);
    EXPECT_EQ(saved().parts(0).ry(), 180);
}

TEST_F(MapPartUITest, CopyStandsAtTheOriginAsTheSameKindAndSizeWhileTheOriginalStaysSelected) {
    const auto original = add("shitou");
    // The position and the uneven scale differ from a new part's values, so a copy made from
    // defaults would show.
    original->transform().setPosition({4, 0, 7});
    original->transform().setLocalScale({2, 1, 2});
    panel->selectedPart(original);
    panel->mpT->leftBtn->onClick.invoke();
    panel->mpT->copyBtn->onClick.invoke();
    ASSERT_EQ(panel->_parts.size(), 2u);
    const auto copy = panel->_parts[1];
    EXPECT_NE(copy, original);
    EXPECT_EQ(panel->_selectePart.lock(), original);
    const auto map = saved();
    ASSERT_EQ(map.parts_size(), 2);
    // Both records must agree in kind, yaw and scale. One press of left turned the original from
    // 180 to 185 before it was copied, so the copy has 185 as well.
    for (const auto& q : map.parts()) {
        EXPECT_EQ(q.key(), "shitou");
        EXPECT_NEAR(q.ry(), 185, kNear);
        EXPECT_EQ(q.sx(), 2);
        EXPECT_EQ(q.sy(), 1);
        EXPECT_EQ(q.sz(), 2);
    }
    // The original keeps its place, world (4, 0, 7) saved as x 4 and y 7, while the copy is saved
    // at 0, 0.
    EXPECT_EQ(map.parts(0).x(), 4);
    EXPECT_EQ(map.parts(0).y(), 7);
    EXPECT_EQ(map.parts(1).x(), 0);
    EXPECT_EQ(map.parts(1).y(), 0);
    // The copy is a decoration of its own: it selects itself and moves alone.
    copy->OnPointerClick(*std::make_unique<engine::PointerEventData>());
    EXPECT_EQ(panel->_selectePart.lock(), copy);
}

TEST_F(MapPartUITest, DeleteRemovesTheSelectedPartAndHidesTheFloatingPanel) {
    const auto kept = add("shu");
    const auto gone = add("shitou");
    // The event data is a temporary that dies at the end of this statement, so a click handler
    // must not keep a reference to it.
    gone->OnPointerClick(*std::make_unique<engine::PointerEventData>());
    ASSERT_TRUE(floatingShown());
    // Pressing the button goes through the floating panel, which must hide itself and let go of
    // the selection along with the part.
    panel->mpT->delBtn->onClick.invoke();
    EXPECT_FALSE(gone->alive());
    EXPECT_FALSE(floatingShown());
    EXPECT_FALSE(panel->_selectePart.lock());
    ASSERT_EQ(saved().parts_size(), 1);
    EXPECT_EQ(saved().parts(0).key(), "shu");
    panel->mpT->leftBtn->onClick.invoke();
    EXPECT_EQ(saved().parts(0).ry(), 180) << "the panel edits nothing once its part is gone";
}

TEST_F(MapPartUITest, HidingTheFloatingPanelKeepsTheSelection) {
    const auto part = add("shu");
    panel->selectedPart(part);
    // Hiding passes no part, and the selection must outlast that, because Delete goes by the
    // selection and not by what is shown.
    panel->showMPT(nullptr, false);
    EXPECT_FALSE(floatingShown());
    EXPECT_EQ(panel->_selectePart.lock(), part);
    panel->delFun();
    EXPECT_TRUE(panel->_parts.empty()) << "Delete still acts on the selected part";
}

TEST_F(MapPartUITest, ADragKeepsTheGrabbedPointUnderThePointerOnTheGround) {
    const auto part = add("shu");
    part->transform().setPosition({2, 0, 3});
    engine::PointerEventData data;
    // The pointer grabs the part 0.5 to the right of its position, and that difference is kept as
    // the offset for the whole drag.
    data.position = screenOf({2.5f, 0, 3});
    part->OnBeginDrag(data);
    EXPECT_NEAR(part->_offsetPos.x, 0.5f, kNear);
    // The offset is taken off each pointer position anew: the pointer at x 4 puts the part at 3.5,
    // and at 5.5 it puts it at 5. Were the steps added up instead, the second one would end
    // elsewhere.
    for (const engine::Vector3 to : {engine::Vector3{4, 0, 3}, engine::Vector3{5.5f, 0, 1}}) {
        data.position = screenOf(to);
        part->OnDrag(data);
    }
    EXPECT_NEAR(part->transform().position().x, 5, kNear);
    EXPECT_NEAR(part->transform().position().y, 0, kNear);
    EXPECT_NEAR(part->transform().position().z, 1, kNear);
    part->OnEndDrag(data);
    EXPECT_EQ(panel->_selectePart.lock(), part) << "the end of a drag selects";
}

TEST_F(MapPartUITest, ARayThatMissesTheGroundLeavesThePartWhereItIs) {
    struct Case {
        const char* name;
        engine::Vector3 position;
        engine::Vector3 angles;
    };
    // The first camera looks level from height 0.5, so its rays never meet the plane y = 0. The
    // second looks up from height 30, so the plane lies behind it.
    const std::vector<Case> cases{
        {"parallel to the ground", {0, 0.5f, -30}, {0, 0, 0}},
        {"looking up from above", {0, 30, 0}, {-90, 0, 0}},
    };
    const auto part = add("shu");
    part->transform().setPosition({2, 0, 3});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera->transform().setPosition(c.position);
        camera->transform().setEulerAngles(c.angles);
        engine::PointerEventData data;
        data.position = {640, 360};
        // updatePos reports the miss by returning false, and the begin and the drags that follow
        // must then leave the position exactly as it was.
        EXPECT_FALSE(part->updatePos(data.position));
        part->OnBeginDrag(data);
        data.position = {100, 100};
        part->OnDrag(data);
        part->OnDrag(data);
        EXPECT_EQ(part->transform().position(), (engine::Vector3{2, 0, 3}));
    }
}

TEST_F(MapPartUITest, OpeningAMapPlacesExactlyItsStoredPartsAndAnUntouchedSaveGivesThemBack) {
    // The records differ in which scale axes are 0, and the last kind has no config. Each must
    // come back from a save as it was stored.
    ConfigProtobuf::MapData first;
    *first.add_parts() = stored("shu", -10, 5.5f, 0, 1, 0, 0);
    *first.add_parts() = stored("shitou", 6, -3.5f, 70, 1.3f, 1, 0);
    *first.add_parts() = stored("removedKind", 3, 4, 33, 0.7f, 0, 0);
    ConfigProtobuf::MapData second;
    *second.add_parts() = stored("mofazhu", 10.5f, 1.6f, 0, 1, 0, 0);

    // A part added by hand before loading must disappear, so 3 parts are expected below and not 4.
    add("shu");
    panel->loadPart(first);
    ASSERT_EQ(panel->_parts.size(), 3u);
    const auto& shu = panel->_parts[0]->transform();
    EXPECT_EQ(shu.position(), (engine::Vector3{-10, 0, 5.5f}));
    EXPECT_EQ(shu.localScale(), (engine::Vector3{1, 1, 1})) << "unset axes take sx";
    // Only sz is unset here, so it takes sx 1.3 while the stored sy of 1 stays.
    EXPECT_EQ(panel->_parts[1]->transform().localScale(), (engine::Vector3{1.3f, 1, 1.3f}));
    EXPECT_NEAR(panel->_parts[1]->yaw(), 70, kNear);
    EXPECT_EQ(panel->_parts[2]->gameObject().name(), "removedKind") << "kept as a placeholder";
    // An untouched part has to give back its stored record, not its transform: the first one
    // stands at scale (1, 1, 1) but must still save sy and sz as 0. Comparing the serialized bytes
    // catches such a change.
    EXPECT_EQ(saved().SerializeAsString(), first.SerializeAsString());

    // This copy of the list keeps the old parts reachable, so alive() can still be asked after the
    // panel has dropped them.
    const auto firstParts = panel->_parts;
    panel->loadPart(second);
    for (const auto& old : firstParts) {
        EXPECT_FALSE(old->alive());
    }
    EXPECT_EQ(saved().SerializeAsString(), second.SerializeAsString()) << "nothing of the first map";

    // A touched part is saved from its transform, its scale in full.
    panel->selectedPart(panel->_parts[0]);
    // Stored with sx 1 and the other axes 0, the part stands at (1, 1, 1). One press makes it 1.1
    // on each axis, and now all three are written out.
    panel->mpT->topBtn->onClick.invoke();
    const ConfigProtobuf::MapPart q = saved().parts(0);
    EXPECT_NEAR(q.sx(), 1.1f, kNear);
    EXPECT_NEAR(q.sy(), 1.1f, kNear);
    EXPECT_NEAR(q.sz(), 1.1f, kNear);
    // Scaling must not disturb the position, so the stored numbers are expected back exactly.
    EXPECT_EQ(q.x(), 10.5f);
    EXPECT_EQ(q.y(), 1.6f);
}

TEST_F(MapPartUITest, AMapTowerIsAnInertDecorationThatThePointerPicks) {
    tests::LogCapture log;
    const auto part = add("mofazhu");
    part->transform().setPosition({3, 0, -2});
    // Several frames pass first, so a tower that started to work by itself would have had time to
    // do so.
    step(5);
    const auto tower = part->gameObject().getComponent<battle::Tower>();
    ASSERT_TRUE(tower);
    EXPECT_FALSE(tower->enabled());
    EXPECT_FALSE(tower->currentLevel.lock());
    // A log line that names the tower's id fails the test, and the message shows that line.
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("10061"), std::string::npos) << line;
    }
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(camera->ScreenPointToRay(screenOf({3, 0, -2})), hit));
    // The ray may hit a collider below the part, so the object that would receive the click is
    // looked up from the collider.
    const auto handler =
        engine::EventSystem::handlerOf<engine::IPointerClickHandler>(hit.collider->gameObjectPtr());
    EXPECT_EQ(handler, part->gameObjectPtr()) << "the decoration takes the tap, not the tower";
}

TEST_F(MapPartUITest, APlainDecorationIsPickedThroughItsPicture) {
    const auto part = add("shu");
    part->transform().setPosition({-4, 0, 2});
    step();
    engine::RaycastHit hit;
    // Aims 0.3 beside the part's position along z, at the picture and not at the pivot. The
    // collider hit has to belong to the part's own branch.
    ASSERT_TRUE(engine::Physics::Raycast(camera->ScreenPointToRay(screenOf({-4, 0, 2.3f})), hit));
    EXPECT_TRUE(hit.collider->transform().isChildOf(part->transform()));
}

TEST_F(MapPartUITest, TheFloatingPanelStaysInsideTheCanvasAndOffThePartWhereverItStands) {
    const auto part = add("shu");
    // The positions cover the middle, a point near one edge, the four corners and a point far
    // outside the canvas. At the corners the panel has to move inwards and still leave the part's
    // point uncovered.
    const engine::Vector2 canvas = engine::Canvas::screenSize();
    for (const engine::Vector2 screen :
         {engine::Vector2{640, 360}, engine::Vector2{640, 700}, engine::Vector2{0, 0},
          engine::Vector2{1280, 0}, engine::Vector2{0, 720}, engine::Vector2{1280, 720},
          engine::Vector2{-400, 2000}}) {
        SCOPED_TRACE(std::to_string(screen.x) + "," + std::to_string(screen.y));
        // Depth 30 is the camera's height above the ground, so the part lands at y 0 under the
        // given screen point.
        part->transform().setPosition(camera->ScreenToWorldPoint({screen.x, screen.y, 30}));
        panel->selectedPart(part);
        const auto rect = panel->mpT->gameObject().getComponent<engine::RectTransform>();
        for (const engine::Vector2 corner : rect->getWorldCorners()) {
            EXPECT_GE(corner.x, -kNear);
            EXPECT_LE(corner.x, canvas.x + kNear);
            EXPECT_GE(corner.y, -kNear);
            EXPECT_LE(corner.y, canvas.y + kNear);
        }
        EXPECT_FALSE(engine::RectTransform::RectangleContainsScreenPoint(*rect, screen))
            << "the panel covers the part it edits";
    }
    // Back in the middle nothing pushes the panel sideways, so its x must match the part's 640
    // again, without a shift left over from the corners.
    part->transform().setPosition(camera->ScreenToWorldPoint({640, 360, 30}));
    panel->selectedPart(part);
    EXPECT_NEAR(panel->mpT->gameObject().getComponent<engine::RectTransform>()->screenPosition().x, 640, 0.5f)
        << "centred under the part";
}

// The editor screen over the shipped maps and decorations.
class MapPartShellTest : public EditorFixture {
protected:
    // The decoration templates are installed and the types registered before the editor opens,
    // since opening a map creates parts from them.
    void SetUp() override {
        EditorFixture::SetUp();
        bundles.add("parts", tests::shippedEntries({"mappart"}));
        bundles.install();
        battle::registerBattleTypes();
        flow::LevelTypes::registerAll();
        startStore();
        ASSERT_TRUE(openEditor());
    }
    static std::string partsOf(const ConfigProtobuf::MapData& map) {
        // Copies the parts into an otherwise empty map, so comparing the strings compares the
        // parts and nothing else of the map.
        ConfigProtobuf::MapData parts;
        *parts.mutable_parts() = map.parts();
        return parts.SerializeAsString();
    }
    std::string packagedParts(int id) const {
        for (const auto& entry : maps.data()) {
            if (entry.key() == id) {
                return partsOf(entry.value());
            }
        }
        // ASSERT can't be used in a function that returns a value, so an unknown id is recorded as
        // a failure and an empty string is returned.
        ADD_FAILURE() << "no packaged map " << id;
        return {};
    }
};

TEST_F(MapPartShellTest, EachOpenShowsThatMapsDecorationsAndAnUntouchedSaveKeepsEveryMapsOwn) {
    const auto panel = shell()->mapPartUI;
    ASSERT_TRUE(panel);
    // Map 3 is opened first so that parts left over from it would make the count differ from map
    // 1's own.
    openMap(3);
    openMap(1);
    ASSERT_EQ(panel->_parts.size(), static_cast<std::size_t>(MapEditorControl::find(1)->parts_size()));
    for (const auto& part : panel->_parts) {
        EXPECT_EQ(part->transform().parent(), &shell()->mapEditorLevel->transform());
    }
    shell()->saveFun();
    const auto stored = storedMaps();
    ASSERT_TRUE(stored);
    // The save goes through the whole collection, so map 3, opened but not changed, and maps that
    // were never opened must also keep their parts.
    for (const auto& entry : stored->data()) {
        SCOPED_TRACE(entry.key());
        EXPECT_EQ(partsOf(entry.value()), packagedParts(entry.key()));
    }
}

TEST_F(MapPartShellTest, ATapOnTheGroundHidesTheFloatingPanelAndKeepsTheSelection) {
    const auto panel = shell()->mapPartUI;
    ASSERT_TRUE(panel);
    openMap(1);
    ASSERT_FALSE(panel->_parts.empty());
    const auto part = panel->_parts.front();
    auto tap = std::make_unique<engine::PointerEventData>();
    part->OnPointerClick(*tap);
    ASSERT_TRUE(panel->mpT->gameObject().activeInHierarchy());
    // Gives null both when the shell has no ground object and when that object lacks the
    // component; the assertion below covers both.
    const auto ground = shell()->mapPlane ? shell()->mapPlane->getComponent<MapPlane>() : nullptr;
    ASSERT_TRUE(ground);
    ground->OnPointerClick(*tap);
    EXPECT_FALSE(panel->mpT->gameObject().activeInHierarchy());
    EXPECT_EQ(panel->_selectePart.lock(), part);
}

} // namespace
} // namespace editor
