/*
 * Checks the compiled content files against the text sources they are built from. The binary files
 * must parse and write back byte for byte, and table rows must keep the order of their source and
 * carry the right keys. For the maps, the tests look at data derived from the roads: graph links,
 * lanes and their points. The two directory macros have to be defined by the build.
 */
#include "data/OrderedMap.h"
#include "data/ProtoCodec.h"
#include "data/Protobuf/ConfigProtobuf.pb.h"

#include <google/protobuf/text_format.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace data {
namespace {

using google::protobuf::util::MessageDifferencer;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // This catches a file that did not open. An empty file passes, so callers that need content
    // check for it. EXPECT is used because ASSERT works only in functions returning void.
    EXPECT_TRUE(in) << path;
    return bytes.str();
}

std::string compiled(const std::string& name) {
    return readFile(std::string(TALLOWFEN_CONTENT_BINARY_DIR) + "/" + name);
}

template <class M>
M source(const std::string& name) {
    M message;
    // After a failed parse the test is marked failed but goes on with whatever the message holds.
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(
        readFile(std::string(TALLOWFEN_CONTENT_SOURCE_DIR) + "/" + name), &message))
        << name;
    return message;
}

// A failed ASSERT returns from this helper only, so the next file is still checked.
template <class M>
void expectSameBytesAfterARoundTrip(const std::string& name) {
    SCOPED_TRACE(name);
    const std::string bytes = compiled(name);
    ASSERT_FALSE(bytes.empty());
    const auto message = ProtoCodec::parse<M>(bytes);
    ASSERT_TRUE(message);
    // The compiled file must already be in the form serialize writes; an unknown field in it, for
    // example, would be dropped and the bytes would differ.
    EXPECT_EQ(ProtoCodec::serialize(*message), bytes);
}

TEST(ShippedContentTest, CompiledFilesReadBackAndWriteTheSameBytes) {
    expectSameBytesAfterARoundTrip<ConfigProtobuf::Configs>("pb.bytes");
    expectSameBytesAfterARoundTrip<ConfigProtobuf::MapDatas>("mapdatas.bytes");
}

TEST(ShippedContentTest, TableRowsKeepTheirSourceOrderAndGetTheirKeys) {
    const auto configs = ProtoCodec::parse<ConfigProtobuf::Configs>(compiled("pb.bytes"));
    ASSERT_TRUE(configs);
    const auto towers = source<ConfigProtobuf::Configs>("config/towers.txtpb");
    const auto& written = configs->towerconfigs();
    ASSERT_EQ(written.size(), towers.towerconfigs_size());
    for (int i = 0; i < written.size(); ++i) {
        SCOPED_TRACE(i);
        // The expected key is the id inside the source row, not the key of the source entry.
        EXPECT_EQ(written[i].key(), towers.towerconfigs(i).value().id());
        EXPECT_TRUE(MessageDifferencer::Equals(written[i].value(), towers.towerconfigs(i).value()));
    }
    // String keys come from the row's Key, and text escapes survive.
    const OrderedMap language(configs->languageconfigs());
    ASSERT_TRUE(language.contains("tipui_monsterTip"));
    // This looks for a real line break before the word, not a backslash and an n.
    EXPECT_NE(language.at("tipui_monsterTip").en().find("\nArmour"), std::string::npos);
}

TEST(ShippedContentTest, MapsGetTheirGraphLinksAndLanesAsTheEditorWritesThem) {
    const auto maps = ProtoCodec::parse<ConfigProtobuf::MapDatas>(compiled("mapdatas.bytes"));
    ASSERT_TRUE(maps);
    std::vector<int> ids;
    for (const auto& entry : maps->data()) {
        ids.push_back(entry.key());
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));

    // Map 2: two gates (nodes 0 and 7) whose roads meet at node 2; one exit, node 6.
    const auto& map = OrderedMap(maps->data()).at(2);
    const auto& graph = map.graph();
    ASSERT_EQ(graph.roots_size(), 2);
    // Roots and leafs hold whole nodes rather than indices, so they are compared field by field.
    EXPECT_TRUE(MessageDifferencer::Equals(graph.roots(0), graph.nodes(0)));
    EXPECT_TRUE(MessageDifferencer::Equals(graph.roots(1), graph.nodes(7)));
    // Node 2 has one parent on each of the two roads, and their order counts.
    EXPECT_EQ(std::vector<int>(graph.nodes(2).parentnodes().begin(), graph.nodes(2).parentnodes().end()),
              (std::vector<int>{1, 8}));
    ASSERT_EQ(graph.leafs_size(), 1);
    EXPECT_TRUE(MessageDifferencer::Equals(graph.leafs(0), graph.nodes(6)));

    const auto sourceMap = source<ConfigProtobuf::MapData>("maps/map2.txtpb");
    ASSERT_EQ(map.road_size(), sourceMap.road_size());
    for (const auto& road : map.road()) {
        // Three lanes, with the centre one at index 1. A road with 4 control nodes has 3 * 3 + 1 =
        // 10 points in it.
        ASSERT_EQ(road.waypoints_size(), 3);
        // Three segments of the curve per pair of control nodes, plus the last point.
        EXPECT_EQ(road.waypoints(1).points_size(), (road.curve_size() - 1) * 3 + 1);
    }
}

} // namespace
} // namespace data
