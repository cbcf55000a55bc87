/*
 * Feeds text through Config::parseText or a file through parseUrl and reads the resulting table
 * back with find or straight from the data member. A parse replaces the table instead of adding to
 * it, which the tests check by loading the same object twice. Trouble with a file comes back as an
 * optional text and goes to the log, while the table ends up empty. The last test overrides
 * splitString to show that a subclass receives whole lines and fills the table itself.
 */
#include "data/Config.h"

#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

namespace data {
namespace {

// Copying into a std::map gives both sides of the comparison one sorted type, whatever container
// data is.
std::map<std::string, std::string> parsed(const std::string& text) {
    Config config;
    config.parseText(text);
    return {config.data.begin(), config.data.end()};
}

TEST(ConfigTest, LineSyntax) {
    struct Case {
        const char* name;
        std::string text;
        std::map<std::string, std::string> expected;
    };
    // A second equals sign drops the whole line: "a=b=c" leaves no key "a", yet "k=v" after it is
    // still read. A comment sign counts in the first column alone, so " #k=v" is trimmed into the
    // key "#k".
    const Case cases[] = {
        {"blanks around key and value", "  cdnPath \t=  local  \n", {{"cdnPath", "local"}}},
        {"nothing after the equals sign", "key=\n", {{"key", ""}}},
        {"nothing before the equals sign", "=value", {{"", "value"}}},
        {"two equals signs add nothing", "a=b=c\nk=v", {{"k", "v"}}},
        {"no equals sign adds nothing", "just text\nk=v", {{"k", "v"}}},
        {"comment line", "#k=v\nx=y", {{"x", "y"}}},
        {"a blank before # is no comment", " #k=v", {{"#k", "v"}}},
        {"carriage returns", "a=1\r\nb=2\r\n", {{"a", "1"}, {"b", "2"}}},
        {"the later line wins", "a=1\na=2\n", {{"a", "2"}}},
        {"empty file", "", {}},
        {"no final line feed", "a=1", {{"a", "1"}}},
        {"empty lines", "\n\na=1\n\n", {{"a", "1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parsed(c.text), c.expected);
    }
}

TEST(ConfigTest, ParsingAgainStartsFromAnEmptyTable) {
    Config config;
    config.parseText("a=1\nb=2");
    config.parseText("b=3");
    EXPECT_FALSE(config.find("a"));
    EXPECT_EQ(config.find("b"), "3");
}

TEST(ConfigTest, KeysAreCaseSensitive) {
    Config config;
    config.parseText("InAppPurchase=true");
    EXPECT_EQ(config.find("InAppPurchase"), "true");
    EXPECT_FALSE(config.find("inapppurchase"));
}

TEST(ConfigTest, AMissingFileOrAFolderGivesAnEmptyTableAndSaysWhich) {
    tests::TempDir temp;
    std::filesystem::create_directories(temp.path() / "folder" / "defaultConfig.bytes");
    // The stream is a temporary, so the text is flushed and the file closed by the end of this
    // statement, before parseUrl opens it.
    std::ofstream(temp.path() / "defaultConfig.bytes") << "a=2\n";
    struct Case {
        const char* name;
        std::filesystem::path path;
        std::optional<std::string> problem;
    };
    const Case cases[] = {
        {"missing", temp.path() / "none" / "defaultConfig.bytes", "is missing"},
        {"a folder in its place", temp.path() / "folder" / "defaultConfig.bytes", "is a folder, not a file"},
        {"a file", temp.path() / "defaultConfig.bytes", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Config config;
        // The earlier entry shows that a failed load empties the table: a stale "1" under "a"
        // would fail the find check below.
        config.parseText("a=1");
        tests::LogCapture log;
        EXPECT_EQ(config.parseUrl(c.path), c.problem);
        EXPECT_EQ(config.find("a"), c.problem ? std::nullopt : std::optional<std::string>("2"));
        EXPECT_EQ(log.contains(c.path.string()), c.problem.has_value());
    }
}

// A derived reader changes the line syntax through the one overridable operation.
class ColonConfig final : public Config {
protected:
    // Cuts at the first colon and trims nothing. A line without one, such as "c=3", adds no entry,
    // so the equals sign has lost its meaning here. insert_or_assign keeps the rule that a later
    // line replaces an earlier one.
    void splitString(std::string_view line) override {
        const auto cut = line.find(':');
        if (cut != std::string_view::npos) {
            data.insert_or_assign(std::string(line.substr(0, cut)), std::string(line.substr(cut + 1)));
        }
    }
};

TEST(ConfigTest, DerivedReaderSplitsItsOwnWay) {
    ColonConfig config;
    config.parseText("a:1\n#b:2\nc=3");
    EXPECT_EQ(config.find("a"), "1");
    EXPECT_FALSE(config.find("b"));
    EXPECT_FALSE(config.find("c"));
}

} // namespace
} // namespace data
