#pragma once

#include "library/screens/UIManager.h"
#include "screens/PromptUI.h"
#include "screens/TooltipItem.h"

#include <string>
#include <vector>

namespace tests {

// The texts of the toasts standing on the screen now (the prompt's hidden template left out).
inline std::vector<std::string> shownToasts() {
    std::vector<std::string> texts;
    const auto screen = library::UIManager::getUI("promptui");
    const auto prompt = screen ? screen->getComponent<screens::PromptUI>() : nullptr;
    if (!prompt) {
        return texts;
    }
    for (const auto& item : screen->getComponentsInChildren<screens::TooltipItem>()) {
        if (item != prompt->item && item->label) {
            texts.push_back(item->label->text);
        }
    }
    return texts;
}

} // namespace tests
