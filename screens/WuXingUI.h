#pragma once

#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"
#include "library/screens/UIView.h"

#include <any>
#include <memory>
#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace screens {

class WuXingMode;
class WuXingModeA;
class WuXingModeB;
class WuXingModeC;
class WuXingShowInfo;
class WuXingShowInfoA;
class WuXingShowInfoB;
class WuXingShowInfoC;

// The five-element screen ("wuxingui"): the combination unlocks sold for diamonds, one mode per
// kind (same element, generating pair, all five by level), with a summary of each on the left.
// It always opens in the first mode.
class WuXingUI final : public library::UIView {
public:
    // Shows mode panel `m` (1, 2 or 3) filled from the controller's transport; other values hide
    // all three.
    void switchMode(int m);
    void closeFun();
    void langChangeFun(const std::string& eventName, std::any& data) override;
    // The summary of mode `m`; null for other values.
    std::shared_ptr<WuXingShowInfo> info(int m) const;

    std::shared_ptr<engine::Text> titleText;
    std::shared_ptr<engine::Button> closeBtn;
    std::shared_ptr<WuXingShowInfoA> aInfo;
    std::shared_ptr<WuXingShowInfoB> bInfo;
    std::shared_ptr<WuXingShowInfoC> cInfo;
    std::shared_ptr<engine::Text> titleLabel;
    std::shared_ptr<WuXingModeA> A;
    std::shared_ptr<WuXingModeB> B;
    std::shared_ptr<WuXingModeC> C;
    library::TemplateLinks links;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    library::ScreenBindings bindings;
};

} // namespace screens
