/*
 * Fills the labels below a panel from the language table through LanguageText and checks which
 * ones change. The table entries are added before startGame, the labels are built under the panel,
 * and one step lets the component do its work. Labels start with a marker text and vertical
 * overflow, so an untouched one can be told from a filled one.
 */
#include "editor/LanguageText.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/game/GameFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace editor {
namespace {

class LanguageTextTest : public flow::GameFixture {
protected:
    std::shared_ptr<engine::Text> label(engine::GameObject& parent, const std::string& name,
                                        bool active = true) {
        auto object = engine::GameObject::create(name);
        object->transform().setParent(&parent.transform(), false);
        object->setActive(active);
        auto text = object->addComponent<engine::Text>();
        text->text = "template";
        text->verticalOverflow = engine::Text::VerticalWrapMode::Overflow;
        return text;
    }
};

TEST_F(LanguageTextTest, LabelsTakeThePrefixedKeyTruncatedAndMissingKeysKeepTheirText) {
    addLabel("mapAttr_goldLabel", "金币", "Gold");
    addLabel("mapAttr_okLabel", "确定", "OK");
    // This entry matches a label's name without the prefix; a lookup that ignored the prefix could
    // show this text instead.
    addLabel("goldLabel", "不带前缀", "Unprefixed");
    startGame();
    auto panel = engine::GameObject::create("panel");
    auto filler = panel->addComponent<LanguageText>();
    filler->prefix = "mapAttr_";
    auto inner = engine::GameObject::create("row");
    // The row puts goldLabel two levels below the panel, so a search of direct children alone
    // would miss it.
    inner->transform().setParent(&panel->transform(), false);
    const auto gold = label(*inner, "goldLabel");
    const auto hiddenOk = label(*panel, "okLabel", false);
    const auto missing = label(*panel, "lifeLabel");
    step();

    EXPECT_EQ(gold->text, "金币");
    EXPECT_EQ(gold->verticalOverflow, engine::Text::VerticalWrapMode::Truncate);
    EXPECT_EQ(hiddenOk->text, "确定") << "hidden labels are filled too";
    EXPECT_EQ(missing->text, "template");
    EXPECT_EQ(missing->verticalOverflow, engine::Text::VerticalWrapMode::Overflow);
}

} // namespace
} // namespace editor
