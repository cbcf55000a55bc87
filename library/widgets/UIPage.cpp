/*
 * Cuts a bound list into pages as long as the slot vector and draws one page at a time. Binding
 * counts the pages and a button press moves the page number, and both end in showPage, which fills
 * the slots, the label and the button states from that number. The page number starts at 1.
 */
#include "library/widgets/UIPage.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace library {

void UIPage::refresh() {
    showPage();
}

void UIPage::setCurrentPage(int page) {
    // The clamp needs a page count of at least 1, which bind guarantees even for an empty list.
    _currentPage = m_Data ? std::clamp(page, 1, _totalPage) : 1;
}

void UIPage::start() {
    // The listeners hold the page weakly, so a button never keeps it alive.
    const std::weak_ptr<UIPage> self = std::static_pointer_cast<UIPage>(shared_from_this());
    const auto wire = [&](const std::shared_ptr<engine::Button>& button, int step) {
        return button ? button->onClick.addListener([self, step] {
            if (const auto page = self.lock()) {
                page->turn(step);
            }
        })
                      : 0;
    };
    leftListener = wire(leftBtn, -1);
    rightListener = wire(rightBtn, 1);
}

void UIPage::onDestroy() {
    if (leftBtn) {
        leftBtn->onClick.removeListener(leftListener);
    }
    if (rightBtn) {
        rightBtn->onClick.removeListener(rightListener);
    }
}

void UIPage::bind(std::shared_ptr<ListData> entries) {
    m_Data = std::move(entries);
    const int slots = static_cast<int>(itemList.size());
    if (slots == 0) {
        spdlog::error("{}:{}: UIPage on '{}' has no slots", __FILE__, __LINE__, gameObject().name());
    }
    // Both counts become floats before the division, or the part page would be lost: 7 entries in
    // 3 slots give 2.33, rounded up to 3 pages.
    const float ratio = slots > 0 ? static_cast<float>(m_Data->count()) / static_cast<float>(slots) : 0.0f;
    spdlog::info("page:{}", ratio);
    _totalPage = std::max(1, static_cast<int>(std::ceil(ratio)));
    showPage();
}

void UIPage::turn(int step) {
    if (!m_Data) {
        spdlog::error("{}:{}: UIPage on '{}': page turned before SetData", __FILE__, __LINE__,
                      gameObject().name());
        return;
    }
    setCurrentPage(std::max(_currentPage + step, 1));
    showPage();
}

void UIPage::showPage() {
    if (!m_Data) {
        spdlog::error("{}:{}: UIPage on '{}': page shown before SetData", __FILE__, __LINE__,
                      gameObject().name());
        return;
    }
    if (pageNumText) {
        pageNumText->text = std::to_string(_currentPage) + "/" + std::to_string(_totalPage);
    }
    if (leftBtn) {
        leftBtn->setEnabled(_currentPage != 1);
    }
    if (rightBtn) {
        rightBtn->setEnabled(_currentPage != _totalPage);
    }
    currentData.clear();
    const int slots = static_cast<int>(itemList.size());
    const int count = m_Data->count();
    for (int slot = 0; slot < slots; ++slot) {
        const auto& item = itemList[static_cast<std::size_t>(slot)];
        // With 3 slots, page 3 starts at index 6, so a list of 7 fills the first slot and hides
        // the other two. A null slot still uses up its index, and that entry is not shown.
        const int index = slots * (_currentPage - 1) + slot;
        if (!item) {
            continue;
        }
        if (index < count) {
            const ListEntry entry = m_Data->entry(index);
            item->SetData(entry);
            item->gameObject().setActive(true);
            currentData.push_back(entry);
        } else {
            item->gameObject().setActive(false);
        }
    }
    // Raised last, so a handler already reads the new page from GetCurrentData.
    if (currentPageChange) {
        currentPageChange();
    }
}

} // namespace library
