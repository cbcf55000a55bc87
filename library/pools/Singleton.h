#pragma once

namespace library {

// A lazily made single instance of a plain class, safe to read from any thread: the first read
// constructs T exactly once, and later reads take no lock. The instance lives to the end of the
// run. A T with a private constructor declares `friend class Singleton<T>`.
template <class T>
class Singleton {
public:
    static T& Instance() {
        // The language makes this initialisation thread-safe and once-only.
        static T instance;
        return instance;
    }

protected:
    Singleton() = default;
};

} // namespace library
