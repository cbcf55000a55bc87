#pragma once

#include <coroutine>
#include <utility>

namespace engine {

// Sole owner of a coroutine frame: destroys it when dropped, moves but never copies. The return
// types of the engine's and the library's coroutines hold their frames through it.
template <class Promise>
class UniqueCoroutine final {
public:
    using Handle = std::coroutine_handle<Promise>;

    UniqueCoroutine() = default;
    explicit UniqueCoroutine(Handle h) : frame(h) {}
    UniqueCoroutine(UniqueCoroutine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    UniqueCoroutine& operator=(UniqueCoroutine&& other) noexcept {
        if (this != &other) {
            reset();
            frame = std::exchange(other.frame, {});
        }
        return *this;
    }
    UniqueCoroutine(const UniqueCoroutine&) = delete;
    UniqueCoroutine& operator=(const UniqueCoroutine&) = delete;
    ~UniqueCoroutine() { reset(); }

    Handle get() const { return frame; }
    // Hands the frame to a new owner.
    Handle release() { return std::exchange(frame, {}); }
    explicit operator bool() const { return static_cast<bool>(frame); }
    void reset() {
        if (frame) {
            frame.destroy();
            frame = {};
        }
    }

private:
    Handle frame;
};

} // namespace engine
