#pragma once

#include "engine/scene/Component.h"
#include "library/screens/TemplateLinks.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace battle {
class WuXingTransport;
}

namespace engine {
class Button;
class Text;
} // namespace engine

namespace screens {

class WuXingUI;

// A mode of the five-element screen: one price and one purchase button per unlock (entry k
// belongs to element or level k + 1). Each button buys its own entry, so a tap never depends on
// what the toolkit has selected.
class WuXingMode : public engine::Component {
public:
    // Prices, and buttons shown while their entry is locked.
    void setData(const std::shared_ptr<battle::WuXingTransport>& t);
    // Buys entry `k` when the diamonds are more than its price (else the "noDiamond" toast), then
    // refreshes this panel and the screen's summary of the mode.
    void clickFun(int k);

    std::shared_ptr<engine::Text> descText;
    std::vector<std::shared_ptr<engine::Text>> diamondTexts;
    std::vector<std::shared_ptr<engine::Button>> btns;
    std::vector<std::shared_ptr<engine::Text>> btnTexts;
    std::weak_ptr<WuXingUI> parent;
    std::shared_ptr<battle::WuXingTransport> _wxT;
    library::TemplateLinks links;

protected:
    struct Family {
        int mode;
        const char* descKey;
        int (battle::WuXingTransport::*price)(int) const;
        bool (battle::WuXingTransport::*unlocked)(int) const;
        void (battle::WuXingTransport::*unlock)(int);
        // Entries bought in order: k only once k - 1 is unlocked.
        bool inOrder;
    };
    explicit WuXingMode(const Family& family) : family(family) {}
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    bool tappable(std::size_t k) const;

    Family family;
    std::vector<std::pair<std::shared_ptr<engine::Button>, int>> clicks;
};

class WuXingModeA final : public WuXingMode {
public:
    WuXingModeA();
};

class WuXingModeB final : public WuXingMode {
public:
    WuXingModeB();
};

class WuXingModeC final : public WuXingMode {
public:
    WuXingModeC();
};

} // namespace screens
