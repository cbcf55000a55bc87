#pragma once

#include "engine/math/Vector2.h"

#include <string>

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

// One step of a test script, as InputScriptParser reads it and InputScriptRunner runs it.
struct InputScriptStep {
    enum class Kind {
        Wait,          // duration
        WaitExists,    // path, duration as the timeout
        WaitActive,    // path, duration as the timeout
        Click,         // from
        Drag,          // from, to, duration in frames
        Key,           // key (an SDL keycode), or back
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
