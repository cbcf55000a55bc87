/*
 * Puts the library widgets together on one canvas, brings each into a state that is easy to
 * recognise, draws a single frame and samples it. Small cell classes and generators for names, a
 * star mesh and a ramp texture supply the content, while the scene builders shared with other
 * tests do the layout. Each widget is driven before the draw, because the screenshot and the pixel
 * checks both come from that one frame. Positions are canvas units from the canvas centre and are
 * turned into screen pixels only for presses and samples.
 */
#include "engine/platform/Display.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "library/widgets/MeshImage.h"
#include "library/widgets/SuvUIMeshBasic.h"
#include "library/widgets/UIAnimation.h"
#include "library/widgets/UIPage.h"
#include "tests/library/WidgetScenes.h"
#include "tests/support/SurfacePixels.h"
#include "tests/support/TestDisplay.h"
#include "tests/support/UIFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace library {
namespace {

// These colours are both drawn and compared with sampled pixels, so they have to stay distinct
// from one another.
const engine::Color kBackdrop(0.1f, 0.1f, 0.15f);
const engine::Color kCell(0.25f, 0.35f, 0.5f);
const engine::Color kSelected(0.9f, 0.6f, 0.2f);

std::shared_ptr<engine::Text> labelUnder(engine::GameObject& parent, engine::Vector2 centre,
                                         engine::Vector2 size, const std::string& text) {
    auto label = tests::rectUnder("label", parent, centre, size)->addComponent<engine::Text>();
    label->text = text;
    label->fontSize = 14;
    label->alignment = engine::TextAnchor::MiddleCenter;
    return label;
}

// A list cell: its row's name on a tile that lights up when selected.
class GalleryCell final : public UIListItem {
public:
    void SetData(const ListEntry& entry) override {
        // An entry of another type leaves the label as it was.
        if (const auto* name = entry.get<std::string>()) {
            label()->text = *name;
        }
    }
    void selected(bool isSelected) override {
        // Needs an Image on the same object; the item template adds one before it adds this cell.
        gameObject().getComponent<engine::Image>()->color = isSelected ? kSelected : kCell;
    }

private:
    std::shared_ptr<engine::Text> label() {
        // The label is made on first use and then kept, so a cell that is given new data again and
        // again does not pile up child labels.
        if (!text) {
            text = labelUnder(gameObject(), {}, {76, 30}, "");
        }
        return text;
    }
    std::shared_ptr<engine::Text> text;
};

class GallerySlot final : public UIPageItem {
public:
    std::shared_ptr<engine::Text> label;
    // The label must be assigned before data arrives, and each entry must hold a string, since
    // neither is checked here.
    void SetData(const ListEntry& entry) override { label->text = *entry.get<std::string>(); }
};

std::shared_ptr<std::vector<std::string>> names(const char* prefix, int count) {
    auto list = std::make_shared<std::vector<std::string>>();
    for (int i = 0; i < count; ++i) {
        list->push_back(prefix + std::to_string(i));
    }
    return list;
}

// A five-pointed star fan with a colour ramp texture, for the mesh graphics.
std::shared_ptr<engine::Mesh> star() {
    // Point 0 is the centre of the fan; the ten rim points follow as 1 to 10.
    std::vector<engine::Vector3> points{{0, 0, 0}};
    std::vector<engine::Vector2> uv{{0.5f, 0.5f}};
    std::vector<int> triangles;
    for (int i = 0; i < 10; ++i) {
        // Starts at a quarter turn so the first tip points straight up, then goes on in steps of
        // 36 degrees. Even points are tips at radius 1, odd ones are notches at 0.45.
        const float angle = 3.14159265f / 2 + static_cast<float>(i) * 3.14159265f / 5;
        const float radius = i % 2 == 0 ? 1.0f : 0.45f;
        points.push_back({radius * std::cos(angle), radius * std::sin(angle), 0});
        // Maps the range -1 to 1 onto 0 to 1, so the top tip at (0, 1) samples the texture at
        // (0.5, 1).
        uv.push_back({0.5f + 0.5f * radius * std::cos(angle), 0.5f + 0.5f * radius * std::sin(angle)});
        // The modulo closes the fan: for i = 9 the triangle is 0, 10, 1.
        triangles.insert(triangles.end(), {0, 1 + i, 1 + (i + 1) % 10});
    }
    auto mesh = std::make_shared<engine::Mesh>("star");
    mesh->setVertices(points);
    mesh->setUVs(uv);
    mesh->setTriangles(triangles);
    return mesh;
}

std::shared_ptr<engine::Texture2D> ramp() {
    auto texture = std::make_shared<engine::Texture2D>(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Red falls from 255 to 135 across x and green climbs from 120 to 240 up y, so both
            // stay within a byte.
            texture->setPixel32(x, y,
                                engine::Color32(static_cast<std::uint8_t>(255 - x * 8),
                                                static_cast<std::uint8_t>(120 + y * 8), 60));
        }
    }
    texture->apply();
    return texture;
}

