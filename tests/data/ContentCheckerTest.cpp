/*
 * Runs ContentChecker over the real content files, first as they are and then with one deliberate
 * mistake per case. The two binary files are parsed once for the suite and kept in static
 * pointers; a case copies both messages, damages the copies and passes them to check(), which
 * joins the configuration problems and the map problems into one list. The list is compared as
 * text, so the wording, the place and the field named in a message are part of what is tested.
 * Since the untouched content must give no problem at all, whatever a case reports comes from its
 * own damage.
 */
#include "data/ContentChecker.h"

#include "data/OrderedMap.h"
#include "data/ProtoCodec.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace data {
namespace {

using ConfigProtobuf::Configs;
using ConfigProtobuf::MapData;
using ConfigProtobuf::MapDatas;

// Parses one content file into the message type M. The function returns a value, so it cannot use
// ASSERT, which needs a void function: a parse failure is recorded with EXPECT and an empty
// message is handed back so that the caller can go on.
template <class M>
M loadShipped(const std::string& name) {
    // Binary mode matters where the platform translates line ends: a changed byte would corrupt
    // the encoded message.
    std::ifstream in(std::string(TALLOWFEN_CONTENT_BINARY_DIR) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    auto message = ProtoCodec::parse<M>(bytes.str());
    EXPECT_TRUE(message) << name << " does not parse";
    return message ? *message : M{};
}

// Turns the problems into their printed form, so that a failed comparison shows readable text.
std::vector<std::string> lines(const std::vector<ContentProblem>& problems) {
    std::vector<std::string> out;
    for (const auto& p : problems) {
        out.push_back(p.line());
    }
    return out;
}

// Finds a row by a linear scan over the key and value entries and returns it by reference, so that
// a case edits the message in place. The key type is a template parameter because some tables use
// numbers and others text. A missing key throws instead of adding a row: a case that relies on a
// row the content no longer has stops with an error and does not test something else unnoticed.
template <class Field, class Key>
auto& row(Field& field, const Key& key) {
    for (auto& entry : field) {
        if (entry.key() == key) {
            return *entry.mutable_value();
        }
    }
    throw KeyNotFoundError("no row in the shipped content");
}

MapData& map(MapDatas& maps, int id) {
    return row(*maps.mutable_data(), id);
}

// The shipped content is the sound base: every case breaks one thing in a copy of it.
class ContentCheckerTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the files are read and parsed a single
    // time. Tests must treat the two messages as read-only and change copies, or the damage would
    // carry over into the next test.
    static void SetUpTestSuite() {
        shippedConfigs = new Configs(loadShipped<Configs>("pb.bytes"));
        shippedMaps = new MapDatas(loadShipped<MapDatas>("mapdatas.bytes"));
    }
    static void TearDownTestSuite() {
        delete shippedConfigs;
        delete shippedMaps;
    }

    // One checker serves both passes because map rows point into the configuration, for example
    // monsterId into MonsterConfigs. Configuration problems come first in the joined list, map
    // problems after them.
    static std::vector<ContentProblem> check(const Configs& configs, const MapDatas& maps) {
        const ContentChecker checker(configs);
        auto problems = checker.checkConfigs();
        const auto mapProblems = checker.checkMaps(maps);
        problems.insert(problems.end(), mapProblems.begin(), mapProblems.end());
        return problems;
    }

    // Static, because GoogleTest builds a new fixture object for each test while the parsed
    // content has to outlast them. The suite owns both messages and deletes them at its end.
    static Configs* shippedConfigs;
    static MapDatas* shippedMaps;
};

Configs* ContentCheckerTest::shippedConfigs = nullptr;
MapDatas* ContentCheckerTest::shippedMaps = nullptr;

TEST_F(ContentCheckerTest, PassesTheShippedContent) {
    // Comparing with an empty list, not asking for its size, makes a failure print the offending
    // lines.
    EXPECT_EQ(lines(check(*shippedConfigs, *shippedMaps)), std::vector<std::string>{});
    // Guards the check above: an empty map collection would have no map to complain about and
    // could pass for sound content.
    EXPECT_EQ(shippedMaps->data_size(), 3);
}

TEST_F(ContentCheckerTest, ReportsEachKindOfBrokenContentOnceByPlaceAndField) {
    struct Case {
        const char* name;
        // Receives both messages, though most cases leave one of them alone, so that a single
        // table can cover configuration and map mistakes.
        std::function<void(Configs&, MapDatas&)> breakIt;
        const char* expected;
    };
    // Several values sit right on a limit. AttackFrame 30 equals AttackInterval 30 and is the
    // first frame refused, gold 69 is one below the least 70, and entry 2 is the first past a
    // graph with entries 0 to 1, where -1 would still be accepted. The expected text of the cycle
    // case leaves out the place, so that test does not fix which node is named.
    const std::vector<Case> cases = {
        {"tower names an unknown skill",
         [](Configs& c, MapDatas&) { row(*c.mutable_towerconfigs(), 10013).set_skills(0, 9999); },
         "TowerConfigs 10013: Skills[0]: 9999 is not in SkillConfigs"},
        {"tower element out of range",
         [](Configs& c, MapDatas&) { row(*c.mutable_towerconfigs(), 10011).set_wuxing(6); },
         "TowerConfigs 10011: WuXing: 6 is not an element"},
        {"row id differs from its key",
         [](Configs& c, MapDatas&) { row(*c.mutable_towerconfigs(), 10011).set_id(10099); },
         "TowerConfigs 10011: Id: \"10099\" differs from the table key"},
        {"skill the code asks for is missing",
         [](Configs& c, MapDatas&) { OrderedMap(*c.mutable_skillconfigs()).remove(1030); },
         "SkillConfigs: has no row 1030"},
        {"summoned monster is missing",
         [](Configs& c, MapDatas&) { OrderedMap(*c.mutable_monsterconfigs()).remove(1022); },
         "MonsterConfigs: has no row 1022"},
        {"sound key is missing",
         [](Configs& c, MapDatas&) { OrderedMap(*c.mutable_audioclipconfigs()).remove("huo"); },
         "AudioClipConfigs: has no row \"huo\""},
        {"screen key is missing",
         [](Configs& c, MapDatas&) { OrderedMap(*c.mutable_uipathconfigs()).remove("tipui"); },
         "UIPathConfigs: has no row \"tipui\""},
        {"row label is missing",
         [](Configs& c, MapDatas&) { OrderedMap(*c.mutable_languageconfigs()).remove("towerName_10011"); },
         "TowerConfigs 10011: label \"towerName_10011\" is not in LanguageConfigs"},
        {"screen label is missing",
         [](Configs& c, MapDatas&) { OrderedMap(*c.mutable_languageconfigs()).remove("map_lable1"); },
         "LanguageConfigs: label \"map_lable1\" is not in LanguageConfigs"},
        {"label lacks one language",
         [](Configs& c, MapDatas&) { row(*c.mutable_languageconfigs(), "yin").clear_fr(); },
         "LanguageConfigs yin: FR: has no text"},
        {"pay row names an unknown label",
         [](Configs& c, MapDatas&) { row(*c.mutable_payinfoconfigs(), 2).set_namekey("nope"); },
         "PayInfoConfigs 2: NameKey: label \"nope\" is not in LanguageConfigs"},
        {"monster blow lands after its cycle",
         [](Configs& c, MapDatas&) { row(*c.mutable_monsterconfigs(), 1001).set_attackframe(30); },
         "MonsterConfigs 1001: AttackFrame: 30 is not from 1 to below AttackInterval 30"},
        {"hero lacks a star price",
         [](Configs& c, MapDatas&) {
             // MaxStar stays at 5 while the list shrinks to 4 prices, so the mismatch comes from
             // the list alone.
             row(*c.mutable_heroconfigs(), 3).mutable_upgradestarneednum()->RemoveLast();
         },
         "HeroConfigs 3: UpgradeStarNeedNum: holds 4 prices for MaxStar 5"},
        {"technology needs an unknown one",
         [](Configs& c, MapDatas&) { row(*c.mutable_technologyconfigs(), 1004).set_preneedid(4242); },
         "TechnologyConfigs 1004: preNeedId: 4242 is not in TechnologyConfigs"},
        {"technology lacks prices",
         [](Configs& c, MapDatas&) {
             // The same mismatch for a technology: maxLv still says 5 but one price is gone.
             row(*c.mutable_technologyconfigs(), 1006).mutable_upgradecoststar()->RemoveLast();
         },
         "TechnologyConfigs 1006: upgradeCostStar: holds 4 prices for maxLv 5"},
        {"wave names an unknown monster",
         [](Configs&, MapDatas& m) {
             // Wave 0 and monster 0 reappear as indexes in the expected path, which counts from
             // zero like the message itself.
             map(m, 1).mutable_waves()->mutable_data(0)->mutable_monsters(0)->set_monsterid(999);
         },
         "map 1: waves.data[0].monsters[0].monsterId: 999 is not in MonsterConfigs"},
        {"wave entry past the roots",
         [](Configs&, MapDatas& m) {
             map(m, 2).mutable_waves()->mutable_data(1)->mutable_monsters(1)->set_x(2);
         },
         "map 2: waves.data[1].monsters[1].x: 2 is not -1 or an entry of the graph (0 to 1)"},
        {"wave lane out of range",
         [](Configs&, MapDatas& m) {
             map(m, 1).mutable_waves()->mutable_data(2)->mutable_monsters(0)->set_y(3);
         },
         "map 1: waves.data[2].monsters[0].y: 3 is not a lane"},
        {"no tower site", [](Configs&, MapDatas& m) { map(m, 3).clear_towerpos(); },
         "map 3: towerPos: has no tower site"},
        {"too little gold", [](Configs&, MapDatas& m) { map(m, 1).set_gold(69); },
         "map 1: gold: 69 is below the least 70"},
        {"no life", [](Configs&, MapDatas& m) { map(m, 1).set_life(0); },
         "map 1: life: 0 leaves the castle no life"},
        {"no road for the hero", [](Configs&, MapDatas& m) { map(m, 2).clear_road(); },
         "map 2: road[0].waypoints[0]: needs three points"},
        {"graph link out of range",
         [](Configs&, MapDatas& m) { map(m, 1).mutable_graph()->mutable_nodes(3)->add_childnodes(99); },
         "map 1: graph.nodes[3].childNodes[1]: 99 is not a node index (0 to 6)"},
        {"graph cycle",
         [](Configs&, MapDatas& m) { map(m, 1).mutable_graph()->mutable_nodes(5)->add_childnodes(2); },
         "lies on a cycle of childNodes"},
        {"root copies no node",
         [](Configs&, MapDatas& m) {
             // Only the root's own copy of the point moves. The nodes keep their places, so the
             // links between them stay sound and the root is the one thing to report.
             map(m, 3).mutable_graph()->mutable_roots(0)->mutable_point()->set_x(7);
         },
         "map 3: graph.roots[0]: is not a copy of any node"},
        {"root without a first step",
         [](Configs&, MapDatas& m) {
             // Node 0 and root 0 lose their links together, so the two still agree with each other
             // and what remains to report is the empty link list.
             auto& graph = *map(m, 1).mutable_graph();
             graph.mutable_nodes(0)->clear_childnodes();
             graph.mutable_roots(0)->clear_childnodes();
         },
         "map 1: graph.roots[0].childNodes: is empty"},
        {"graph not set", [](Configs&, MapDatas& m) { map(m, 2).clear_graph(); }, "map 2: graph: is not set"},
        {"waves not set", [](Configs&, MapDatas& m) { map(m, 2).clear_waves(); }, "map 2: waves: is not set"},
        {"locked tower unknown", [](Configs&, MapDatas& m) { map(m, 1).add_limittowerids(10066); },
         "map 1: limitTowerIDs[0]: 10066 is not in TowerConfigs"},
        {"hidden skill is not active",
         [](Configs&, MapDatas& m) { map(m, 1).set_limitactivetskillids(1, 1014); },
         "map 1: limitActivetSkillIDs[1]: 1014 is not an active skill"},
        {"decoration unknown", [](Configs&, MapDatas& m) { map(m, 1).mutable_parts(0)->set_key("castle"); },
         "map 1: parts[0].key: \"castle\" is not in MapPartConfigs"},
        {"map id differs from its key", [](Configs&, MapDatas& m) { map(m, 3).set_id(4); },
         "map 3: id: 4 differs from the map's key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Assigning a protobuf message copies it deeply, so the damage done below ends with this
        // round of the loop.
        Configs configs = *shippedConfigs;
        MapDatas maps = *shippedMaps;
        c.breakIt(configs, maps);
        const auto found = lines(check(configs, maps));
        // Exactly one problem is wanted: a mistake that set off follow-up messages would fail here
        // as much as one that went unnoticed. ASSERT also protects found[0] below, and it leaves
        // the whole test, so the remaining cases do not run after it.
        ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
        // A substring is enough, as a line may carry more words around the expected part.
        EXPECT_NE(found[0].find(c.expected), std::string::npos) << found[0];
    }
}

} // namespace
} // namespace data
