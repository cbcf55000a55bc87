#pragma once

namespace library {

// A bounded counter: fills up to `total`, and an increase that overflows keeps its excess in
// `remnant`.
class Accumulator final {
public:
    float current = 0;
    float remnant = 0;
    float total = 0;

    void Increase(float value);
    void Decrease(float value);
    bool IsFull() const { return current >= total; }
    bool IsEmpty() const { return total > 0 && current == remnant; }
    // Starts again from the carried excess, at most `total`.
    void Reset();
    void Reset(float value) { current = value; }
    void Fill() { current = total; }
    void Deplete() { current = 0; }
    // The fill level in 0..1; 1 without a capacity.
    float GetAlpha() const { return total > 0 ? current / total : 1; }
    // The fill level in whole percent, halves to even; 100 without a capacity.
    int GetPercentage() const;
};

} // namespace library