class WidgetGalleryTest : public tests::UIFixture {};

// Draws every library widget headless into widget_gallery_library.png in the test's folder
// (look at it) and checks a few pixels so a blank frame fails.
TEST_F(WidgetGalleryTest, EveryLibraryWidgetDraws) {
    auto display = tests::openTestDisplay(static_cast<int>(kWidth), static_cast<int>(kHeight));
    ASSERT_NE(display, nullptr);
    engine::GameObject& root = *canvasObject;

    // Top left: a recycling list of 30 rows, scrolled one line, row 5 selected.
    labelUnder(root, {-220, 280}, {300, 20}, "UIList");
    // The width of 300 holds exactly three columns: 5 padding, three cells of 90, two gaps of 10
    // and 5 padding.
    const tests::ListView view = tests::makeListView(root, {-220, 130}, {300, 260}, false);
    view.view->addComponent<engine::RectMask>();
    view.list->setCellSize({90, 50});
    view.list->setSpacing({10, 10});
    view.list->padding = {5, 5, 5, 5};
    // The template is set before SetData so that the list has something to make its cells from.
    view.list->itemTemplate = [] {
        auto cell = engine::GameObject::create("cell");
        cell->addComponent<engine::Image>()->color = kCell;
        cell->addComponent<GalleryCell>();
        return cell;
    };
    view.list->SetData(names("tower ", 30));
    view.list->setSelectIndex(5);
    step();
    // One line is a cell height of 50 plus 10 spacing. The content is moved directly, so the
    // scroll event is raised by hand to tell the list.
    view.content->getComponent<engine::RectTransform>()->setAnchoredPosition({0, 60});
    view.scroll->onValueChanged.invoke({});
    step();

    // Top right: the paged list on page 2 of 3.
    labelUnder(root, {220, 280}, {300, 20}, "UIPage");
    auto pageRoot = tests::imageUnder("page", root, {220, 200}, {340, 120}, engine::Color(0.2f, 0.2f, 0.25f));
    auto page = pageRoot->gameObject().addComponent<UIPage>();
    for (int i = 0; i < 3; ++i) {
        auto slot =
            tests::imageUnder("slot", pageRoot->gameObject(), {-90.0f + 90.0f * static_cast<float>(i), 10},
                              {80, 70}, engine::Color(0.3f, 0.5f, 0.35f));
        // Each slot gets its label before it joins the page's list, because the cell writes to
        // that label as soon as data is set.
        auto cell = slot->gameObject().addComponent<GallerySlot>();
        cell->label = labelUnder(slot->gameObject(), {}, {76, 30}, "");
        page->itemList.push_back(cell);
    }
    page->leftBtn = tests::imageUnder("left", pageRoot->gameObject(), {-155, 10}, {20, 40})
                        ->gameObject()
                        .addComponent<engine::Button>();
    page->rightBtn = tests::imageUnder("right", pageRoot->gameObject(), {155, 10}, {20, 40})
                         ->gameObject()
                         .addComponent<engine::Button>();
    page->pageNumText = labelUnder(pageRoot->gameObject(), {0, -45}, {100, 20}, "");
    // Seven names over three slots make three pages; the click below moves from page 1 to page 2.
    page->SetData(names("pack ", 7));
    step();
    page->rightBtn->onClick.invoke();

    // Middle right: a frame animation stopped on frame 3 of 6 (bars growing in width).
    labelUnder(root, {130, 110}, {160, 20}, "UIAnimation");
    auto frames = std::make_shared<engine::Texture2D>(60, 10);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 60; ++x) {
            // Red rises from 0.3 at the left edge to 0.89 at the right, so a wider frame also
            // shows more of the gradient.
            frames->setPixel(x, y, engine::Color(0.3f + 0.01f * static_cast<float>(x), 0.8f, 0.9f));
        }
    }
    frames->apply();
    auto flip = tests::imageUnder("flipbook", root, {130, 80}, {10, 10});
    auto animation = flip->gameObject().addComponent<UIAnimation>();
    for (int k = 0; k < 6; ++k) {
        // Every frame is cut from the left edge of the same texture: frame 0 is 10 pixels wide,
        // frame 5 the full 60.
        animation->sprites.push_back(std::make_shared<engine::Sprite>(
            frames, engine::Rect(0, 0, 10.0f * static_cast<float>(k + 1), 10), engine::Vector2(0.5f, 0.5f),
            50.0f));
    }
    animation->frameInterval = 0.05f;
    // 0.16 s holds three whole intervals of 0.05 s, which takes the index from 0 to 3 with 0.01 s
    // to spare. Stopping it keeps the steps run for the colour picker below from moving it on.
    loop.frame(0.16f);
    animation->stop();

    // Middle right: the two mesh graphics, a star fitted to its rect and one turned in it.
    labelUnder(root, {320, 110}, {160, 20}, "Mesh graphics");
    auto fitted = tests::rectUnder("suv", root, {250, 40}, {80, 80})->addComponent<SuvUIMeshBasic>();
    fitted->setMesh(star());
    fitted->setTexture(ramp());
    // 0.4 units at 100 reference pixels per unit: the unit star spans 40 units each way.
    auto turned = tests::rectUnder("meshImage", root, {340, 40}, {0.4f, 0.4f})->addComponent<MeshImage>();
    turned->mesh = star();
    turned->texture = ramp();
    // Tips are 72 degrees apart, so a turn of 36 puts them where the notches would be and sets
    // this star visibly apart from the fitted one.
    turned->Rotation = {0, 0, 36};
    turned->color = engine::Color(0.6f, 0.8f, 1.0f);

    // Bottom left: the colour picker with a hue and a point picked by presses.
    labelUnder(root, {-200, -40}, {300, 20}, "ColorPick");
    const engine::Vector2 pickAt(-200, -170);
    const tests::ColorPickView picker = tests::makeColorPick(root, pickAt);
    step();
    // The first press lands 30 above the middle of the hue bar, at (-100, -140) on the canvas. The
    // second lands right of and above the middle of the area, at (-180, -120).
    for (const engine::Vector2 local : {pickAt + tests::ColorPickView::kBar + engine::Vector2(0, 30),
                                        pickAt + tests::ColorPickView::kArea + engine::Vector2(60, 50)}) {
        press(screenOf(local));
        step();
        release(screenOf(local));
        step();
    }

    engine::Renderer& renderer = display->renderer();
    // Drawing starts only after the last input step, so the frame holds the final state of every
    // widget.
    renderer.clear(kBackdrop);
    engine::UISystem::draw(renderer);
    const auto path = std::filesystem::current_path() / "widget_gallery_library.png";
    ASSERT_TRUE(display->saveScreenshot(path));
    const engine::SurfaceHandle frame = renderer.readPixels();
    ASSERT_NE(frame, nullptr);

    const auto at = [&](engine::Vector2 canvasPoint) {
        // Samples are named in canvas units, like the layout above, and converted to whole pixels
        // here.
        const engine::Vector2 p = screenOf(canvasPoint);
        return tests::pixelAt(*frame, static_cast<int>(p.x), static_cast<int>(p.y));
    };
    // Row 5 is in the second line after scrolling one line away: third column, first line.
    EXPECT_EQ(at({-160, 250}), engine::Color32(kSelected));
    // Both list samples sit 5 units inside a cell's top-left corner, clear of the 76 x 30 label in
    // its middle. This one is in the first column, on row 3, which is not selected.
    EXPECT_EQ(at({-360, 250}), engine::Color32(kCell));
    EXPECT_EQ(page->pageNumText->text, "2/3");
    EXPECT_EQ(animation->spriteIndex, 3);
    // The swatch lies at (160, 70) from the picker's centre of (-200, -170), which is (-40, -100)
    // on the canvas.
    EXPECT_EQ(at({-40, -100}), engine::Color32(picker.pick->Paint->color));
    // The swatch starts out gray, so another colour shows that the presses reached the picker.
    EXPECT_NE(picker.pick->Paint->color, engine::Color::gray());
    // The middle of each star has to be covered; a mesh that failed to draw would leave the
    // backdrop there.
    EXPECT_NE(at({250, 40}), engine::Color32(kBackdrop));
    EXPECT_NE(at({340, 40}), engine::Color32(kBackdrop));
    EXPECT_EQ(at({250 - 39, 40 - 39}), engine::Color32(kBackdrop)) << "the star leaves its rect's corners";
}

} // namespace
} // namespace library
