/*
 * Checks how a bundle list turns from text into entries and back into text. Remote and local text
 * go through different splitters but the same `parse`, so the line-ending test feeds one string to
 * both. Entries keep an order that `names` makes visible and that `save` writes out, which lets
 * the tests compare whole lists instead of single lookups. Where lines are refused, a log capture
 * is set up before parsing, because the refusal shows in the log and not in the entries.
 */
#include "library/assets/AssetBundleConfig.h"

#include "engine/io/AtomicFile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace library {
namespace {

std::vector<std::string> names(const AssetBundleConfig& config) {
    std::vector<std::string> out;
    for (const auto* info : config.entries()) {
        out.push_back(info->name);
    }
    return out;
}

TEST(AssetBundleConfigTest, ParsesTheListFormat) {
    tests::LogCapture log;
    AssetBundleConfig config;
    // The comment test sees the raw line, before trimming: " #kept,p,h" starts with a space, so it
    // is an entry and its trimmed name is "#kept". The second "ui" line must lose to the first,
    // which the path check below proves.
    config.parse(AssetBundleConfig::splitRemote("# comment\n"
                                                "\n"
                                                "ui , bundles/ui.bundle , h1 , assets/a.json ,assets/b.json\n"
                                                " #kept,p,h\n"
                                                "short,line\n"
                                                "ui,other,h9\n"
                                                "config,bundles/config.bundle,h2"));
    EXPECT_EQ(names(config), (std::vector<std::string>{"ui", "#kept", "config"}));
    const auto* ui = config.find("ui");
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->path, "bundles/ui.bundle");
    EXPECT_EQ(ui->resList, (std::vector<std::string>{"assets/a.json", "assets/b.json"}));
    EXPECT_TRUE(config.find("config")->resList.empty());
    EXPECT_TRUE(log.contains("fewer than three fields"));
    EXPECT_TRUE(log.contains("'ui' listed twice"));
}

TEST(AssetBundleConfigTest, CrLfRemoteListKeepsLoneReturnsAsBadLines) {
    tests::LogCapture log;
    AssetBundleConfig remote;
    remote.parse(AssetBundleConfig::splitRemote("a,p,h,r\r\n\r\nb,q,h\r\n"));
    EXPECT_EQ(names(remote), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(remote.find("a")->resList, (std::vector<std::string>{"r"})); // trailing \r trimmed
    // The remote splitter leaves the middle line as a lone carriage return, which parses as a line
    // with too few fields. That costs a log line but no entry.
    EXPECT_TRUE(log.contains("fewer than three fields"));
    AssetBundleConfig local;
    local.parse(AssetBundleConfig::splitLocal("a,p,h,r\r\n\r\nb,q,h\r\n"));
    EXPECT_EQ(names(local), (std::vector<std::string>{"a", "b"}));
}

TEST(AssetBundleConfigTest, ReplacedEntryKeepsItsPlaceAndSavesRoundTrip) {
    tests::TempDir dir;
    AssetBundleConfig config;
    config.add({"a", "pa", "1", {"r1"}});
    config.add({"b", "pb", "1", {}});
    config.add({"c", "pc", "1", {"r2", "r3"}});
    // Removing "b" leaves its slot free between "a" and "c", and the next add fills it. Without
    // that reuse the order would be a, c, b.
    config.remove("b");
    config.add({"b", "pb2", "2", {"r4"}});
    EXPECT_EQ(names(config), (std::vector<std::string>{"a", "b", "c"}));
    config.add({"b2", "x", "1", {}}); // no free slot left: goes to the end
    EXPECT_EQ(names(config).back(), "b2");

    const auto file = dir.path() / "localFileListConfig.bytes";
    ASSERT_TRUE(config.save(file));
    const auto bytes = engine::readFileBytes(file);
    ASSERT_TRUE(bytes.has_value());
    // The row without resources still ends in a comma after its hash, so reading it back finds a
    // fourth, empty field.
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "a,pa,1,r1\nb,pb2,2,r4\nc,pc,1,r2,r3\nb2,x,1,\n");
    AssetBundleConfig back;
    back.parse(AssetBundleConfig::splitLocal(std::string(bytes->begin(), bytes->end())));
    EXPECT_EQ(names(back), names(config));
    // Saved without resources, read back with one empty resource: unequal to a three-field line.
    EXPECT_EQ(back.find("b2")->resList, (std::vector<std::string>{""}));
    // One empty resource against none: the counts 1 and 0 differ, so the entries are unequal
    // although name, path and hash agree.
    EXPECT_FALSE(back.find("b2")->equal(*config.find("b2")));
}

TEST(AssetBundleConfigTest, EqualComparesNamePathHashAndResourceCount) {
    // Only the number of resources counts, not their names: {"x", "y"} equals {"a", "b"} because
    // both hold two, while {"a"} does not.
    const AssetBundleInfo base{"ui", "p", "h", {"a", "b"}};
    struct Case {
        const char* what;
        AssetBundleInfo other;
        bool equal;
    };
    const Case cases[] = {
        {"same", base, true},
        {"other resource names", {"ui", "p", "h", {"x", "y"}}, true},
        {"other count", {"ui", "p", "h", {"a"}}, false},
        {"other hash", {"ui", "p", "h2", {"a", "b"}}, false},
        {"other path", {"ui", "q", "h", {"a", "b"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(base.equal(c.other), c.equal);
    }
}

} // namespace
} // namespace library
