/*
 * Opens the editor screen from its template and measures where its parts come to lie. The fixture
 * registers the editor's types and installs the "mapeditorui" template before the screen is
 * opened, and one step runs before anything is measured. Parts are found by transform path and
 * turned into window rectangles for comparison. A missing path ends the test at once, while a
 * misplaced part is reported and the loop goes on.
 */
#include "editor/EditorTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "library/screens/UIManager.h"
#include "tests/game/GameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace editor {
namespace {

// The editor's screen as its template lays it out on the game's canvas.
class MapEditorTemplateTest : public flow::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        EditorTypes::registerAll();
        bundles.add("editor", tests::screenTemplates({"mapeditorui"}));
        bundles.install();
    }

    // In window pixels, y down.
    struct Box {
        float left, top, right, bottom;
    };
    // Corners 0 and 2 serve as opposite corners. Taking the min and max of both keeps left <=
    // right and top <= bottom whichever of the two comes first.
    static Box boxOf(const engine::GameObject& object) {
        const auto corners = object.getComponent<engine::RectTransform>()->getWorldCorners();
        return {std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y),
                std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y)};
    }
};

TEST_F(MapEditorTemplateTest, TabsAndPanelsLieOnTheCanvasAndThePanelsBelowTheTabs) {
    library::UIManager::openUI("mapeditorui");
    step();
    const auto screen = library::UIManager::getUI("mapeditorui");
    ASSERT_TRUE(screen);
    const Box canvas = boxOf(*screen);
    const auto tabs = screen->transform().find("Tabs");
    ASSERT_TRUE(tabs);
    const Box bar = boxOf(tabs->gameObject());
    for (const char* path : {"Tabs/MapListBtn", "Tabs/MapBtn", "Tabs/RoadBtn", "Tabs/MonsterBtn",
                             "Tabs/TowerPosBtn", "Tabs/DecorationsBtn", "SaveBtn", "CloseBtn", "MapList",
                             "MapAttr", "Road", "Waves", "TowerPos", "MapPart"}) {
        SCOPED_TRACE(path);
        const auto found = screen->transform().find(path);
        ASSERT_TRUE(found);
        const Box box = boxOf(found->gameObject());
        EXPECT_GE(box.left, canvas.left);
        EXPECT_LE(box.right, canvas.right);
        EXPECT_GE(box.top, canvas.top);
        EXPECT_LE(box.bottom, canvas.bottom);
        // Picks out the panels by name: "Tabs/MapBtn" has a slash and "SaveBtn" holds "Btn", so
        // both are skipped, while "MapList" passes and must start at or below the bar's bottom.
        if (std::string(path).find('/') == std::string::npos &&
            std::string(path).find("Btn") == std::string::npos) {
            EXPECT_GE(box.top, bar.bottom) << "a panel under the tab bar";
        }
    }
}

} // namespace
} // namespace editor
