/*
 * Draws and drives the UI without a visible window and judges it by pixels, canvas lists and
 * counters. The gallery test builds a tree of widgets under the fixture's canvas, runs the layout,
 * draws once and reads the frame back; positions are given from the centre of the canvas with y
 * up, while pixels count from the top left with y down. The other tests check which canvases are
 * listed and in what order, and that a click does not walk the whole scene. The fixture supplies
 * the canvas, the rectangles and the pointer events.
 */
#include "engine/ui/UISystem.h"

#include "engine/platform/Display.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/LanguageSamples.h"
#include "tests/support/SurfacePixels.h"
#include "tests/support/TestDisplay.h"
#include "tests/support/UIFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace engine {
namespace {

const Color kBackdrop(0.1f, 0.1f, 0.15f);
const Color kPanel(0.2f, 0.3f, 0.4f);
const Color kBar(0.9f, 0.2f, 0.2f);
const Color kCool(0.1f, 0.8f, 0.3f);

class UISystemTest : public tests::UIFixture {
protected:
    std::shared_ptr<Image> box(GameObject& parent, Vector2 centre, Vector2 size, Color colour) {
        auto image = makeRect("box", parent, centre, size)->addComponent<Image>();
        image->color = colour;
        return image;
    }
    std::shared_ptr<Text> label(GameObject& parent, Vector2 centre, Vector2 size, const std::string& text,
                                int px = 18) {
        auto t = makeRect("label", parent, centre, size)->addComponent<Text>();
        t->text = text;
        t->fontSize = px;
        t->alignment = TextAnchor::MiddleLeft;
        return t;
    }
    // Pixels in a window rectangle that differ clearly from `colour`.
    static int pixelsUnlike(const SDL_Surface& frame, const Rect& area, Color colour) {
        // Sums the differences of the three colour channels, which are widened to int and so may
        // go below zero. Differences up to 60 in total are ignored, so faint edges of glyphs do
        // not count as ink. The area must lie inside the frame.
        const Color32 c(colour);
        int count = 0;
        for (int y = static_cast<int>(area.yMin()); y < static_cast<int>(area.yMax()); ++y) {
            for (int x = static_cast<int>(area.xMin()); x < static_cast<int>(area.xMax()); ++x) {
                const Color32 p = tests::pixelAt(frame, x, y);
                if (std::abs(p.r - c.r) + std::abs(p.g - c.g) + std::abs(p.b - c.b) > 60) {
                    ++count;
                }
            }
        }
        return count;
    }
};

// Builds one of every widget, draws it headless, writes widget_gallery.png to the test's folder
// (look at it: every glyph must show, no boxes) and checks pixels so a blank frame fails.
TEST_F(UISystemTest, WidgetGalleryDrawsEveryWidgetAndLanguage) {
    auto display = tests::openTestDisplay(static_cast<int>(kWidth), static_cast<int>(kHeight));
    ASSERT_NE(display, nullptr);
    Renderer& renderer = display->renderer();

    // Left column: the sample lines, one per language, the first with colour tags.
    auto panel = box(*canvasObject, {-200, 0}, {380, 580}, kPanel);
    // Keep these in the order of the sample table: rows are placed in table order, but the trace
    // at the end takes its names from here.
    const char* shown[] = {"en", "zh", "ja", "ko", "th", "ar", "ru"};
    // Also picks the line that gets the tags. "Build towers" is 12 bytes long and stands in for
    // the first 12 bytes of the first sample, which must be at least that long and must not be cut
    // inside a character.
    int row = 0;
    for (const auto& sample : tests::kLanguageSamples) {
        if (std::find_if(std::begin(shown), std::end(shown), [&](const char* l) {
                return std::string(l) == sample.language;
            }) == std::end(shown)) {
            continue;
        }
        // Each line in one script: a font covering Thai need not cover Latin.
        const std::string text = row == 0
                                     ? std::string("<color=#FFD040>Build towers</color>") + (sample.text + 12)
                                     : std::string(sample.text);
        // Rows are 40 apart and 36 high, so their bands never touch and ink can be counted for
        // each one.
        auto line = label(*panel->gameObjectPtr(), {0, 260.0f - 40.0f * static_cast<float>(row)}, {360, 36},
                          text, 16);
        // Keeps a long line on one row; wrapped, it could spill into the band of its neighbour.
        line->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
        ++row;
    }
    // A wrapped, centred paragraph under them.
    auto para =
        label(*panel->gameObjectPtr(), {0, -120}, {360, 110},
              "Wrapped and centred: 金木水火土 — the five elements and yin and yang balance the towers.", 16);
    para->alignment = TextAnchor::MiddleCenter;

    // Right column: button, toggle, slider, bars, cool-down, input field, raw image, scroll list.
    GameObject& root = *canvasObject;
    auto buttonImage = box(root, {200, 250}, {160, 40}, Color(0.3f, 0.5f, 0.8f));
    buttonImage->gameObject().addComponent<Button>();
    label(buttonImage->gameObject(), {0, 0}, {140, 36}, "Start wave")->alignment = TextAnchor::MiddleCenter;

    auto toggleBox = box(root, {100, 190}, {30, 30}, Color::white());
    auto toggle = toggleBox->gameObject().addComponent<Toggle>();
    toggle->setGraphic(box(toggleBox->gameObject(), {}, {18, 18}, Color(0.1f, 0.6f, 0.2f)));
    toggle->setIsOn(true);
    label(root, {190, 190}, {140, 30}, "Music 音乐");

    auto track = box(root, {200, 140}, {240, 12}, Color(0.3f, 0.3f, 0.3f));
    auto slider = track->gameObject().addComponent<Slider>();
    auto fill = box(track->gameObject(), {}, {}, Color(0.9f, 0.7f, 0.1f));
    // The fill is made with no size of its own and is anchored to both corners of the track, so
    // the anchors decide how far it reaches.
    fill->gameObject().getComponent<RectTransform>()->setAnchors({0, 0}, {1, 1});
    slider->fillRect = fill->gameObject().getComponent<RectTransform>();
    slider->setValue(0.6f);

    // A black box under the bar with the same rectangle: the part of the bar that is not filled
    // shows black, not the backdrop.
    box(root, {200, 100}, {240, 20}, Color::black());
    auto bar = box(root, {200, 100}, {240, 20}, kBar);
    bar->type = Image::Type::Filled;
    bar->setFillAmount(0.25f);

    auto cool = box(root, {130, 30}, {80, 80}, kCool);
    cool->type = Image::Type::Filled;
    cool->fillMethod = Image::FillMethod::Radial360;
    // Origin 2 starts the sweep at the top, which the pixel checks below rely on.
    cool->fillOrigin = 2;
    cool->setFillAmount(0.75f);

    auto tex = std::make_shared<Texture2D>(32, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The largest index gives 31 * 8 = 248, so the gradient fits in a byte.
            tex->setPixel32(x, y,
                            Color32(static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(y * 8), 200));
        }
    }
    // The pixels are written first and applied in one go, before the image uses the texture.
    tex->apply();
    auto raw = makeRect("raw", root, {270, 30}, {80, 80})->addComponent<RawImage>();
    raw->texture = tex;

