#pragma once

#include "engine/scene/Component.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"

#include <memory>
#include <string>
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

// A summary on the five-element screen: what its mode has unlocked, and the button that shows
// that mode.
class WuXingShowInfo : public engine::Component {
public:
    // Switches the screen to this summary's mode.
    void showFun();
    virtual void setText(const std::shared_ptr<battle::WuXingTransport>& t) = 0;

    std::shared_ptr<engine::Text> nameLabel;
    std::shared_ptr<engine::Button> showBtn;
    std::shared_ptr<engine::Text> showBtnText;
    std::weak_ptr<WuXingUI> parent;
    library::TemplateLinks links;

protected:
    explicit WuXingShowInfo(int mode) : mode(mode) {}
    void awake() override;
    void onDestroy() override { bindings.clear(); }
    // The name and the button's caption.
    void setHeading(const std::string& nameKey);

private:
    int mode;
    library::ScreenBindings bindings;
};

// The summary of an element-by-element mode: one line per element, unlocked or locked.
class WuXingElementInfo : public WuXingShowInfo {
public:
    void setText(const std::shared_ptr<battle::WuXingTransport>& t) override;

    // Entry i belongs to element i + 1.
    std::vector<std::shared_ptr<engine::Text>> stateTexts;

protected:
    using Unlocked = bool (battle::WuXingTransport::*)(int) const;
    WuXingElementInfo(int mode, const char* nameKey, Unlocked unlocked)
        : WuXingShowInfo(mode), nameKey(nameKey), unlocked(unlocked) {}
    void awake() override;

private:
    const char* nameKey;
    Unlocked unlocked;
};

// Same element.
class WuXingShowInfoA final : public WuXingElementInfo {
public:
    WuXingShowInfoA();
};

// Generating pair.
class WuXingShowInfoB final : public WuXingElementInfo {
public:
    WuXingShowInfoB();
};

// All five: the highest level unlocked ("Lv:0" with none).
class WuXingShowInfoC final : public WuXingShowInfo {
public:
    WuXingShowInfoC() : WuXingShowInfo(3) {}
    void setText(const std::shared_ptr<battle::WuXingTransport>& t) override;

    std::shared_ptr<engine::Text> lvText;

protected:
    void awake() override;
};

} // namespace screens
