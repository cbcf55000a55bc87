#pragma once

#include "engine/input/InputScriptStep.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Reads the text format of --input-script: one step a line, '#' starts a comment, tokens
// split at spaces, double quotes keep spaces in a token (escapes \" \\ \n \t):
//   wait 30 | wait 1.5s                      frames, or seconds of unscaled time
//   wait exists PATH [TIMEOUT]               also `wait active`; the timeout defaults to 60s
//   click PATH | click X,Y                   an object by scene path, or a window point
//   drag FROM TO [FRAMES]                    FROM and TO as for click; 10 frames by default
//   key NAME                                 an SDL key name: a, space, Return, Escape, F1
//   type "TEXT"                              TEXT typed into the focused field, in one frame
//   screenshot FILE.png
//   expect text PATH "TEXT" [TIMEOUT]        the Text on that object shows exactly TEXT, at once
//                                            or within the timeout
//   remember PATH                            notes that object and where it stands
//   expect still PATH                        it stands where it was noted (needs an earlier
//                                            remember PATH)
//   expect moved PATH [TIMEOUT]              it left that place, at once or within the timeout
//   quit
// In a PATH, NAME#k is the k-th (from 0) of the siblings named NAME.
// The input is outside data: every fault is reported with its line, nothing is trusted.
class InputScriptParser final {
public:
    static constexpr std::size_t kMaxLineLength = 4096;
    static constexpr std::uintmax_t kMaxFileSize = 1 << 20;
    static constexpr double kDefaultTimeoutSeconds = 60;
    static constexpr int kDefaultDragFrames = 10;
    static constexpr std::size_t kMaxSiblingIndex = 99'999;

    struct Error {
        int line = 0; // 0 for the file as a whole
        std::string message;
    };
    struct Result {
        std::vector<InputScriptStep> steps;
        std::vector<Error> errors; // every bad line; the steps are unusable when not empty
    };

    static Result parse(std::string_view text);
    static Result load(const std::filesystem::path& file);
};

} // namespace engine