    auto fieldImage = box(root, {200, -40}, {240, 36}, Color(0.95f, 0.95f, 0.95f));
    auto field = fieldImage->gameObject().addComponent<InputField>();
    auto fieldText = label(fieldImage->gameObject(), {}, {220, 32}, "");
    fieldText->color = Color::black();
    field->textComponent = fieldText;
    field->setText("-1250");

    auto view = box(root, {200, -180}, {240, 180}, Color(0.15f, 0.15f, 0.2f));
    view->gameObject().addComponent<RectMask>();
    auto content = makeRect("content", view->gameObject(), {}, {240, 400});
    auto contentRect = content->getComponent<RectTransform>();
    // Anchors and pivot all sit at the top left corner, so the content hangs from there and grows
    // downwards as the list is scrolled.
    contentRect->setAnchors({0, 1}, {0, 1});
    contentRect->setPivot({0, 1});
    auto rows = content->addComponent<VerticalLayoutGroup>();
    rows->spacing = 4;
    rows->padding = {8, 8, 8, 8};
    for (int i = 0; i < 8; ++i) {
        auto item = box(*content, {}, {224, 40}, Color(0.25f, 0.25f + 0.05f * static_cast<float>(i), 0.35f));
        label(item->gameObject(), {}, {210, 36}, "Tower " + std::to_string(i + 1) + " 塔 탑 タワー");
    }
    auto scroll = view->gameObject().addComponent<ScrollRect>();
    scroll->content = contentRect;
    scroll->horizontal = false;
    // Brings the layout up to date first, so the scroll position is set against final sizes. The
    // content is 400 high in a view of 180, so the middle leaves 110 beyond each edge, and the
    // mask has something to cut off.
    UISystem::updateLayout();
    scroll->setVerticalNormalizedPosition(0.5f);

    renderer.clear(kBackdrop);
    UISystem::draw(renderer);
    const auto path = std::filesystem::current_path() / "widget_gallery.png";
    // The picture is saved before any pixel is checked, so it is there to look at when a check
    // fails.
    ASSERT_TRUE(display->saveScreenshot(path));
    const SurfaceHandle frame = renderer.readPixels();
    ASSERT_NE(frame, nullptr);

