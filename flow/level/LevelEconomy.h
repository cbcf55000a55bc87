#pragma once

namespace flow {

// The gold and the castle life of one battle, with the operations towers, monsters and screens
// change them through. Every change raises its event ("goldChange", "life_change") for the
// battle screen.
class LevelEconomy final {
public:
    // The map's starting gold and life; no event.
    void start(int startGold, int startLife) {
        goldValue = startGold;
        lifeValue = startLife;
    }
    int gold() const { return goldValue; }
    int life() const { return lifeValue; }

    // Doubled while the double-gold boost runs; no clamp.
    void AddGold(int value);
    // Floors at 0.
    void MinusGold(int value);
    // A price equal to the gold is payable.
    bool hasGold(int value) const { return goldValue >= value; }
    // A sale's refund, straight into the gold: the double-gold boost doubles earnings, and a
    // doubled refund would let a build-and-sell loop make gold.
    void refund(int value);
    // Floors at 0.
    void MinusLife(int value);
    // 3 above 17 life, 2 above 4, 1 above 0, else 0, whatever life the map starts with.
    int getStarNum() const;

private:
    int goldValue = 0;
    int lifeValue = 20;
};

} // namespace flow
