/*
 * Gives a web link to one destination: the receiver if one is set, else the log when headless,
 * else the platform through SDL. The link check comes first, so neither receiver nor platform sees
 * a refused link. The methods share one process-wide State without a lock, so calls must not
 * overlap between threads.
 */
#include "engine/platform/UrlOpener.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <utility>

namespace engine {
namespace {

struct State {
    bool headless = true;
    UrlOpener::Receiver receiver;
};

State& state() {
    static State s;
    return s;
}

// A text shorter than the prefix is unequal, not an error, because compare clips the range to the
// characters present.
bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// A link from content could name a local file or a program's scheme; only web pages go out.
bool isWebLink(const std::string& url) {
    for (const std::string scheme : {"https://", "http://"}) {
        if (startsWith(url, scheme) && url.size() > scheme.size()) {
            return true;
        }
    }
    return false;
}

} // namespace

void UrlOpener::setHeadless(bool headless) {
    state().headless = headless;
}

bool UrlOpener::open(const std::string& url) {
    if (!isWebLink(url)) {
        spdlog::warn("not a web link, not opened: \"{}\"", url);
        return false;
    }
    State& s = state();
    if (s.receiver) {
        s.receiver(url);
        return true;
    }
    if (s.headless) {
        spdlog::info("headless: the link {} is not opened in a browser", url);
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        spdlog::warn("the platform could not open {}: {}", url, SDL_GetError());
        return false;
    }
    spdlog::info("opened {}", url);
    return true;
}

void UrlOpener::setReceiver(Receiver receive) {
    state().receiver = std::move(receive);
}

void UrlOpener::reset() {
    state() = State{};
}

} // namespace engine