    // Five pixels inside the left and bottom edges of the panel; the next point lies outside every
    // widget.
    EXPECT_EQ(tests::pixelAt(*frame, 15, 585), Color32(kPanel));
    EXPECT_EQ(tests::pixelAt(*frame, 795, 595), Color32(kBackdrop));
    // The bar is red for its first quarter (window x 480..540) and black after.
    EXPECT_EQ(tests::pixelAt(*frame, 500, 200), Color32(kBar));
    EXPECT_EQ(tests::pixelAt(*frame, 600, 200), Color32(Color::black()));
    // Three quarters clockwise from the top leave the top-left quarter of the cool-down empty.
    EXPECT_EQ(tests::pixelAt(*frame, 550, 250), Color32(kCool));
    EXPECT_EQ(tests::pixelAt(*frame, 510, 250), Color32(kBackdrop));
    EXPECT_EQ(tests::pixelAt(*frame, 510, 290), Color32(kCool));
    // The list is clipped to its view: nothing drawn just above it.
    EXPECT_EQ(tests::pixelAt(*frame, 600, 385), Color32(kBackdrop));
    // Every language line put ink in its band.
    for (int i = 0; i < row; ++i) {
        SCOPED_TRACE(shown[i]);
        // The same sum as for placing the rows, turned to window coordinates: row 2 is centred at
        // 300 - 260 + 80 = 120 and starts 18 higher, at 102.
        const float top = 300.0f - 260.0f + 40.0f * static_cast<float>(i) - 18.0f;
        EXPECT_GT(pixelsUnlike(*frame, Rect(20, top, 360, 36), kPanel), 150);
    }
}

TEST_F(UISystemTest, CanvasesAreFoundThroughTheirRegistryInDrawingOrder) {
    using List = std::vector<std::shared_ptr<Canvas>>;
    // Shared pointers compare by address, so the list must hold these very canvases.
    EXPECT_EQ(UISystem::canvases(), List{canvas});

    auto popupObject = GameObject::create("Popup");
    auto popup = popupObject->addComponent<Canvas>();
    EXPECT_EQ(UISystem::canvases(), (List{canvas, popup})) << "equal orders keep the scene's order";
    // Among equal sorting orders the place in the scene decides, so moving the object first must
    // move its canvas first.
    popupObject->transform().setAsFirstSibling();
    EXPECT_EQ(UISystem::canvases(), (List{popup, canvas}));
    // A higher order comes later in the list and outweighs the place in the scene, where the popup
    // is still first.
    popup->sortingOrder = 1;
    EXPECT_EQ(UISystem::canvases(), (List{canvas, popup})) << "the sorting order goes first";

    // Canvases inside another UI tree are drawn as part of it, not again on their own.
    makeRect("nested", *canvasObject, {}, {10, 10})->addComponent<Canvas>();
    // A plain object between the two canvases: the search for an outer canvas must not stop at the
    // direct parent.
    auto holder = GameObject::create("holder");
    holder->transform().setParent(&canvasObject->transform(), false);
    GameObject::create("below a plain object")->transform().setParent(&holder->transform(), false);
    holder->transform().getChild(0)->gameObject().addComponent<Canvas>();
    EXPECT_EQ(UISystem::canvases(), (List{canvas, popup}));

    popupObject->setActive(false);
    EXPECT_EQ(UISystem::canvases(), List{canvas}) << "deactivated";
    popupObject->setActive(true);
    popup->setEnabled(false);
    EXPECT_EQ(UISystem::canvases(), List{canvas}) << "disabled";
    popup->setEnabled(true);
    GameObject::destroy(popupObject);
    // The object is really gone only after the step, but the list must leave it out at once, so it
    // is not drawn in between.
    EXPECT_EQ(UISystem::canvases(), List{canvas}) << "destroyed, before the end of the frame";
    step();
    EXPECT_EQ(UISystem::canvases(), List{canvas});
}

TEST_F(UISystemTest, APointerEventLooksAtTheUiOnlyHoweverBigTheWorld) {
    // 2000 objects outside the UI: a walk over the scene would push the counter far beyond the
    // limit below.
    for (int i = 0; i < 1000; ++i) {
        auto unit = GameObject::create("unit");
        GameObject::create("shadow")->transform().setParent(&unit->transform(), false);
    }
    auto button = makeRect("button", *canvasObject, {0, 0}, {100, 40});
    button->addComponent<Image>();
    int clicks = 0;
    button->addComponent<Button>()->onClick.addListener([&] { ++clicks; });
    // Taken after the setup, so only the visits made by the click and the frame after it are
    // counted.
    const std::size_t before = UISystem::nodesVisited();
    press(screenOf({0, 0}));
    release(screenOf({0, 0}));
    step();
    // Press and release at the same point make one click, which shows that the few visits did
    // reach the button.
    EXPECT_EQ(clicks, 1);
    EXPECT_LT(UISystem::nodesVisited() - before, 20u) << "a few passes over the canvas and its button";
}

} // namespace
} // namespace engine
