#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace battle {

// A buffable unit attribute: a base value and the changes buffs recorded on it, each an amount
// or a share of the base. The value is the base plus, in the order they were recorded, every
// amount and every share times the base, each sum taken in the attribute's type. A share's part
// is share × base in the usual arithmetic (single precision for int and float attributes,
// double for double ones); an int attribute truncates it toward zero, as a cast does, so 0.5 of
// 7 is 3 and -0.5 of 7 is -3. A kind's recomputation writes a new base: the amounts still apply
// and the shares follow it. Removing a change takes out exactly that change, so whatever the
// order in which buffs end, the value is the base once all have ended.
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
    Token add(T delta) { return record({0, delta, 0.0f, false}); }
    // Records `share` of the base (0.5 adds half of it, -0.5 takes half away) and returns its
    // token.
    Token addShare(float share) { return record({0, T{}, share, true}); }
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
        T amount;
        float share;
        bool isShare;
    };

    Token record(Change change) {
        change.token = ++lastToken;
        changes.push_back(change);
        recompute();
        return change.token;
    }
    T partOf(const Change& c) const { return c.isShare ? static_cast<T>(c.share * baseValue) : c.amount; }
    void recompute() {
        T sum = baseValue;
        for (const Change& c : changes) {
            sum = static_cast<T>(sum + partOf(c));
        }
        effective = sum;
    }

    T baseValue;
    T effective;
    std::vector<Change> changes;
    Token lastToken = 0;
};

} // namespace battle
