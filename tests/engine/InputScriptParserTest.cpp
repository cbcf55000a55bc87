/*
 * Checks the parser for input scripts, in which each line is one step such as a wait, a click or
 * an expectation. A parse returns steps and errors side by side, each with its line number, so one
 * pass reports all the bad lines of a file. The tables cover good lines with their fields and bad
 * lines with part of the message. Later tests cover loading from disk with its size limits, and
 * the name#number form that picks one of several siblings.
 */
#include "engine/input/InputScriptParser.h"

#include "tests/support/TempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

namespace engine {
namespace {

using Kind = InputScriptStep::Kind;

TEST(InputScriptParserTest, GoodLinesBecomeSteps) {
    struct Case {
        const char* line;
        Kind kind;
        double duration;
        bool seconds;
        std::string path;
        std::string text;
    };
    // A bare number or a trailing f means frames and a trailing s means seconds. Without a
    // timeout, waiting for an object allows 60 seconds, while an expectation gets 0 and so is
    // checked at once. The hash rows show that a comment starts only between tokens: "a#b" stays
    // whole, as does a hash inside quotes.
    const Case cases[] = {
        {"wait 30", Kind::Wait, 30, false, "", ""},
        {"wait 12f", Kind::Wait, 12, false, "", ""},
        {"wait 1.5s", Kind::Wait, 1.5, true, "", ""},
        {"wait 0", Kind::Wait, 0, false, "", ""},
        {"wait exists mainui/Top", Kind::WaitExists, 60, true, "mainui/Top", ""},
        {"wait active mainui 300", Kind::WaitActive, 300, false, "mainui", ""},
        {"  wait\tactive \"main ui\" 2s  # spaces and a comment", Kind::WaitActive, 2, true, "main ui", ""},
        {"screenshot /tmp/hub.png", Kind::Screenshot, 0, false, "/tmp/hub.png", ""},
        {"expect text mainui/Top/Stars/Label \"0/9\"", Kind::ExpectText, 0, false, "mainui/Top/Stars/Label",
         "0/9"},
        {"expect text a/b \"say \\\"hi\\\"\\n\\\\\" 3s", Kind::ExpectText, 3, true, "a/b", "say \"hi\"\n\\"},
        {"expect text a#b \"#b\"", Kind::ExpectText, 0, false, "a#b", "#b"},
        {"expect text a \"\"", Kind::ExpectText, 0, false, "a", ""},
        {"expect at least battlemainui/Top/Gold/Label 70 90s", Kind::ExpectAtLeast, 90, true,
         "battlemainui/Top/Gold/Label", ""},
        {"quit", Kind::Quit, 0, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto result = InputScriptParser::parse(c.line);
        // Stops at the first error, so the message below is read only when there is one, and
        // steps[0] only when it exists.
        ASSERT_TRUE(result.errors.empty()) << result.errors[0].message;
        ASSERT_EQ(result.steps.size(), 1u);
        // The table leaves the number given to "expect at least" unchecked; only its path and
        // timeout are compared.
        const InputScriptStep& step = result.steps[0];
        EXPECT_EQ(step.kind, c.kind);
        EXPECT_EQ(step.duration.value, c.duration);
        EXPECT_EQ(step.duration.seconds, c.seconds);
        EXPECT_EQ(step.path, c.path);
        EXPECT_EQ(step.text, c.text);
        EXPECT_EQ(step.line, 1);
    }
}

TEST(InputScriptParserTest, PointersAimAtPathsOrWindowPoints) {
    const auto result = InputScriptParser::parse("click mainui/Bottom/shopBtn\n"
                                                 "click 640,360.5\n"
                                                 "click \"odd,name\"\n"
                                                 "drag 10,20 a/b\n"
                                                 "drag a 1,1 4\n");
    ASSERT_TRUE(result.errors.empty());
    ASSERT_EQ(result.steps.size(), 5u);
    EXPECT_EQ(result.steps[0].from.path, "mainui/Bottom/shopBtn");
    // Having a path and being a point exclude each other, and isPoint tells which of the two
    // fields to read.
    EXPECT_FALSE(result.steps[0].from.isPoint);
    EXPECT_TRUE(result.steps[1].from.isPoint);
    EXPECT_EQ(result.steps[1].from.point, Vector2(640, 360.5f));
    // Quoting is how a name with a comma is told from a window point.
    EXPECT_EQ(result.steps[2].from.path, "odd,name");
    EXPECT_EQ(result.steps[3].from.point, Vector2(10, 20));
    EXPECT_EQ(result.steps[3].to.path, "a/b");
    // A drag without a length gets the parser's default; the last line shows a given length of 4
    // replacing it.
    EXPECT_EQ(result.steps[3].duration.value, InputScriptParser::kDefaultDragFrames);
    EXPECT_EQ(result.steps[4].duration.value, 4);
}

TEST(InputScriptParserTest, KeysGoBySdlNameAndEscapeIsTheBackKey) {
    struct Case {
        const char* line;
        int key;
        bool back;
    };
    // Names match whatever their case, so "a" and "A" give the same key code. Names with a space,
    // such as "AC Back", need quotes to stay one token.
    const Case cases[] = {
        {"key a", SDLK_a, false},
        {"key A", SDLK_a, false},
        {"key space", SDLK_SPACE, false},
        {"key Return", SDLK_RETURN, false},
        {"key F1", SDLK_F1, false},
        {"key Escape", SDLK_ESCAPE, true},
        {"key \"AC Back\"", SDLK_AC_BACK, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto result = InputScriptParser::parse(c.line);
        ASSERT_TRUE(result.errors.empty());
        EXPECT_EQ(result.steps[0].kind, Kind::Key);
        EXPECT_EQ(result.steps[0].key, c.key);
        // Both Escape and the system back key set the flag, in line with how the platform layer
        // reports them, while the key code is kept.
        EXPECT_EQ(result.steps[0].back, c.back);
    }
}

TEST(InputScriptParserTest, BadLinesAreNamedWithWhatIsWrong) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Many rows sit just past the edge of what is accepted. "nan", "inf" and 1e9 are forms a plain
    // number conversion would take, so they have to be turned down separately, and 99999999999
    // does not fit in 32 bits. A drag of 0 frames is refused although a wait of 0 is fine. The
    // rows with still and moved are well formed, but fail because nothing was remembered before
    // them.
    const Case cases[] = {
        {"jump 3", "unknown step \"jump\""},
        {"\"wait\" 3", "starts with the name of its step"},
        {"wait", "expected: wait FRAMES"},
        {"wait 3 4", "expected: wait FRAMES"},
        {"wait -3", "neither a whole number of frames"},
        {"wait 2.5", "neither a whole number of frames"},
        {"wait 99999999999", "neither a whole number of frames"},
        {"wait nans", "not a number of seconds"},
        {"wait infs", "not a number of seconds"},
        {"wait -1s", "not a number of seconds"},
        {"wait \"5\"", "neither a whole number of frames"},
        {"wait exists", "expected: wait exists|active PATH [TIMEOUT]"},
        {"wait active a b c", "expected: wait exists|active PATH [TIMEOUT]"},
        {"wait exists \"\"", "an object path is empty"},
        {"click", "expected: click PATH or click X,Y"},
        {"click 1,", "is not a window point"},
        {"click 1,2,3", "is not a window point"},
        {"click nan,1", "is not a window point"},
        {"click 1e9,1", "is not a window point"},
        {"drag 1,1", "expected: drag FROM TO [FRAMES]"},
        {"drag 1,1 2,2 0", "a drag lasts a whole number of frames"},
        {"drag 1,1 2,2 1s", "a drag lasts a whole number of frames"},
        {"key", "expected: key NAME"},
        {"key nosuchkey", "unknown key \"nosuchkey\""},
        {"screenshot", "expected: screenshot FILE.png"},
        {"screenshot shot.bmp", "ending in .png"},
        {"expect label a \"b\"", "expected: expect text PATH \"TEXT\""},
        {"expect text a", "expected: expect text PATH \"TEXT\""},
        {"expect text a \"b\" 3 4", "expected: expect text PATH \"TEXT\""},
        {"expect text a \"b", "a quoted text is not closed"},
        {"expect text a \"b\\", "a quoted text is not closed"},
        {"expect text a \"b\\q\"", "unknown escape \\q"},
        {"expect text a \"b\"c", "must be followed by a space"},
        {"expect text a b\"c\"", "a quote may only start a token"},
        {"expect at least a", "expect at least PATH NUMBER [TIMEOUT]"},
        {"expect at least a ten", "\"ten\" is not a number"},
        {"expect at least a 1 2 3", "expect at least PATH NUMBER [TIMEOUT]"},
        {"quit now", "expected: quit"},
        {"remember", "expected: remember PATH"},
        {"remember a b", "expected: remember PATH"},
        {"expect still", "expect still PATH"},
        {"expect moved a 3 4", "expect moved PATH [TIMEOUT]"},
        {"expect still monster", "no earlier \"remember monster\" to compare with"},
        {"expect moved monster 2s", "no earlier \"remember monster\" to compare with"},
        {"wait 3\x01", "control character"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto result = InputScriptParser::parse(c.line);
        // Exactly one error per line: a bad line must not set off further messages about its
        // remaining tokens.
        ASSERT_EQ(result.errors.size(), 1u);
        EXPECT_EQ(result.errors[0].line, 1);
        // Only part of the message is compared, so the wording around it can change without
        // breaking the row.
        EXPECT_NE(result.errors[0].message.find(c.message), std::string::npos) << result.errors[0].message;
    }
}

TEST(InputScriptParserTest, PlacesAreRememberedThenExpectedStillOrMoved) {
    // The order matters: remember has to come before the lines that compare with it, and one
    // remembered place serves several comparisons.
    const auto result = InputScriptParser::parse("remember monster\nexpect still monster\n"
                                                 "expect moved monster 3s\nexpect moved monster\n");
    ASSERT_TRUE(result.errors.empty());
    ASSERT_EQ(result.steps.size(), 4u);
    EXPECT_EQ(result.steps[0].kind, Kind::Remember);
    EXPECT_EQ(result.steps[1].kind, Kind::ExpectStill);
    EXPECT_EQ(result.steps[2].kind, Kind::ExpectMoved);
    // Three seconds is a time limit for the move to show, whereas "expect still" takes no timeout
    // at all.
    EXPECT_EQ(result.steps[2].duration.value, 3);
    EXPECT_TRUE(result.steps[2].duration.seconds);
    EXPECT_EQ(result.steps[3].duration.value, 0) << "at once without a timeout";
    for (const auto& step : result.steps) {
        EXPECT_EQ(step.path, "monster");
    }
}

TEST(InputScriptParserTest, EveryBadLineIsReportedByItsNumber) {
    const std::string text = "# a script\r\n"
                             "\r\n"
                             "wait 3\r\n"
                             "bogus\n"
                             "   # indented comment\n"
                             "click\n"
                             "quit";
    const auto result = InputScriptParser::parse(text);
    ASSERT_EQ(result.errors.size(), 2u);
    EXPECT_EQ(result.errors[0].line, 4);
    EXPECT_EQ(result.errors[1].line, 6);
    ASSERT_EQ(result.steps.size(), 2u);
    EXPECT_EQ(result.steps[0].line, 3);
    // The kept source text must not end in the carriage return of its line.
    EXPECT_EQ(result.steps[0].source, "wait 3");
    EXPECT_EQ(result.steps[1].line, 7);
}

TEST(InputScriptParserTest, HostileFilesAreRefusedWithAReason) {
    // The limit on line length is checked before the words, or this would be reported as an
    // unknown step.
    EXPECT_EQ(InputScriptParser::parse(std::string(5000, 'w')).errors.at(0).message,
              "the line is longer than 4096 characters");
    // The explicit length of 7 keeps the null byte in the string; built from the literal alone, it
    // would end at "wait 1" and parse as a good line.
    EXPECT_EQ(InputScriptParser::parse(std::string("wait 1\0", 7)).errors.at(0).message,
              "the line holds a control character");
    EXPECT_TRUE(InputScriptParser::parse("").steps.empty());

    tests::TempDir dir;
    const auto missing = InputScriptParser::load(dir.path() / "none.txt");
    ASSERT_EQ(missing.errors.size(), 1u);
    EXPECT_EQ(missing.errors[0].line, 0);
    EXPECT_NE(missing.errors[0].message.find("cannot read the script"), std::string::npos);
    // A directory exists but cannot be read as a script, so it must give an error instead of an
    // empty list of steps.
    EXPECT_FALSE(InputScriptParser::load(dir.path()).errors.empty());

    const auto big = dir.path() / "big.txt";
    // One byte over the limit. The file is also one line far longer than 4096 characters, so
    // getting the size message first shows that size is checked before any parsing. The temporary
    // stream closes at the end of the statement, which puts the bytes on disk before load reads
    // them.
    std::ofstream(big) << std::string(InputScriptParser::kMaxFileSize + 1, '#');
    EXPECT_EQ(InputScriptParser::load(big).errors.at(0).message, "the script is larger than 1 MiB");

    const auto good = dir.path() / "good.txt";
    std::ofstream(good) << "wait 2\nquit\n";
    const auto loaded = InputScriptParser::load(good);
    EXPECT_TRUE(loaded.errors.empty());
    EXPECT_EQ(loaded.steps.size(), 2u);
}

TEST(InputScriptParserTest, TypedTextAndNumberedSiblings) {
    struct Case {
        const char* line;
        Kind kind;
        std::string path;
        std::string text;
    };
    // What follows a hash is left in the path here, not split off, and a hash without digits as in
    // "a#b/c#" is simply part of a name. 99999 is the largest sibling number accepted; the bad
    // rows below begin at 100000.
    const Case cases[] = {
        {"type \"200\"", Kind::Type, "", "200"},
        {"type abc", Kind::Type, "", "abc"},
        {"type \"two words\"", Kind::Type, "", "two words"},
        {"click mapEditorLevel/towerHolder#3", Kind::Click, "mapEditorLevel/towerHolder#3", ""},
        {"wait exists roadNode#0/Label 2s", Kind::WaitExists, "roadNode#0/Label", ""},
        {"remember a#b/c#", Kind::Remember, "a#b/c#", ""},
        {"remember list/item#99999", Kind::Remember, "list/item#99999", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto result = InputScriptParser::parse(c.line);
        ASSERT_TRUE(result.errors.empty()) << result.errors[0].message;
        ASSERT_EQ(result.steps.size(), 1u);
        const InputScriptStep& step = result.steps[0];
        EXPECT_EQ(step.kind, c.kind);
        // A click stores its target in from, while the other steps in this table use path.
        EXPECT_EQ(step.kind == Kind::Click ? step.from.path : step.path, c.path);
        EXPECT_EQ(step.text, c.text);
    }

    struct Bad {
        const char* line;
        const char* error;
    };
    // The 30-digit number is too big for any built-in integer type, so it must be caught as too
    // large instead of wrapping round to a small, valid index. It sits in the second target of a
    // drag, which shows that both ends are checked.
    const Bad bad[] = {
        {"type", "expected: type \"TEXT\""},
        {"type \"a\" \"b\"", "expected: type \"TEXT\""},
        {"type \"\"", "needs a text to type"},
        {"click list/item#100000", "the sibling number in \"item#100000\" is larger than 99999"},
        {"drag a item#123456789012345678901234567890", "is larger than 99999"},
    };
    for (const Bad& c : bad) {
        SCOPED_TRACE(c.line);
        const auto result = InputScriptParser::parse(c.line);
        ASSERT_EQ(result.errors.size(), 1u);
        EXPECT_NE(result.errors[0].message.find(c.error), std::string::npos) << result.errors[0].message;
    }
}

TEST(InputScriptPathNameTest, OnlyDigitsAfterTheLastHashNumberASibling) {
    struct Case {
        const char* text;
        const char* name;
        // nullopt means that no number was given, which has to stay distinct from 0, the number of
        // the first sibling.
        std::optional<std::size_t> index;
    };
    // Only the last hash counts, so "a#1#2" is sibling 2 of a name that itself contains a hash.
    // When the name would be empty, as in "#3", or the tail is not all digits, as in "a#-1", the
    // whole text stays the name.
    const Case cases[] = {
        {"roadNode#0", "roadNode", 0},  {"roadNode#12", "roadNode", 12},
        {"a#b", "a#b", std::nullopt},   {"a#1#2", "a#1", 2},
        {"#3", "#3", std::nullopt},     {"a#", "a#", std::nullopt},
        {"a#-1", "a#-1", std::nullopt}, {"plain", "plain", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto split = InputScriptPathName::split(c.text);
        EXPECT_EQ(split.name, c.name);
        EXPECT_EQ(split.index, c.index);
    }
}

} // namespace
} // namespace engine
