#pragma once

#include "engine/math/Vector2.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A length of time in a test script: rendered frames, or seconds of unscaled time.
struct InputScriptDuration {
    double value = 0;
    bool seconds = false;
};

// Where a scripted pointer goes: an object by its scene path, or a window point in pixels.
struct InputScriptTarget {
    std::string path;
    Vector2 point;
    bool isPoint = false;
};

// One name of a scene path: "NAME", or "NAME#k" for the k-th sibling of that name (from 0), for
// objects that share a name, such as the handles of a road. A '#' not followed by digits only is
// part of the name.
struct InputScriptPathName {
    std::string_view name;
    std::optional<std::size_t> index;

    static constexpr std::size_t kHuge = 1'000'000'000;

    static InputScriptPathName split(std::string_view text) {
        const std::size_t hash = text.rfind('#');
        if (hash == std::string_view::npos || hash == 0 || hash + 1 == text.size() ||
            text.find_first_not_of("0123456789", hash + 1) != std::string_view::npos) {
            return {text, std::nullopt};
        }
        std::size_t index = 0;
        for (const char c : text.substr(hash + 1)) {
            // Far past any sibling list: saturate rather than wrap.
            index = index > kHuge ? kHuge : index * 10 + static_cast<std::size_t>(c - '0');
        }
        return {text.substr(0, hash), index};
    }
};

// One step of a test script, as InputScriptParser reads it and InputScriptRunner runs it.
struct InputScriptStep {
    enum class Kind {
        Wait,          // duration
        WaitExists,    // path, duration as the timeout
        WaitActive,    // path, duration as the timeout
        Click,         // from
        Drag,          // from, to, duration in frames
        Key,           // key (an SDL keycode), or back
        Type,          // text: typed into the focused field in one frame
        Screenshot,    // path of the PNG file
        ExpectText,    // path, text, duration as the timeout (0 frames: at once)
        ExpectAtLeast, // path, number, duration as the timeout: the Text reads a number >= it
        Remember,      // path: notes that object and where it stands
        ExpectStill,   // path remembered earlier: the object stands where it was noted
        ExpectMoved,   // path remembered earlier, duration as the timeout: it left that place
        Quit,
    };

    Kind kind = Kind::Quit;
    // Where the step stands in its file, for messages: its line number and text.
    int line = 0;
    std::string source;

    InputScriptDuration duration;
    std::string path;
    InputScriptTarget from;
    InputScriptTarget to;
    int key = 0;
    bool back = false; // Escape: the platform reports it as the back key
    std::string text;
    double number = 0;
};

} // namespace engine
