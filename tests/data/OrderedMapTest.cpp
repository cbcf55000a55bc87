/*
 * Tests OrderedMap, a keyed view over a repeated protobuf field of key and value entries. What is
 * put through the view lands in the message itself, and `keys` reads it back through a new view to
 * compare the order.
 */
#include "data/OrderedMap.h"

#include "data/Protobuf/ConfigProtobuf.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace data {
namespace {

std::vector<std::string> keys(const ConfigProtobuf::Configs& configs) {
    std::vector<std::string> out;
    for (const auto& entry : OrderedMap(configs.languageconfigs())) {
        out.push_back(entry.key());
    }
    return out;
}

ConfigProtobuf::LanguageConfig label(const std::string& english) {
    ConfigProtobuf::LanguageConfig row;
    row.set_en(english);
    return row;
}

TEST(OrderedMapTest, PutReplacesInPlaceAndAppendsNewKeys) {
    ConfigProtobuf::Configs configs;
    OrderedMap language(*configs.mutable_languageconfigs());
    language.put("b", label("B"));
    language.put("a", label("A"));
    // This changes the text of "b" but leaves its place, so the order stays b, a, c.
    language.put("b", label("B2"));
    language.put("c", label("C"));

    EXPECT_EQ(keys(configs), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(language.at("b").en(), "B2");
    EXPECT_TRUE(language.remove("a"));
    EXPECT_FALSE(language.remove("a"));
    EXPECT_EQ(keys(configs), (std::vector<std::string>{"b", "c"}));
}

TEST(OrderedMapTest, AbsentKeysFindNothingAndAtThrows) {
    ConfigProtobuf::Configs configs;
    auto* entry = configs.add_towerconfigs();
    entry->set_key(10011);
    entry->mutable_value()->set_id(10011);
    const OrderedMap towers(configs.towerconfigs());

    EXPECT_EQ(towers.find(10011)->id(), 10011);
    // An absent key gives null from `find` but an exception from `at`, so only results of `find`
    // need a null check.
    EXPECT_EQ(towers.find(10012), nullptr);
    EXPECT_THROW(static_cast<void>(towers.at(10012)), KeyNotFoundError);
}

} // namespace
} // namespace data
