// The monster card's description laid out and drawn again, as when its monster or the language
// changes, with the renderer's fonts at 24 px: under 2 ms a card in every language. The label
// alternates between two texts, so their rasters come from the cache and what is timed is the
// layout: measuring, ordering each line and finding fonts for its glyphs.

#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

#include "bench/BenchScene.h"
#include <benchmark/benchmark.h>

#include <array>

namespace {

// One benchmark case. Both texts have the same seven lines and differ in the coloured words and
// the last number, so switching between them changes the content but not the line count.
struct Card {
    const char* language;
    std::array<const char*, 2> texts;
};

// The position in this array is the benchmark's argument: 0 is English, 1 Arabic and 2 Thai.
// Adding a card also means raising the upper end of the DenseRange at the bottom, or the new card
// is never run.
const std::array<Card, 3> kCards{{
    {"en",
     {"Health: <color=#8AA452>Low</color>\nArmour: <color=#428D6B>Medium</color>\nMagic armour: "
      "<color=#8AA452>Low</color>\nDodge: <color=#8AA452>Low</color>\nSpeed: <color=#D44C52>Fast</color>\n"
      "Attack: <color=#8AA452>Weak</color>\nLife cost: 1",
      "Health: <color=#D44C52>High</color>\nArmour: <color=#D44C52>High</color>\nMagic armour: "
      "<color=#428D6B>Medium</color>\nDodge: <color=#8AA452>Low</color>\nSpeed: <color=#8AA452>Slow</color>\n"
      "Attack: <color=#D44C52>High</color>\nLife cost: 2"}},
    {"ar",
     {"الصحة: <color=#8AA452>منخفض</color>\nالدرع: <color=#428D6B>متوسط</color>\nالدرع السحري: "
      "<color=#8AA452>منخفض</color>\nالمراوغة: <color=#8AA452>منخفض</color>\nالسرعة: "
      "<color=#D44C52>سريع</color>\nالهجوم: <color=#8AA452>ضعيف</color>\nالحياة المفقودة: 1",
      "الصحة: <color=#D44C52>مرتفع</color>\nالدرع: <color=#D44C52>مرتفع</color>\nالدرع السحري: "
      "<color=#428D6B>متوسط</color>\nالمراوغة: <color=#8AA452>منخفض</color>\nالسرعة: "
      "<color=#8AA452>بطيء</color>\nالهجوم: <color=#D44C52>مرتفع</color>\nالحياة المفقودة: 2"}},
    {"th",
     {"พลังชีวิต: <color=#8AA452>ต่ำ</color>\nเกราะ: <color=#428D6B>กลาง</color>\nเกราะเวท: "
      "<color=#8AA452>ต่ำ</color>\nหลบหลีก: <color=#8AA452>ต่ำ</color>\nความเร็ว: <color=#D44C52>เร็ว</color>\n"
      "โจมตี: <color=#8AA452>อ่อน</color>\nหักชีวิต: 1",
      "พลังชีวิต: <color=#D44C52>สูง</color>\nเกราะ: <color=#D44C52>สูง</color>\nเกราะเวท: "
      "<color=#428D6B>กลาง</color>\nหลบหลีก: <color=#8AA452>ต่ำ</color>\nความเร็ว: <color=#8AA452>ช้า</color>\n"
      "โจมตี: <color=#D44C52>สูง</color>\nหักชีวิต: 2"}},
}};

void cardLayout(benchmark::State& state) {
    // The index is not bounds-checked here, so the registered range must stay within kCards.
    const Card& card = kCards[static_cast<std::size_t>(state.range(0))];
    const auto display = bench::openDisplay(state);
    // The renderer used below belongs to the display, so without one the function leaves before it
    // builds a scene or enters the timed loop.
    if (!display) {
        return;
    }
    engine::Time::reset();
    engine::Scene scene;
    auto canvasObject = engine::GameObject::create("Canvas");
    canvasObject->addComponent<engine::Canvas>();
    auto desc = engine::GameObject::create("Desc");
    desc->transform().setParent(&canvasObject->transform(), false);
    engine::requireRectTransform(*desc).setSizeDelta({460, 300});
    auto label = desc->addComponent<engine::Text>();
    label->fontSize = 24;
    engine::Renderer& renderer = display->renderer();
    std::size_t shown = 0;
    // The scene, canvas and label are built before the loop, so their set-up stays out of the
    // measured time. The body is what counts, including the clear.
    for (auto _ : state) {
        // The counter picks texts 0, 1, 0, 1 and so on, so the label's text differs from that of
        // the iteration before. With a single fixed text the loop would no longer show the cost of
        // a change.
        label->text = card.texts[shown++ % card.texts.size()];
        renderer.clear(engine::Color::white());
        engine::UISystem::draw(renderer);
    }
    state.SetLabel(card.language);
}

} // namespace

// DenseRange includes both ends, so 0 to 2 gives three runs, one for each card, and SetLabel puts
// the language beside each in the report.
BENCHMARK(cardLayout)->Name("BM_CardLayout")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
