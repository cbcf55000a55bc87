/*
 * Reads an input script, one step per line, into InputScriptStep values. parse() cuts the text
 * into lines, tokenize() splits a line into words and quoted texts, and parseLine() picks the step
 * by its first word and checks the arguments through helpers such as path(), target() and
 * duration(). A helper that refuses its input throws LineError, which parse() catches for that
 * line alone, so one bad line does not hide the errors of later ones. load() checks the file
 * itself before handing its text to parse().
 */
#include "engine/input/InputScriptParser.h"

#include <SDL.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>

namespace engine {
namespace {

using Kind = InputScriptStep::Kind;

constexpr int kMaxFrames = 10'000'000;
constexpr double kMaxSeconds = 1e6;
constexpr float kMaxCoordinate = 1e6f;

// `quoted` has to be kept beside the text, because a quoted token is never taken as a step name, a
// keyword, a window point or a duration.
struct Token {
    std::string text;
    bool quoted = false;
};

// Thrown inside one line's parse and turned into that line's error.
struct LineError {
    std::string message;
};

// Splits at spaces and tabs. A # where a token would start begins a comment that runs to the end
// of the line; inside a word or a quoted text it is an ordinary character, so a#b stays one token.
// A blank or comment line gives an empty list.
std::vector<Token> tokenize(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t') {
            ++i;
            continue;
        }
        if (c == '#') {
            break;
        }
        Token token;
        if (c == '"') {
            token.quoted = true;
            // Ends with i just past the closing quote. The input "a \"b\"" becomes the text a "b",
            // and "" becomes a token with no text that still counts as an argument.
            for (++i;; ++i) {
                if (i >= line.size()) {
                    throw LineError{"a quoted text is not closed"};
                }
                if (line[i] == '"') {
                    ++i;
                    break;
                }
                if (line[i] != '\\') {
                    token.text += line[i];
                    continue;
                }
                if (++i >= line.size()) {
                    throw LineError{"a quoted text is not closed"};
                }
                switch (line[i]) {
                case '"':
                case '\\':
                    token.text += line[i];
                    break;
                case 'n':
                    token.text += '\n';
                    break;
                case 't':
                    token.text += '\t';
                    break;
                default:
                    throw LineError{std::string("unknown escape \\") + line[i] + " in a quoted text"};
                }
            }
            // Without this check "a"b would pass as two tokens.
            if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '#') {
                throw LineError{"a quoted text must be followed by a space"};
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '"') {
                token.text += line[i++];
            }
            if (i < line.size() && line[i] == '"') {
                throw LineError{"a quote may only start a token"};
            }
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// The whole text must be the number: from_chars stops at the first character it cannot use, so 12x
// is refused because `end` falls short. Leading spaces and a plus sign are refused as well, and a
// value too large for T fails through `ec`.
template <class T>
std::optional<T> number(std::string_view text) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars reads inf and nan as numbers, and nan would slip through the callers' range
        // tests, since its comparisons are false.
        if (!std::isfinite(value)) {
            return std::nullopt;
        }
    }
    return value;
}

// Reads 2s as {2, true} and both 30 and 30f as 30 frames. Fractions work for seconds only: 1.5s is
// accepted, 1.5 is not. Zero is valid in either unit, so a caller that needs more must check for
// it. `what` opens the error message.
InputScriptDuration duration(const Token& token, const char* what) {
    std::string_view text = token.text;
    InputScriptDuration result;
    if (!token.quoted && text.ends_with('s')) {
        text.remove_suffix(1);
        const auto seconds = number<double>(text);
        if (!seconds || *seconds < 0 || *seconds > kMaxSeconds) {
            throw LineError{std::string(what) + " \"" + token.text +
                            "\" is not a number of seconds from 0 to 1e6"};
        }
        return {*seconds, true};
    }
    if (!token.quoted && text.ends_with('f')) {
        text.remove_suffix(1);
    }
    const auto frames = token.quoted ? std::nullopt : number<int>(text);
    if (!frames || *frames < 0 || *frames > kMaxFrames) {
        throw LineError{std::string(what) + " \"" + token.text +
                        "\" is neither a whole number of frames (such as 30) nor of seconds (such as 2s)"};
    }
    result.value = *frames;
    return result;
}

// Checks the sibling number of each name between slashes, then returns the text as it was written.
std::string path(const Token& token) {
    if (token.text.empty()) {
        throw LineError{"an object path is empty"};
    }
    std::string_view rest = token.text;
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const auto name = InputScriptPathName::split(rest.substr(0, slash));
        if (name.index && *name.index > InputScriptParser::kMaxSiblingIndex) {
            throw LineError{"the sibling number in \"" + std::string(rest.substr(0, slash)) +
                            "\" is larger than " + std::to_string(InputScriptParser::kMaxSiblingIndex)};
        }
        // After the last slash `rest` becomes empty, which ends the loop; the substr calls above
        // take the final name whole when no slash is found.
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    return token.text;
}

