/*
 * Tests the waves panel of the map editor together with its group detail and monster picker, all
 * built in code over a small running store. The panel loads the map named by currentMapId when it
 * is shown, and for a map that has waves it edits the store's own records, so tests compare its
 * lists and texts with storedMap. Wave and group edits land at once, typed group values wait for
 * refreshFun, and a picked monster waits for the picker's okFun. For a map without waves, new ones
 * stay with the panel until its own okFun. Tests that replace records behind the panel must reshow
 * it, as restore does.
 */
#include "editor/WaveUI.h"

#include "editor/ChooseMonsterUI.h"
#include "editor/EditorTypes.h"
#include "editor/MonstersItem.h"
#include "editor/WaveItem.h"
#include "editor/WaveMonsterAttr.h"
#include "editor/WaveMonsterUI.h"
#include "editor/chooseMonsterItem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "flow/GameControl.h"
#include "library/screens/UIManager.h"
#include "tests/game/GameFixture.h"
#include "tests/library/WidgetScenes.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace editor {
namespace {

using ConfigProtobuf::MapData;
using ConfigProtobuf::WaveMonster;

// A step field put together in code: its text box and its three buttons.
struct Field {
    // The same controls are handed to the panel under test and kept here, so a test types and
    // presses on exactly what the panel reads.
    std::shared_ptr<WaveMonsterAttr> attr;
    std::shared_ptr<engine::InputField> input;
    std::shared_ptr<engine::Button> buttons[3];

    // Counts from 0, so 0, 1 and 2 are the controls assigned as add1Btn, add10Btn and add100Btn.
    void press(int button) const { buttons[button]->onClick.invoke(); }
    void type(const std::string& text) const { input->setText(text); }
    std::string text() const { return input->text(); }
};

// The defaults from x to interval equal those of a group the panel makes itself, so group(1001, 1)
// also describes a newly added one.
WaveMonster group(int monsterId, int num, int x = 0, int y = -1, int delay = 1, int interval = 30) {
    WaveMonster g;
    g.set_monsterid(monsterId);
    g.set_monsternum(num);
    g.set_x(x);
    g.set_y(y);
    g.set_delay(delay);
    g.set_interval(interval);
    return g;
}

// The waves panel over a small store: map 1 has no waves; map 2 has two entries and two waves
// (wave 0 of delay 5: ten of gold 5 and two of gold 20; wave 1 of delay 7: three of gold 10).
class WaveUITest : public flow::GameFixture {
public:
    // The first three are named after the gold they pay. The last two have elements 0 and 6, one
    // step outside the range 1 to 5 at either end.
    static constexpr int kGold5 = 1001, kGold20 = 1002, kGold10 = 1003, kNoElement = 1004, kBadElement = 1005;

    // Monster rows and waves must be in the config before startGame, which fills the store from
    // it. Only then can the waves be copied for restore, and the panel is built last because it
    // loads map 2 straight away.
    void SetUp() override {
        GameFixture::SetUp();
        for (const auto& [id, gold, element] :
             {std::tuple{kGold5, 5, 1}, std::tuple{kGold20, 20, 3}, std::tuple{kGold10, 10, 5},
              std::tuple{kNoElement, 1, 0}, std::tuple{kBadElement, 1, 6}}) {
            auto* row = configs.add_monsterconfigs();
            row->set_key(id);
            row->mutable_value()->set_id(id);
            row->mutable_value()->set_gold(gold);
            row->mutable_value()->set_wuxing(element);
            // Tying the health to the id gives each of these rows its own value, so the picker
            // test can tell which row is shown: 1003 has 1103.
            row->mutable_value()->set_hp(100 + id);
            row->mutable_value()->set_speed(1.5f);
        }
        MapData* two = mapValue(maps, 2);
        // Two roots give the map two entries, so a group's x may be 0 or 1.
        two->mutable_graph()->add_roots();
        two->mutable_graph()->add_roots();
        auto* wave0 = two->mutable_waves()->add_data();
        wave0->set_delay(5);
        *wave0->add_monsters() = group(kGold5, 10);
        *wave0->add_monsters() = group(kGold20, 2);
        auto* wave1 = two->mutable_waves()->add_data();
        wave1->set_delay(7);
        *wave1->add_monsters() = group(kGold10, 3, 1, -1, 60, 30);
        startGame();
        original = storedMap(2).waves();
        build();
    }

