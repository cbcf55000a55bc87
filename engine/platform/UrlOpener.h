#pragma once

#include <functional>
#include <string>

namespace engine {

// Opens a web link in the player's browser or store. Headless runs and tests never start a
// browser: the link is only logged. Only http and https links are opened.
class UrlOpener final {
public:
    // Set once at start-up from the command line; until then the opener stays headless.
    static void setHeadless(bool headless);
    // True when the link was handed on (or logged, headless); false when refused or the
    // platform failed, with a log line.
    static bool open(const std::string& url);

    // Tests: links reach `receive` in place of the platform (an empty function removes it).
    using Receiver = std::function<void(const std::string& url)>;
    static void setReceiver(Receiver receive);
    // Back to headless with no receiver.
    static void reset();
};

} // namespace engine
