/*
 * Splits text with colour tags into runs of one colour each. tokenize() cuts it into literals and
 * tags, pairTags() marks the tags that have a partner, and parseRichText() walks the tokens with a
 * stack of colours whose top applies to the text. A tag that is malformed or has no partner is
 * kept as visible text, so no input is rejected.
 */
#include "engine/ui/RichText.h"

#include <cstddef>

namespace engine {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

struct Token {
    enum class Kind { Literal, Open, Close } kind;
    // A view into the text being parsed, which must outlive the tokens; the finished runs hold
    // copies.
    std::string_view raw;
    Color color;
    // Stays false for a tag without a partner, which is then shown as written.
    bool matched = false;
};

// The colour tag at the start of `text`, if it is a well-formed one.
std::optional<Token> openTag(std::string_view text) {
    if (!text.starts_with(kOpen)) {
        return std::nullopt;
    }
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view value = text.substr(kOpen.size(), end - kOpen.size());
    // The length check keeps a single quote mark from counting as both the opening and the closing
    // one.
    if (value.size() >= 2 && (value.front() == '\'' || value.front() == '"') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    Color color;
    // Insists on a leading #, so a tag with a colour name stays literal text.
    if (!value.starts_with('#') || !Color::TryParseHtml(value, color)) {
        return std::nullopt;
    }
    return Token{Token::Kind::Open, text.substr(0, end + 1), color};
}

std::vector<Token> tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t literalStart = 0;
    auto flush = [&](std::size_t upTo) {
        if (upTo > literalStart) {
            tokens.push_back({Token::Kind::Literal, text.substr(literalStart, upTo - literalStart), {}});
        }
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::string_view rest = text.substr(i);
        std::optional<Token> tag = openTag(rest);
        if (!tag && rest.starts_with(kClose)) {
            tag = Token{Token::Kind::Close, rest.substr(0, kClose.size()), {}};
        }
        if (!tag) {
            // A '<' that starts no tag stays in the current literal, because literalStart does not
            // move.
            ++i;
            continue;
        }
        // The text before the tag goes out first to keep the tokens in source order.
        flush(i);
        i += tag->raw.size();
        literalStart = i;
        tokens.push_back(*tag);
    }
    flush(text.size());
    return tokens;
}

void pairTags(std::vector<Token>& tokens) {
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Kind::Open) {
            open.push_back(i);
        } else if (tokens[i].kind == Token::Kind::Close && !open.empty()) {
            // A closing tag pairs with the nearest opening still waiting. With two openings and
            // one closing, the second opening is matched and the first is shown as text.
            tokens[open.back()].matched = true;
            tokens[i].matched = true;
            open.pop_back();
        }
    }
}

} // namespace

std::vector<TextRun> parseRichText(std::string_view text) {
    std::vector<Token> tokens = tokenize(text);
    // Has to finish before runs are built, since whether an opening tag counts depends on what
    // comes after it.
    pairTags(tokens);
    std::vector<TextRun> runs;
    std::vector<Color> colours;
    auto append = [&](std::string_view piece) {
        const std::optional<Color> colour = colours.empty() ? std::nullopt : std::optional(colours.back());
        // Joins neighbours of equal colour, so "a", a stray closing tag and "b" end up in one run.
        if (!runs.empty() && runs.back().color == colour) {
            runs.back().text += piece;
        } else {
            runs.push_back({std::string(piece), colour});
        }
    };
    for (const Token& t : tokens) {
        if (t.kind == Token::Kind::Literal || !t.matched) {
            append(t.raw);
        } else if (t.kind == Token::Kind::Open) {
            colours.push_back(t.color);
        } else {
            // The stack cannot be empty here: a matched closing tag follows its own opening, and
            // matched pairs nest.
            colours.pop_back();
        }
    }
    return runs;
}

} // namespace engine
