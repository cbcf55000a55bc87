/*
 * Parses JSON object templates, builds object trees from them and checks the components, their
 * properties and the messages for bad input. The fixture registers a Marker component whose loader
 * copies properties into plain fields, and a fake resolver stands in for asset loading. Text goes
 * through parse, which yields nothing for a malformed template, and then through instantiate,
 * which creates the tree, fills the properties and wakes the components. Problems with a single
 * property do not stop the build; they are logged and the default is kept.
 */
#include "engine/assets/ObjectTemplate.h"

#include "engine/assets/AssetResolver.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Test component with one field for each kind of property the loader reads, plus a record of when
// and how often it was woken.
struct Marker : Component {
    int hp = 0;
    Color tint = Color::white();
    Vector2 offset;
    std::string label;
    std::shared_ptr<Sprite> icon;
    bool sawChildInAwake = false;
    int awakes = 0;

protected:
    void awake() override {
        ++awakes;
        // Creation hooks run once the whole tree exists.
        sawChildInAwake =
            transform().childCount() > 0 && transform().getChild(0)->gameObject().getComponent<Marker>();
    }
};

// Needs no files: it notes each sprite path it is asked for and answers with a fresh 4 x 4 sprite,
// so a test can check both the request and that the result arrived.
class FakeResolver final : public AssetResolver {
public:
    std::vector<std::string> asked;
    std::shared_ptr<Sprite> loadSprite(std::string_view path) override {
        asked.emplace_back(path);
        return std::make_shared<Sprite>(std::make_shared<Texture2D>(4, 4), Rect{0, 0, 4, 4});
    }
    std::shared_ptr<Texture2D> loadTexture(std::string_view) override { return nullptr; }
    std::shared_ptr<AudioClip> loadAudioClip(std::string_view) override { return nullptr; }
};

class ObjectTemplateTest : public tests::EngineFixture {
protected:
    ObjectTemplateTest() {
        // Each read passes the field's current value as the fallback, so a key absent from the
        // JSON leaves the default from the Marker declaration in place.
        ComponentRegistry::add<Marker>("Marker", [](Marker& m, const PropertyReader& p) {
            m.hp = p.integer("hp", m.hp);
            m.tint = p.color("tint", m.tint);
            m.offset = p.vector2("offset", m.offset);
            m.label = p.text("label", m.label);
            m.icon = p.sprite("icon");
        });
    }
    // The registry is reached through static calls and outlives the fixture, so the type is taken
    // out again; otherwise the entry would carry over into later tests.
    ~ObjectTemplateTest() override { ComponentRegistry::remove("Marker"); }
    FakeResolver resolver;
};

// Three levels deep: the root sets most properties, "bottom" only a label, and "skill" is inactive
// and gives nothing but its component type.
constexpr const char* kTower = R"({
  "name": "tower_1", "tag": "Tower", "position": [1, 0, 2], "rotation": [0, 90, 0],
  "components": [{"type": "Marker", "hp": 30, "tint": "#FF0000", "offset": [1, -1], "icon": "images/towers#t1"}],
  "children": [
    {"name": "bottom", "position": [0, 0, 1], "components": [{"type": "Marker", "label": "base"}],
     "children": [{"name": "skill", "active": false, "components": [{"type": "Marker"}]}]}
  ]
})";

TEST_F(ObjectTemplateTest, InstantiatesNestedChildrenWithProperties) {
    const auto parsed = ObjectTemplate::parse(kTower, "tower_1");
    ASSERT_TRUE(parsed.has_value());
    auto tower = parsed->instantiate(&resolver);
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->tag(), "Tower");
    auto marker = tower->getComponent<Marker>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->hp, 30);
    EXPECT_EQ(marker->tint, Color::red());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(marker->offset, (Vector2{1, -1}));
    EXPECT_NE(marker->icon, nullptr);
    // Three markers are built but only the root names an icon, so exactly one path may be
    // requested.
    EXPECT_EQ(resolver.asked, (std::vector<std::string>{"images/towers#t1"}));
    EXPECT_TRUE(marker->sawChildInAwake);
    EXPECT_EQ(marker->awakes, 1);

    // The root stands at (1, 0, 2) and the child one unit along its local z, which the quarter
    // turn makes (1, 0, 0), hence the world position (2, 0, 2).
    Transform* bottom = tower->transform().find("bottom");
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->gameObject().getComponent<Marker>()->label, "base");
    // Rotated 90 degrees about y: the child's local +z lands on world +x.
    EXPECT_TRUE(tests::VectorNear(bottom->position(), {2, 0, 2}, 1e-4f));

    // A slash steps down one level, and the lookup finds inactive objects as well.
    Transform* skill = tower->transform().find("bottom/skill");
    ASSERT_NE(skill, nullptr);
    EXPECT_FALSE(skill->gameObject().activeSelf());
    auto hidden = skill->gameObject().getComponents<Marker>();
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(hidden[0]->awakes, 0); // wakes on its first activation
    // Waking happens inside this call; no frame is stepped before the count is read.
    skill->gameObject().setActive(true);
    EXPECT_EQ(hidden[0]->awakes, 1);
}

TEST_F(ObjectTemplateTest, RefusesBadTemplatesWithAClearLine) {
    struct Case {
        const char* name;
        const char* json;
        const char* logged;
    };
    // Each entry pairs a template with a piece of the expected message. The last one expects
    // "a/b", the path of names down to the faulty object, so that an error deep in a tree can be
    // located.
    const Case cases[] = {
        {"not json", "{", "not valid JSON"},
        {"unknown type", R"({"name": "a", "components": [{"type": "Rocket"}]})",
         "unknown component type 'Rocket'"},
        {"no type", R"({"name": "a", "components": [{"hp": 1}]})", "needs a \"type\""},
        {"bad vector", R"({"name": "a", "position": [1, 2]})", "'position' must be [x, y, z]"},
        {"bad children", R"({"name": "a", "children": {}})", "'children' must be a list"},
        {"deep problem", R"({"name": "a", "children": [{"name": "b", "active": "yes"}]})", "a/b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so a message from an earlier one cannot satisfy the check.
        tests::LogCapture log;
        EXPECT_FALSE(ObjectTemplate::parse(c.json, "broken").has_value());
        // On failure the first logged line is shown; the guard avoids calling front() on an empty
        // list.
        EXPECT_TRUE(log.contains(c.logged)) << (log.lines().empty() ? "" : log.lines().front());
    }
}

TEST_F(ObjectTemplateTest, WrongPropertyTypeFallsBackAndNamesTheKey) {
    tests::LogCapture log;
    const auto parsed =
        ObjectTemplate::parse(R"({"name": "m", "components": [{"type": "Marker", "hp": "many"}]})", "m");
    // A wrong type inside a component does not refuse the template, unlike a wrong "active" or
    // "position" on the object itself.
    ASSERT_TRUE(parsed.has_value());
    auto object = parsed->instantiate(&resolver);
    EXPECT_EQ(object->getComponent<Marker>()->hp, 0);
    // The message leads from the template to the object, the component and the key.
    EXPECT_TRUE(log.contains("template 'm': m: Marker: property 'hp' should be a whole number"));
}

} // namespace
} // namespace engine