    // Map 2's waves as they were, shown afresh.
    void restore() {
        *storedMap(2).mutable_waves() = original;
        reshow();
    }

    // Gives a pointer into the collection, so edits through it change the map itself. An id
    // without an entry gives null.
    static MapData* mapValue(ConfigProtobuf::MapDatas& collection, int id) {
        for (auto& entry : *collection.mutable_data()) {
            if (entry.key() == id) {
                return entry.mutable_value();
            }
        }
        return nullptr;
    }
    // The store's map, as the battle would read it.
    MapData& storedMap(int id) {
        return *mapValue(
            std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name))->mapDatas,
            id);
    }

    std::shared_ptr<engine::GameObject> child(const std::string& name, engine::GameObject& parent) {
        return tests::rectUnder(name, parent, {}, {40, 20});
    }
    std::shared_ptr<engine::Button> button(const std::string& name, engine::GameObject& parent) {
        auto object = child(name, parent);
        object->addComponent<engine::Image>();
        return object->addComponent<engine::Button>();
    }
    std::shared_ptr<engine::Text> label(const std::string& name, engine::GameObject& parent) {
        return child(name, parent)->addComponent<engine::Text>();
    }
    // The input and the buttons are assigned before bindControls, which connects them.
    Field field(const std::string& name, engine::GameObject& parent) {
        Field f;
        auto object = child(name, parent);
        f.attr = object->addComponent<WaveMonsterAttr>();
        f.input = child("input", *object)->addComponent<engine::InputField>();
        f.attr->input = f.input;
        for (int i = 0; i < 3; ++i) {
            f.buttons[i] = button("add" + std::to_string(i), *object);
        }
        f.attr->add1Btn = f.buttons[0];
        f.attr->add10Btn = f.buttons[1];
        f.attr->add100Btn = f.buttons[2];
        f.attr->bindControls();
        return f;
    }
    template <class Cell>
    std::shared_ptr<library::UIList> list(engine::GameObject& parent) {
        auto made = tests::makeListView(parent, {}, {200, 300}, false).list;
        made->setCellSize({180, 40});
        made->itemTemplate = [] {
            auto cell = engine::GameObject::create("cell");
            engine::requireRectTransform(*cell);
            auto item = cell->addComponent<Cell>();
            // The row text is created only for cell types that have an indexText member, so one
            // helper serves the wave, group and monster lists.
            if constexpr (requires { item->indexText; }) {
                item->indexText =
                    tests::rectUnder("indexText", *cell, {}, {180, 40})->addComponent<engine::Text>();
            }
            return cell;
        };
        return made;
    }

    void build() {
        auto root = engine::GameObject::create("EditorCanvas");
        root->addComponent<engine::Canvas>();
        // The picker and the detail first, inactive, as the panel's template holds them.
        auto pickerObject = child("ChooseMonster", *root);
        // The object is switched off before the component goes on, so the picker starts closed and
        // the tests can see iconFun open it.
        pickerObject->setActive(false);
        picker = pickerObject->addComponent<ChooseMonsterUI>();
        picker->list = list<chooseMonsterItem>(*pickerObject);
        picker->okBtn = button("okBtn", *pickerObject);
        picker->nameText = label("nameText", *pickerObject);
        picker->hpText = label("hpText", *pickerObject);
        picker->speedText = label("speedText", *pickerObject);
        picker->goldText = label("goldText", *pickerObject);
        picker->wuxingIcon = child("wuxingIcon", *pickerObject)->addComponent<engine::Image>();
        // Empty sprites are enough here: the tests only ask whether the icon has a sprite, and a
        // null entry would look the same as no element.
        for (auto& sprite : picker->wuxing.sprites) {
            sprite = std::make_shared<engine::Sprite>(nullptr, engine::Rect(0, 0, 4, 4));
        }

        auto panelObject = child("Waves", *root);
        auto detailObject = child("WaveMonster", *panelObject);
        detail = detailObject->addComponent<WaveMonsterUI>();
        detail->chooseIconUI = picker;
        detail->iconBtn = button("iconBtn", *detailObject);
        detail->refreshBtn = button("refreshBtn", *detailObject);
        detail->icon = child("icon", *detailObject)->addComponent<engine::Image>();
        detail->nameText = label("nameText", *detailObject);
        detail->bossT = child("bossT", *detailObject)->addComponent<engine::Toggle>();
        num = field("numAttr", *detailObject);
        x = field("xAttr", *detailObject);
        y = field("yAttr", *detailObject);
        delay = field("delayAttr", *detailObject);
        interval = field("intervalAttr", *detailObject);
        detail->numAttr = num.attr;
        detail->xAttr = x.attr;
        detail->yAttr = y.attr;
        detail->delayAttr = delay.attr;
        detail->intervalAttr = interval.attr;

        panel = panelObject->addComponent<WaveUI>();
        panel->totalGoldText = label("totalGoldText", *panelObject);
        panel->waveList = list<WaveItem>(*panelObject);
        panel->monsterList = list<MonstersItem>(*panelObject);
        panel->waveMonsterUI = detail;
        waveDelay = field("delay", *panelObject);
        panel->delayAttr = waveDelay.attr;
        // The map id is asked for through a callback that reads currentMap at that moment.
        // Changing currentMap alone therefore does not reload the panel, and tests use that gap to
        // check which map it remembers.
        panel->currentMapId = [this] {
            return currentMap;
        };
        step();
    }

    // Hides and shows the panel, which loads the map open now.
    void reshow() {
        panel->gameObject().setActive(false);
        panel->gameObject().setActive(true);
        step();
    }
    // The id is set before the panel is shown again, because showing is what loads the map.
    void openMap(std::optional<int> id) {
        currentMap = id;
        reshow();
    }
    // The frame after the selection lets the group list and the detail catch up before a test
    // reads them.
    void selectWave(int index) {
        panel->waveList->setSelectIndex(index);
        step();
    }
    // Reads the waves the panel is working on, not the store. The result is empty when the panel
    // has none.
    std::vector<int> waveDelays() {
        std::vector<int> delays;
        if (const auto* field = panel->waves()) {
            for (const auto& wave : *field) {
                delays.push_back(wave.delay());
            }
        }
        return delays;
    }
    // Cells are found by the index they show, not by their place among the children. The fallback
    // text keeps a missing cell apart from a cell with empty text.
    std::string groupRowText(int index) {
        for (const auto& cell : panel->monsterList->gameObject().getComponentsInChildren<MonstersItem>()) {
            if (cell->index == index) {
                return cell->indexText->text;
            }
        }
        return "(no cell)";
    }

    ConfigProtobuf::Waves original;
    // The fixture starts with map 2 open, so tests that need another state call openMap first.
    std::optional<int> currentMap = 2;
    std::shared_ptr<WaveUI> panel;
    std::shared_ptr<WaveMonsterUI> detail;
    std::shared_ptr<ChooseMonsterUI> picker;
    Field num, x, y, delay, interval, waveDelay;
};

