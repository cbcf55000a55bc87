#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace battle {

// A buffable unit attribute: a base value and the changes buffs recorded on it. The value is
// the base plus the recorded changes, in the order they were recorded. A kind's recomputation
// writes a new base and the changes still apply on top; removing a change takes out exactly that
// change, so whatever the order in which buffs end, the value is the base once all have ended.
template <class T>
class Attribute final {
public:
    // Names one recorded change; 0 names none.
    using Token = std::uint32_t;

    Attribute(T base = T{}) : baseValue(base), effective(base) {}
    // Writes a new base (the changes stay).
    Attribute& operator=(T base) {
        setBase(base);
        return *this;
    }

    operator T() const { return effective; }
    T value() const { return effective; }
    T base() const { return baseValue; }
    void setBase(T base) {
        baseValue = base;
        recompute();
    }

    // Records `delta` over the value and returns its token.
    Token add(T delta) {
        const Token token = ++lastToken;
        changes.push_back({token, delta});
        recompute();
        return token;
    }
    // Takes out exactly the change `token` recorded; false when it is not recorded (removed
    // already, or 0).
    bool remove(Token token) {
        const auto it =
            std::find_if(changes.begin(), changes.end(), [&](const Change& c) { return c.token == token; });
        if (it == changes.end()) {
            return false;
        }
        changes.erase(it);
        recompute();
        return true;
    }
    std::size_t changeCount() const { return changes.size(); }

private:
    struct Change {
        Token token;
        T delta;
    };

    void recompute() {
        T sum = baseValue;
        for (const Change& c : changes) {
            sum = static_cast<T>(sum + c.delta);
        }
        effective = sum;
    }

    T baseValue;
    T effective;
    std::vector<Change> changes;
    Token lastToken = 0;
};

} // namespace battle
