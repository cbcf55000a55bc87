#pragma once

#include "engine/scene/Component.h"

#include <any>
#include <string>

namespace library {

// Base of the screens that relabel themselves when the language changes: while enabled it is
// registered for "languageChangeEvent". Screens override langChangeFun; one that overrides the
// enable or disable hook calls the base's too.
class UIView : public engine::Component {
public:
    virtual std::string Name() const { return {}; }
    // Rewrites the screen's labels; the base does nothing.
    virtual void langChangeFun(const std::string& eventName, std::any& data);
    virtual void playOpenAudio();
    virtual void playCloseAudio();

    // A sound effect by key, without completion callback or extra limit.
    void playSound(const std::string& key);

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace library