TEST_F(WaveUITest, MapWithoutWavesGetsTheNewWavesAtOkAndKeepsLaterEdits) {
    openMap(1);
    EXPECT_EQ(panel->waveList->getItemNum(), 0);
    EXPECT_FALSE(storedMap(1).has_waves());
    panel->waveAddFun();
    // Selecting a wave also selects its first group, which is why selectedGroup has a value
    // without a click in the group list.
    selectWave(0);
    ASSERT_EQ(panel->monsterList->getItemNum(), 1);
    const WaveMonster* made = panel->selectedGroup();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->SerializeAsString(), group(1001, 1, 0, -1, 1, 30).SerializeAsString());
    EXPECT_EQ(panel->selectedWave()->delay(), 1);
    EXPECT_FALSE(storedMap(1).has_waves()) << "the new waves belong to no map before OK";

    panel->okFun();
    ASSERT_EQ(storedMap(1).waves().data_size(), 1);
    // Edits after OK land in the map's own records.
    openMap(1);
    selectWave(0);
    num.type("4");
    detail->refreshFun();
    EXPECT_EQ(storedMap(1).waves().data(0).monsters(0).monsternum(), 4);
}

TEST_F(WaveUITest, WaveListEditsMoveTheMapsWavesAndKeepTheSelection) {
    struct Case {
        const char* name;
        std::function<void(WaveUITest&)> edit;
        std::vector<int> delays;
        int selected;
    };
    // In the first case the delays go from 5, 7 to 5, 7, 1, 1 after two adds; the fourth is set to
    // 9 to make it recognizable, and moving it up gives 5, 7, 9, 1 with the selection following to
    // index 2. Removing the selected wave leaves no selection, -1, so the last case selects again
    // before its second removal. That removal is refused because one wave must remain, and the
    // selection stays too.
    const Case cases[] = {
        {"add twice, select 3, up",
         [](WaveUITest& t) {
             t.panel->waveAddFun();
             t.panel->waveAddFun();
             t.storedMap(2).mutable_waves()->mutable_data(3)->set_delay(9);
             t.selectWave(3);
             t.panel->waveUpFun();
         },
         {5, 7, 9, 1},
         2},
        {"down from the top",
         [](WaveUITest& t) {
             t.selectWave(0);
             t.panel->waveDownFun();
         },
         {7, 5},
         1},
        {"up at the top does nothing",
         [](WaveUITest& t) {
             t.selectWave(0);
             t.panel->waveUpFun();
         },
         {5, 7},
         0},
        {"remove the selected",
         [](WaveUITest& t) {
             t.selectWave(0);
             t.panel->waveRemoveFun();
         },
         {7},
         -1},
        {"the last wave stays",
         [](WaveUITest& t) {
             t.selectWave(0);
             t.panel->waveRemoveFun();
             t.selectWave(0);
             t.panel->waveRemoveFun();
         },
         {7},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restore();
        c.edit(*this);
        // The delays are read from the store and not from the panel, which shows that these edits
        // need no OK.
        std::vector<int> stored;
        for (const auto& wave : storedMap(2).waves().data()) {
            stored.push_back(wave.delay());
        }
        EXPECT_EQ(stored, c.delays);
        EXPECT_EQ(panel->waveList->getSelectIndex(), c.selected);
    }
}

TEST_F(WaveUITest, TotalGoldCountsEveryGroupAndFollowsRemoval) {
    // Ten at 5, two at 20 and three at 10 make 50 + 40 + 30 = 120. Removing wave 1 takes away its
    // 30.
    EXPECT_EQ(panel->totalGoldText->text, "total gold:120");
    selectWave(1);
    panel->waveRemoveFun();
    EXPECT_EQ(panel->totalGoldText->text, "total gold:90");
}

TEST_F(WaveUITest, GroupRowShowsItsNumbersAndTheGroupsGold) {
    selectWave(1);
    step();
    // The gold is that of the whole group, three monsters at 10 each, not of a single one.
    EXPECT_EQ(groupRowText(0), "x:1,y:-1,num:3,\nd:60,interval:30,gold:30");
}

TEST_F(WaveUITest, StepButtonsStopAtTheMapsEntries) {
    selectWave(0);
    // Three presses are more than the two entries allow, so the bound decides where x stops. The
    // last button goes the other way and stops at 0.
    x.press(1);
    x.press(1);
    x.press(1);
    EXPECT_EQ(x.text(), "1") << "two entries";
    x.press(2);
    x.press(2);
    x.press(2);
    EXPECT_EQ(x.text(), "0");
}

TEST_F(WaveUITest, RefreshClampsEveryValueBeforeItReachesTheGroup) {
    struct Case {
        const char* name;
        // Pointers to members let the table name a field of the fixture, and the lambdas without
        // captures convert to the plain function pointer in read.
        Field WaveUITest::*field;
        const char* typed;
        int (*read)(const WaveMonster&);
        int stored;
    };
    const auto lane = [](const WaveMonster& g) {
        return g.y();
    };
    const auto entry = [](const WaveMonster& g) {
        return g.x();
    };
    // Typed text is not clamped by the field itself, so refreshFun has to do it. Lanes run from -1
    // to 2, entries from 0 to the last root, and the count and the interval stop at 9999. The last
    // case uses 45, which differs from the default 30, to show that a good value is really
    // written.
    const Case cases[] = {
        {"lane above 2", &WaveUITest::y, "5", lane, 2},
        {"lane below -1", &WaveUITest::y, "-4", lane, -1},
        {"entry past the last", &WaveUITest::x, "7", entry, 1},
        {"negative entry", &WaveUITest::x, "-1", entry, 0},
        {"count", &WaveUITest::num, "12000", [](const WaveMonster& g) { return g.monsternum(); }, 9999},
        {"delay", &WaveUITest::delay, "-3", [](const WaveMonster& g) { return g.delay(); }, 0},
        {"interval", &WaveUITest::interval, "2147483647", [](const WaveMonster& g) { return g.interval(); },
         9999},
        {"in bounds", &WaveUITest::interval, "45", [](const WaveMonster& g) { return g.interval(); }, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restore();
        // This also selects group 0 of wave 0, the record read back below.
        selectWave(0);
        (this->*c.field).type(c.typed);
        detail->refreshFun();
        EXPECT_EQ(c.read(storedMap(2).waves().data(0).monsters(0)), c.stored);
    }
}

TEST_F(WaveUITest, RefreshWithATextThatIsNoNumberChangesNothing) {
    selectWave(0);
    const std::string before = storedMap(2).SerializeAsString();
    tests::LogCapture log;
    for (const char* text : {"", "-", "12a"}) {
        SCOPED_TRACE(text);
        // A valid lane is typed next to the bad count. The group still holds lane -1, so a refresh
        // that wrote its fields one by one would change the bytes even though the count was
        // refused.
        y.type("2");
        num.type(text);
        detail->refreshFun();
        EXPECT_EQ(storedMap(2).SerializeAsString(), before);
    }
    EXPECT_TRUE(log.contains("not a whole number"));
}

TEST_F(WaveUITest, WaveDelayFollowsEveryKeystrokeOfTheSelectedWave) {
    // With no wave selected the typed delay has no record to go to. Selecting wave 1 then replaces
    // the text with that wave's 7.
    waveDelay.type("33");
    EXPECT_EQ(waveDelays(), (std::vector<int>{5, 7})) << "no wave selected";
    selectWave(1);
    EXPECT_EQ(waveDelay.text(), "7");
    // No refreshFun is needed here: the wave's delay is written on each change of the text, so
    // typing 42 passes through 4.
    waveDelay.type("4");
    EXPECT_EQ(storedMap(2).waves().data(1).delay(), 4);
    waveDelay.type("42");
    EXPECT_EQ(storedMap(2).waves().data(1).delay(), 42);
    // Emptying the box is not a number, so the wave keeps 42 instead of falling to 0.
    waveDelay.type("");
    EXPECT_EQ(storedMap(2).waves().data(1).delay(), 42);
}

// Run under the sanitizer build too: nothing may touch a removed record.
TEST_F(WaveUITest, RemovingTheSelectedWaveOrGroupClearsWhatShowedIt) {
    struct Case {
        const char* name;
        std::function<void(WaveUITest&)> remove;
        int groupsShown;
    };
    // Wave 0 has two groups. Removing the wave leaves the group list empty, while removing the
    // selected group leaves one row, yet nothing is selected in its place.
    const Case cases[] = {
        {"wave", [](WaveUITest& t) { t.panel->waveRemoveFun(); }, 0},
        {"group", [](WaveUITest& t) { t.panel->monsterRemoveFun(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restore();
        selectWave(0);
        const std::string before = storedMap(2).SerializeAsString();
        c.remove(*this);
        step();
        EXPECT_EQ(panel->monsterList->getItemNum(), c.groupsShown);
        EXPECT_EQ(detail->group(), nullptr);
        EXPECT_EQ(detail->nameText->text, "");
        const std::string removed = storedMap(2).SerializeAsString();
        EXPECT_NE(removed, before);
        // Each of these calls would write to the group or open the picker for it. With no group
        // left they must all do nothing, which the comparison with the state just after the
        // removal confirms.
        num.type("77");
        detail->refreshFun();
        detail->chooseIcon(kGold20);
        detail->iconFun();
        EXPECT_FALSE(picker->gameObject().activeSelf());
        EXPECT_EQ(storedMap(2).SerializeAsString(), removed) << "nothing written after the removal";
    }
}

TEST_F(WaveUITest, GroupButtonsWaitForASelectedWave) {
    const std::string before = storedMap(2).SerializeAsString();
    // Without a selected wave there is no group list to change, so the four buttons must neither
    // fail nor touch the map.
    panel->monsterAddFun();
    panel->monsterRemoveFun();
    panel->monsterUpFun();
    panel->monsterDownFun();
    step();
    EXPECT_EQ(panel->monsterList->getItemNum(), 0);
    EXPECT_EQ(storedMap(2).SerializeAsString(), before);
    selectWave(0);
    panel->monsterAddFun();
    // The two groups of wave 0 plus the added one.
    EXPECT_EQ(storedMap(2).waves().data(0).monsters_size(), 3);
}

TEST_F(WaveUITest, UnknownMonsterShowsAQuestionMarkAndPaysNothing) {
    // The id is planted in the store after loading, so the panel has to be shown again before its
    // total can change.
    storedMap(2).mutable_waves()->mutable_data(1)->mutable_monsters(0)->set_monsterid(4242);
    tests::LogCapture log;
    reshow();
    // The three monsters of wave 1 now pay nothing, which takes 30 from the 120.
    EXPECT_EQ(panel->totalGoldText->text, "total gold:90");
    selectWave(1);
    step();
    EXPECT_EQ(groupRowText(0), "x:1,y:-1,num:3,\nd:60,interval:30,gold:0");
    EXPECT_EQ(detail->nameText->text, "?");
    EXPECT_TRUE(log.contains("no monster row for id 4242"));
}

TEST_F(WaveUITest, PickerGivesItsPickToTheGroupOnOkOnly) {
    selectWave(0);
    detail->iconFun();
    step();
    ASSERT_TRUE(picker->gameObject().activeSelf());
    // The list follows the order of the monster config: the base fixture's monster first, then the
    // five rows added in SetUp. The row numbers used with the picker depend on this order.
    EXPECT_EQ(*picker->ids, (std::vector<int>{kMonster, kGold5, kGold20, kGold10, kNoElement, kBadElement}));
    // OK without a selected row keeps the picker open.
    picker->okFun();
    EXPECT_TRUE(picker->gameObject().activeSelf()) << "OK without a pick";
    // Row 3 is the monster that pays 10. It fills the picker's texts at once, but the group keeps
    // its old monster until OK.
    picker->list->setSelectIndex(3);
    EXPECT_EQ(picker->hpText->text, std::to_string(100 + kGold10));
    EXPECT_EQ(picker->speedText->text, "1.5");
    EXPECT_EQ(storedMap(2).waves().data(0).monsters(0).monsterid(), kGold5) << "a pick alone changes nothing";
    picker->okFun();
    EXPECT_FALSE(picker->gameObject().activeSelf());
    EXPECT_EQ(storedMap(2).waves().data(0).monsters(0).monsterid(), kGold10);
    // The total follows at the next refresh.
    EXPECT_EQ(panel->totalGoldText->text, "total gold:120");
    detail->refreshFun();
    // The ten monsters of the first group now pay 10 instead of 5: 100 + 40 + 30 = 170.
    EXPECT_EQ(panel->totalGoldText->text, "total gold:170");
}

TEST_F(WaveUITest, ElementOutsideOneToFiveShowsNoElementPicture) {
    selectWave(0);
    detail->iconFun();
    step();
    struct Case {
        int row;
        bool shown;
    };
    // The rows have elements 1, 0, 5 and 6 in this order. Shown and hidden alternate, so the icon
    // must come back after it was hidden and must not keep the sprite of the row before.
    for (const Case c : {Case{1, true}, Case{4, false}, Case{3, true}, Case{5, false}}) {
        SCOPED_TRACE(c.row);
        picker->list->setSelectIndex(c.row);
        EXPECT_EQ(picker->wuxingIcon->gameObject().activeSelf(), c.shown);
        EXPECT_EQ(picker->wuxingIcon->sprite != nullptr, c.shown);
    }
}

TEST_F(WaveUITest, OkStoresIntoTheMapItWasLoadedFrom) {
    openMap(1);
    panel->waveAddFun();
    // Only the answer of the callback changes; the panel is not shown again and still holds the
    // waves of map 1.
    currentMap = 3;
    panel->okFun();
    EXPECT_EQ(storedMap(1).waves().data_size(), 1);
    EXPECT_FALSE(storedMap(3).has_waves());
}

TEST_F(WaveUITest, OkWithoutALoadedMapStoresNothing) {
    // A fresh panel before any map was open.
    currentMap.reset();
    panel->gameObject().setActive(false);
    // None of the new panel's lists, texts or fields are set, so adding a wave and pressing OK
    // must also work without controls.
    auto fresh = engine::GameObject::create("Waves2")->addComponent<WaveUI>();
    fresh->currentMapId = [] {
        return std::optional<int>();
    };
    step();
    fresh->waveAddFun();
    tests::LogCapture log;
    // The whole map collection is compared, since a wave stored under a wrong id would not show in
    // a single map.
    const std::string before =
        std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name))
            ->mapDatas.SerializeAsString();
    fresh->okFun();
    EXPECT_TRUE(log.contains("map editor: no map loaded; nothing stored"));
    EXPECT_EQ(std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name))
                  ->mapDatas.SerializeAsString(),
              before);
}

TEST_F(WaveUITest, PrintWritesSourceThatRebuildsTheWaves) {
    const std::string text = WaveUI::printText(storedMap(2).waves());
    // Searching backwards from position 0 can only match at the very start, so this checks that
    // the text begins with the declaration.
    EXPECT_EQ(text.rfind("Waves w = new Waves();\n", 0), 0u);
    EXPECT_NE(
        text.find(
            "X = 1, Y = -1, MonsterId = 1003, MonsterNum = 3, Interval = 30, Delay = 60, IsBoss = false"),
        std::string::npos);
    // The wave's own delay closes its block, apart from the delay of 60 inside the group.
    EXPECT_NE(text.find("    Delay = 7\n});"), std::string::npos);
    std::size_t blocks = 0;
    // Counts the wave blocks by searching on from one character after the last hit; the two waves
    // of map 2 must give two.
    for (std::size_t at = text.find("w.Data.Add(new WaveConfig"); at != std::string::npos;
         at = text.find("w.Data.Add(new WaveConfig", at + 1)) {
        ++blocks;
    }
    EXPECT_EQ(blocks, 2u);
}

TEST_F(WaveUITest, TheScreenTemplatesPanelIsWiredToTheOpenMap) {
    // The component types and the template bundle must be in place before openUI builds the screen
    // from them. The log capture also starts before that, so it sees the messages written while
    // the template is wired.
    EditorTypes::registerAll();
    bundles.add("editor", tests::screenTemplates({"mapeditorui"}));
    bundles.install();
    tests::LogCapture log;
    library::UIManager::openUI("mapeditorui");
    step();
    const auto screen = library::UIManager::getUI("mapeditorui");
    ASSERT_TRUE(screen);
    const auto wavesObject = screen->transform().find("Waves");
    ASSERT_TRUE(wavesObject);
    const auto shown = wavesObject->gameObject().getComponent<WaveUI>();
    ASSERT_TRUE(shown);
    // The callback is replaced after the screen has opened, so the panel is hidden and shown to
    // load map 2 through it.
    shown->currentMapId = [] {
        return std::optional<int>(2);
    };
    wavesObject->gameObject().setActive(false);
    wavesObject->gameObject().setActive(true);
    step();
    EXPECT_EQ(shown->totalGoldText->text, "total gold:120");
    EXPECT_EQ(shown->waveList->getItemNum(), 2);
    shown->waveList->setSelectIndex(1);
    step();
    ASSERT_TRUE(shown->waveMonsterUI);
    // The detail must point at the very record the panel has selected, not at an equal copy. That
    // group enters at 1, which the x field then shows.
    EXPECT_EQ(shown->waveMonsterUI->group(), shown->selectedGroup());
    EXPECT_EQ(shown->waveMonsterUI->xAttr->tryNum(), 1);
    shown->waveMonsterUI->iconFun();
    step();
    const auto chooser = shown->waveMonsterUI->chooseIconUI;
    ASSERT_TRUE(chooser);
    // Checks the parents as well: a picker that is switched on under a hidden object would still
    // not be seen.
    EXPECT_TRUE(chooser->gameObject().activeInHierarchy());
    EXPECT_EQ(chooser->list->getItemNum(), 6);
    EXPECT_FALSE(log.contains("the template gives no"));
}

} // namespace
} // namespace editor