// "X,Y" in window pixels, unless quoted: then it is an object's path.
InputScriptTarget target(const Token& token) {
    InputScriptTarget result;
    const std::size_t comma = token.text.find(',');
    // A bare 100,200 is a point, the same text in quotes a path. An unquoted token with a comma is
    // never tried as a path, so a mistyped point is reported and not searched for as an object.
    if (token.quoted || comma == std::string::npos) {
        result.path = path(token);
        return result;
    }
    const std::string_view text = token.text;
    const auto x = number<float>(text.substr(0, comma));
    const auto y = number<float>(text.substr(comma + 1));
    // The limit is on the absolute value, so negative coordinates are accepted too.
    if (!x || !y || std::fabs(*x) > kMaxCoordinate || std::fabs(*y) > kMaxCoordinate) {
        throw LineError{"\"" + token.text + "\" is not a window point X,Y (quote a path that holds a comma)"};
    }
    result.point = {*x, *y};
    result.isPoint = true;
    return result;
}

// The counts include the step's own name: "click PATH" is 2 tokens.
void expectCount(const std::vector<Token>& tokens, std::size_t least, std::size_t most, const char* usage) {
    if (tokens.size() < least || tokens.size() > most) {
        throw LineError{std::string("expected: ") + usage};
    }
}

InputScriptStep parseWait(const std::vector<Token>& tokens) {
    InputScriptStep step;
    // Only the bare words choose this form; a quoted "exists" goes on to the duration form and
    // fails there.
    if (tokens.size() >= 2 && !tokens[1].quoted &&
        (tokens[1].text == "exists" || tokens[1].text == "active")) {
        expectCount(tokens, 3, 4, "wait exists|active PATH [TIMEOUT]");
        step.kind = tokens[1].text == "exists" ? Kind::WaitExists : Kind::WaitActive;
        step.path = path(tokens[2]);
        // The default timeout is in seconds, hence the true; a written one may be in frames or
        // seconds.
        step.duration = tokens.size() == 4
                            ? duration(tokens[3], "the timeout")
                            : InputScriptDuration{InputScriptParser::kDefaultTimeoutSeconds, true};
        return step;
    }
    expectCount(tokens, 2, 2, "wait FRAMES, wait SECONDSs, or wait exists|active PATH [TIMEOUT]");
    step.kind = Kind::Wait;
    step.duration = duration(tokens[1], "the wait");
    return step;
}

InputScriptStep parseKey(const std::vector<Token>& tokens) {
    expectCount(tokens, 2, 2, "key NAME");
    InputScriptStep step;
    step.kind = Kind::Key;
    // SDL's key names work before SDL starts; single characters are their own key codes.
    step.key = static_cast<int>(SDL_GetKeyFromName(tokens[1].text.c_str()));
    if (step.key == SDLK_UNKNOWN) {
        throw LineError{"unknown key \"" + tokens[1].text +
                        "\" (SDL key names: a, 1, space, Return, Escape, F1)"};
    }
    // The same two keys that Input::backPressed() answers for.
    step.back = step.key == SDLK_ESCAPE || step.key == SDLK_AC_BACK;
    return step;
}

InputScriptStep parseExpect(const std::vector<Token>& tokens) {
    constexpr const char* usage =
        "expect text PATH \"TEXT\" [TIMEOUT], expect at least PATH NUMBER [TIMEOUT], expect still PATH "
        "or expect moved PATH [TIMEOUT]";
    // A missing or quoted word matches none of the forms below and ends in the usage error.
    const std::string what = tokens.size() >= 2 && !tokens[1].quoted ? tokens[1].text : "";
    InputScriptStep step;
    if (what == "text") {
        expectCount(tokens, 4, 5, usage);
        step.kind = Kind::ExpectText;
        step.path = path(tokens[2]);
        // Taken as it stands: it may be empty, and a single word needs no quotes.
        step.text = tokens[3].text;
        // Without a timeout the step keeps the duration it was constructed with, unlike "wait
        // exists", which fills in a default of its own.
        if (tokens.size() == 5) {
            step.duration = duration(tokens[4], "the timeout");
        }
    } else if (what == "at" && tokens.size() >= 3 && !tokens[2].quoted && tokens[2].text == "least") {
        // "at" and "least" are separate tokens, which moves the path to index 3 and the number to
        // index 4.
        expectCount(tokens, 5, 6, usage);
        step.kind = Kind::ExpectAtLeast;
        step.path = path(tokens[3]);
        const auto least = number<double>(tokens[4].text);
        if (!least) {
            throw LineError{"\"" + tokens[4].text + "\" is not a number"};
        }
        step.number = *least;
        if (tokens.size() == 6) {
            step.duration = duration(tokens[5], "the timeout");
        }
    } else if (what == "still") {
        // This form takes no timeout, so a fourth token is an error.
        expectCount(tokens, 3, 3, usage);
        step.kind = Kind::ExpectStill;
        step.path = path(tokens[2]);
    } else if (what == "moved") {
        expectCount(tokens, 3, 4, usage);
        step.kind = Kind::ExpectMoved;
        step.path = path(tokens[2]);
        if (tokens.size() == 4) {
            step.duration = duration(tokens[3], "the timeout");
        }
    } else {
        throw LineError{std::string("expected: ") + usage};
    }
    return step;
}

