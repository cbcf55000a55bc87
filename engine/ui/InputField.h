#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/SelectionHandlers.h"
#include "engine/ui/UIEvent.h"

#include <memory>
#include <string>

namespace engine {

class Graphic;
class Text;

// A one-line text box. A click focuses it; typed characters (SDL text input) are appended
// while it has the focus, Backspace removes the last one, and Return or a press elsewhere ends
// the edit. Number fields take digits, a leading minus sign and, for decimals, one point.
class InputField final : public Selectable,
                         public IPointerClickHandler,
                         public ISelectHandler,
                         public IDeselectHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber };

    ContentType contentType = ContentType::Standard;
    // Characters at most; 0 for no limit.
    int characterLimit = 0;
    // Shows the text; the placeholder shows while the text is empty.
    std::weak_ptr<Text> textComponent;
    std::weak_ptr<Graphic> placeholder;
    // Both fire on typing and on changes from code.
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    const std::string& text() const { return value; }
    // Filtered like typed text.
    void setText(const std::string& text) { assign(text, true); }
    void SetTextWithoutNotify(const std::string& text) { assign(text, false); }
    bool isFocused() const { return focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void update() override;
    void lateUpdate() override;
    void onDisable() override;

private:
    void assign(const std::string& text, bool sendCallback);
    // `text` with what `typed` adds after it, keeping only what the content type allows.
    std::string accept(std::string text, const std::string& typed) const;
    void refreshDisplay();

    std::string value;
    bool focused = false;
};

} // namespace engine
