#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace battle {

// A buffable unit attribute: a base value and the changes buffs recorded on it, each an amount,
// a share of the base or a factor. The value is the base plus, in the order they were recorded,
// every amount and every share times the base, each sum taken in the attribute's type; that sum
// is then multiplied by every factor in turn. A share's part is share × base in the usual
// arithmetic (single precision for int and float attributes, double for double ones); an int
// attribute truncates it toward zero, as a cast does, so 0.5 of 7 is 3 and -0.5 of 7 is -3, and
// truncates each product by a factor alike. Factors are what slows and stops need: two slows of
// a half make a quarter, and a stop holds at 0 whatever else runs. A kind's recomputation writes
// a new base: the amounts still apply and the shares and factors follow it. Removing a change
// takes out exactly that change, so whatever the order in which buffs end, the value is the base
// once all have ended. With a least value set, the changes never take the value below it (nor
// below a base already under it).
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
    Token add(T delta) { return record({0, delta, 0.0f, Kind::Amount}); }
    // Records `share` of the base (0.5 adds half of it, -0.5 takes half away) and returns its
    // token.
    Token addShare(float share) { return record({0, T{}, share, Kind::Share}); }
    // Records a factor over the value (0.5 halves it, 0 holds it at 0) and returns its token.
    Token addFactor(float factor) { return record({0, T{}, factor, Kind::Factor}); }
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
    // The changes never take the value below `least`; kept for the attribute's life.
    void keepAtLeast(T least) {
        floor = least;
        hasFloor = true;
        recompute();
    }

private:
    enum class Kind : std::uint8_t { Amount, Share, Factor };
    struct Change {
        Token token;
        T amount;
        // The share or the factor.
        float share;
        Kind kind;
    };

    Token record(Change change) {
        change.token = ++lastToken;
        changes.push_back(change);
        recompute();
        return change.token;
    }
    T partOf(const Change& c) const {
        return c.kind == Kind::Share ? static_cast<T>(c.share * baseValue) : c.amount;
    }
    void recompute() {
        T sum = baseValue;
        for (const Change& c : changes) {
            if (c.kind != Kind::Factor) {
                sum = static_cast<T>(sum + partOf(c));
            }
        }
        for (const Change& c : changes) {
            if (c.kind == Kind::Factor) {
                sum = static_cast<T>(sum * c.share);
            }
        }
        if (hasFloor) {
            sum = std::max(sum, std::min(baseValue, floor));
        }
        effective = sum;
    }

    T baseValue;
    T effective;
    std::vector<Change> changes;
    Token lastToken = 0;
    T floor{};
    bool hasFloor = false;
};

} // namespace battle
