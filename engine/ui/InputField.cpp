/*
 * Edits one line of text from the frame's key and text input while the field has the focus. Typing
 * and text set from code both end in assign(), which filters through accept(), stores the result,
 * refreshes the label and reports the change if asked. Return, deselection and disabling all end
 * the edit through DeactivateInputField(), whose early return keeps onEndEdit to one call per
 * edit.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <SDL_keycode.h>

#include <cmath>

namespace engine {
namespace {

// The byte length of the last UTF-8 character of `text`.
std::size_t lastCharacterBytes(const std::string& text) {
    // UTF-8 continuation bytes look like 10xxxxxx, so the scan goes back until it meets a byte
    // that does not. For the bytes C3 A9 it passes A9, stops at C3 and returns 2. Empty text gives
    // 0 through the final min.
    std::size_t n = 1;
    while (n < text.size() && (static_cast<unsigned char>(text[text.size() - n]) & 0xC0) == 0x80) {
        ++n;
    }
    return std::min(n, text.size());
}

// The UTF-8 characters of `text`, each as its own string.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        // Starting at 1 makes each piece at least one byte long, which lets accept() read its
        // first byte unchecked.
        std::size_t n = 1;
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) {
            ++n;
        }
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

} // namespace

void InputField::ActivateInputField() {
    focused = true;
    refreshDisplay();
}

void InputField::DeactivateInputField() {
    if (!focused) {
        return;
    }
    // Cleared before the listeners run, so a listener that ends the edit again gets the early
    // return above.
    focused = false;
    refreshDisplay();
    onEndEdit.invoke(value);
}

void InputField::OnPointerClick(PointerEventData& data) {
    if (data.button == 1 && IsInteractable()) {
        ActivateInputField();
    }
}

void InputField::OnSelect() {}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::update() {
    if (!focused) {
        return;
    }
    // Works on a copy so that Backspace and typing in the same frame give a single onValueChanged.
    std::string next = value;
    if (Input::getKeyDown(SDLK_BACKSPACE) && !next.empty()) {
        next.erase(next.size() - lastCharacterBytes(next));
    }
    next = accept(next, Input::textInput());
    assign(next, true);
    if (Input::getKeyDown(SDLK_RETURN) || Input::getKeyDown(SDLK_KP_ENTER)) {
        // Clears the selection only if this field holds it. If that already ends the edit through
        // OnDeselect(), the call below does nothing.
        if (EventSystem::currentSelectedGameObject().get() == &gameObject()) {
            EventSystem::SetSelectedGameObject(nullptr);
        }
        DeactivateInputField();
    }
}

void InputField::lateUpdate() {
    Selectable::lateUpdate();
    refreshDisplay();
}

void InputField::onDisable() {
    Selectable::onDisable();
    DeactivateInputField();
}

void InputField::assign(const std::string& text, bool sendCallback) {
    // Filters the whole text from empty, including what update() has already filtered. A stored
    // value therefore also gets cut to a contentType or characterLimit changed since, at the
    // focused field's next update().
    const std::string next = accept({}, text);
    if (next == value) {
        return;
    }
    value = next;
    refreshDisplay();
    if (sendCallback) {
        onValueChanged.invoke(value);
    }
}

std::string InputField::accept(std::string text, const std::string& typed) const {
    std::size_t count = decodeUtf8(text).size();
    for (const std::string& c : characters(typed)) {
        if (characterLimit > 0 && count >= static_cast<std::size_t>(characterLimit)) {
            break;
        }
        const unsigned char first = static_cast<unsigned char>(c[0]);
        // Drops control characters such as tab and newline; the bytes of multi-byte characters are
        // 0x80 or more and pass.
        bool ok = first >= 0x20 && first != 0x7F;
        // The rules look at what has been accepted so far: a decimal field turns "-1.5.2" into
        // "-1.52", and an integer field turns "1-2a" into "12". Rejected characters do not use up
        // the limit.
        if (contentType != ContentType::Standard) {
            const bool digit = first >= '0' && first <= '9';
            const bool minus = c == "-" && text.empty();
            const bool point =
                contentType == ContentType::DecimalNumber && c == "." && text.find('.') == std::string::npos;
            ok = digit || minus || point;
        }
        if (ok) {
            text += c;
            ++count;
        }
    }
    return text;
}

void InputField::refreshDisplay() {
    if (const auto label = textComponent.lock()) {
        label->supportRichText = false;
        // A caret blinking at the end while focused, on rendered time so a paused battle still shows it.
        const bool caret = focused && std::fmod(Time::unscaledTime(), 1.0) < 0.5;
        label->text = caret ? value + "|" : value;
    }
    if (const auto hint = placeholder.lock()) {
        hint->setEnabled(value.empty() && !focused);
    }
}

} // namespace engine