// Needs at least one token; parse() skips lines that have none.
InputScriptStep parseLine(const std::vector<Token>& tokens) {
    const std::string& verb = tokens[0].text;
    InputScriptStep step;
    if (tokens[0].quoted) {
        throw LineError{"a line starts with the name of its step, not a quoted text"};
    }
    if (verb == "wait") {
        return parseWait(tokens);
    }
    if (verb == "click") {
        expectCount(tokens, 2, 2, "click PATH or click X,Y");
        step.kind = Kind::Click;
        step.from = target(tokens[1]);
    } else if (verb == "drag") {
        expectCount(tokens, 3, 4, "drag FROM TO [FRAMES]");
        step.kind = Kind::Drag;
        step.from = target(tokens[1]);
        step.to = target(tokens[2]);
        step.duration.value = InputScriptParser::kDefaultDragFrames;
        if (tokens.size() == 4) {
            step.duration = duration(tokens[3], "the drag's length");
            // duration() lets both seconds and 0 through, so the drag has to refuse them itself.
            if (step.duration.seconds || step.duration.value < 1) {
                throw LineError{"a drag lasts a whole number of frames, 1 or more"};
            }
        }
    } else if (verb == "key") {
        return parseKey(tokens);
    } else if (verb == "type") {
        expectCount(tokens, 2, 2, "type \"TEXT\"");
        step.kind = Kind::Type;
        step.text = tokens[1].text;
        if (step.text.empty()) {
            throw LineError{"a type step needs a text to type"};
        }
    } else if (verb == "screenshot") {
        expectCount(tokens, 2, 2, "screenshot FILE.png");
        step.kind = Kind::Screenshot;
        step.path = tokens[1].text;
        // The comparison is case-sensitive, so shot.PNG is refused. So is a bare .png, because a
        // name whose only dot comes first has no extension.
        if (std::filesystem::path(step.path).extension() != ".png") {
            throw LineError{"a screenshot needs a file name ending in .png"};
        }
    } else if (verb == "remember") {
        expectCount(tokens, 2, 2, "remember PATH");
        step.kind = Kind::Remember;
        step.path = path(tokens[1]);
    } else if (verb == "expect") {
        return parseExpect(tokens);
    } else if (verb == "quit") {
        expectCount(tokens, 1, 1, "quit");
        step.kind = Kind::Quit;
    } else {
        throw LineError{"unknown step \"" + verb +
                        "\" (steps: wait, click, drag, key, type, screenshot, remember, expect, quit)"};
    }
    return step;
}

// Cuts blanks at both ends but keeps a trailing comment. In "  wait 2 " the first kept index is 2
// and the last is 7, which gives 6 characters.
std::string trimmed(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(line.substr(first, line.find_last_not_of(" \t") - first + 1));
}

} // namespace

// Returns steps and errors together. The steps lack the lines that failed, so a caller should look
// at the errors before it plays them.
InputScriptParser::Result InputScriptParser::parse(std::string_view text) {
    Result result;
    int number = 0;
    std::set<std::string> remembered;
    while (!text.empty()) {
        // Counted before any check, so blank, comment and failed lines still take a number; the
        // first line is 1.
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Drops the carriage return of a CRLF line ending, which the control character test below
        // would refuse.
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        try {
            if (line.size() > kMaxLineLength) {
                throw LineError{"the line is longer than " + std::to_string(kMaxLineLength) + " characters"};
            }
            for (const char c : line) {
                // The cast keeps bytes from 0x80 up, as in UTF-8 text, from counting as negative
                // where char is signed.
                if (static_cast<unsigned char>(c) < 0x20 && c != '\t') {
                    throw LineError{"the line holds a control character"};
                }
            }
            const std::vector<Token> tokens = tokenize(line);
            if (tokens.empty()) {
                continue;
            }
            InputScriptStep step = parseLine(tokens);
            if (step.kind == Kind::Remember) {
                // Filled in line order, so a remember further down does not help an earlier
                // expect. Paths are compared as text and must be spelt the same in both.
                remembered.insert(step.path);
            } else if ((step.kind == Kind::ExpectStill || step.kind == Kind::ExpectMoved) &&
                       !remembered.contains(step.path)) {
                throw LineError{"no earlier \"remember " + step.path + "\" to compare with"};
            }
            step.line = number;
            step.source = trimmed(line);
            result.steps.push_back(std::move(step));
        } catch (const LineError& e) {
            result.errors.push_back({number, e.message});
        }
    }
    return result;
}

InputScriptParser::Result InputScriptParser::load(const std::filesystem::path& file) {
    Result result;
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        result.errors.push_back({0, "cannot read the script: " + ec.message()});
        return result;
    }
    if (size > kMaxFileSize) {
        result.errors.push_back({0, "the script is larger than 1 MiB"});
        return result;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Catches a file that could not be opened. An empty file passes, because inserting nothing
    // sets the fail state on `text` and not on `in`; parse() then returns neither steps nor
    // errors.
    if (!in) {
        result.errors.push_back({0, "cannot read the script"});
        return result;
    }
    return parse(text.str());
}

} // namespace engine
