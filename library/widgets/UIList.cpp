/*
 * Shows a long list through a small pool of cells, giving a cell only to the rows inside the
 * scrolled window. Data edits and scroll movements raise isRefresh, and the late update then runs
 * one layout: it sizes the content object, derives the row window from that object's position,
 * recycles the cells outside it and binds and places the rest. A bound cell stands in listItems
 * and, under its row number, in dataIndexToItems; a free one waits in templates with index -1.
 * Changes of cell size or spacing take another path, through layoutDirty and applyLayout.
 */
#include "library/widgets/UIList.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace library {
namespace {

// Cells of `cell` with `gap` between them that fit in `length`: at least one, so a viewport
// smaller than a cell still shows one line and no count divides by zero.
int cellsAlong(float length, float cell, float gap) {
    const float stride = cell + gap;
    if (!(stride > 0)) {
        return 1;
    }
    // The last cell needs no gap after it, hence the added gap: length 320 with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3. The 0.001 keeps an exact fit from losing a cell to rounding.
    const float n = std::floor((length + gap + 0.001f) / stride);
    // Written as a negation so that NaN also ends here, before the cast to int.
    if (!(n >= 1)) {
        return 1;
    }
    return n >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(n);
}

// Rounds up for a count that is not negative, so 10 rows at 3 per line make 4 lines. b must not be
// 0; callers pass results of cellsAlong, which are at least 1.
int ceilDiv(int a, int b) {
    return a / b + (a % b != 0 ? 1 : 0);
}

// v kept in 1 .. max(m, 1): an empty list still lays out one cell's space.
int clampCount(int v, int m) {
    return std::clamp(v, 1, std::max(m, 1));
}

std::int64_t lineAt(float scrolled, float stride) {
    if (!(stride > 0)) {
        return 0;
    }
    const float line = std::floor(std::fabs(scrolled) / stride);
    return line >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<std::int64_t>(line);
}

void warnIfDegenerate(engine::Vector2 cell, engine::Vector2 gap) {
    if (!(cell.x + gap.x > 0) || !(cell.y + gap.y > 0)) {
        spdlog::error("{}:{}: UIList: cell size plus spacing must be positive; one cell per line is used",
                      __FILE__, __LINE__);
    }
}

} // namespace

void UIList::setCellSize(engine::Vector2 value) {
    if (value == m_CellSize) {
        return;
    }
    m_CellSize = value;
    warnIfDegenerate(m_CellSize, m_Spacing);
    layoutDirty = true;
}

void UIList::setSpacing(engine::Vector2 value) {
    if (value == m_Spacing) {
        return;
    }
    m_Spacing = value;
    warnIfDegenerate(m_CellSize, m_Spacing);
    layoutDirty = true;
}

// Frees the cells in use, then binds the first rows at once rather than at the late update, which
// still has to place them. The number of cells follows the viewport's present size; if that grows
// later, placeCells takes more.
void UIList::bind(std::shared_ptr<ListData> rows) {
    for (const auto& item : listItems) {
        item->index = -1;
        templates.push_back(item);
        item->gameObject().setActive(false);
    }
    listItems.clear();
    dataIndexToItems.clear();
    // These belong to free cells already at the front of the queue.
    hideList.clear();
    m_Data = std::move(rows);
    const int count = m_Data->count();
    const int needed = needCellNum();
    for (int i = 0; i < needed; ++i) {
        const auto item = GetItem();
        if (!item) {
            break;
        }
        // Cells beyond the last row go straight back to the queue, where the next pass can take
        // them again, so a short list creates at most one spare cell.
        if (i < count) {
            item->index = i;
            dataIndexToItems[i] = item;
            item->SetData(m_Data->entry(i));
        } else {
            item->index = -1;
            recycleItem(item);
        }
    }
    isRefresh = true;
}

int UIList::getItemNum() const {
    return m_Data ? m_Data->count() : 0;
}

void UIList::removeDataByIndex(int index) {
    if (!needsList("removeDataByIndex") || index < 0 || index >= m_Data->count()) {
        return;
    }
    // The cell is freed while its row number still matches the data. Cells of later rows keep
    // their numbers although the rows move up, and the next layout notices the difference and
    // rebinds them.
    if (const auto shown = dataIndexToItems.find(index); shown != dataIndexToItems.end()) {
        recycleItem(shown->second);
    }
    m_Data->removeAt(index);
    if (_selectIndex == index) {
        _selectIndex = -1;
    } else if (index < _selectIndex) {
        // The selection follows its row, so an edit never lands on the row after it.
        --_selectIndex;
    }
    isRefresh = true;
}

void UIList::upData(int index) {
    if (!needsList("upData") || index == 0) {
        return;
    }
    if (index < 1 || index >= m_Data->count()) {
        spdlog::error("{}:{}: UIList::upData: row {} outside 1..{}", __FILE__, __LINE__, index,
                      m_Data->count() - 1);
        return;
    }
    // Cells stay with their row numbers and only the data moves, so both shown cells are rebound
    // here. Moving up row 3 swaps it with row 2 and then selects 2.
    m_Data->swap(index, index - 1);
    rebindShown(index);
    rebindShown(index - 1);
    isRefresh = true;
    setSelectIndex(index - 1);
}

void UIList::downData(int index) {
    if (!needsList("downData") || index == m_Data->count() - 1) {
        return;
    }
    if (index < 0 || index >= m_Data->count() - 1) {
        spdlog::error("{}:{}: UIList::downData: row {} outside 0..{}", __FILE__, __LINE__, index,
                      m_Data->count() - 2);
        return;
    }
    m_Data->swap(index, index + 1);
    rebindShown(index);
    rebindShown(index + 1);
    isRefresh = true;
    setSelectIndex(index + 1);
}

void UIList::refreshData(int index) {
    if (!needsList("refreshData")) {
        return;
    }
    // Only one row number is remembered, and it stays until another call replaces it.
    _refreshIndex = index;
    isRefresh = true;
}

void UIList::setSelectIndex(int index) {
    if (!needsList("setSelectIndex") || index < 0 || index >= m_Data->count() || index == _selectIndex) {
        return;
    }
    // A row scrolled out of view has no cell, so the search may find nothing; the late update
    // highlights the cell when the row is shown again. With no selection, -1 is never a key of the
    // map.
    if (const auto old = dataIndexToItems.find(_selectIndex); old != dataIndexToItems.end()) {
        old->second->selected(false);
    }
    _selectIndex = index;
    if (const auto now = dataIndexToItems.find(_selectIndex); now != dataIndexToItems.end()) {
        now->second->selected(true);
    }
    // Raised last, so a handler that reads the selection already gets the new row.
    if (SelectedIndexChange) {
        SelectedIndexChange(index);
    }
}

// The extra line covers the one partly scrolled in at the edge, and the larger of the two counts
// serves both list directions. A 320 by 430 view without padding, with cells of 100 and gaps of
// 10, gives 3 * 4 + 4 = 16. The 64-bit product cannot overflow before it is capped.
int UIList::needCellNum() const {
    const engine::Vector2 view = viewportSize();
    const std::int64_t perX = cellsAlong(view.x - padding.horizontal(), m_CellSize.x, m_Spacing.x);
    const std::int64_t perY = cellsAlong(view.y - padding.vertical(), m_CellSize.y, m_Spacing.y);
    return static_cast<int>(std::min<std::int64_t>(perX * perY + std::max(perX, perY), INT_MAX));
}

void UIList::applyLayout() {
    if (layoutDirty) {
        layoutDirty = false;
        layout();
    }
}

void UIList::start() {
    const auto scroll = scrollRect.lock();
    if (!scroll) {
        spdlog::error("{}:{}: UIList on '{}' has no scroll view", __FILE__, __LINE__, gameObject().name());
        return;
    }
    // Every scroll movement schedules one full layout at the late update.
    const std::weak_ptr<UIList> self = std::static_pointer_cast<UIList>(shared_from_this());
    // The listener holds the list weakly, so the scroll view does not keep it alive.
    scrollListener = scroll->onValueChanged.addListener([self](engine::Vector2) {
        if (const auto list = self.lock()) {
            list->isRefresh = true;
        }
    });
}

void UIList::lateUpdate() {
    if (isRefresh) {
        // Cleared before the layout, so a refresh requested while it runs is kept for the next
        // frame.
        isRefresh = false;
        layout();
        // Set on every cell in use because a recycled cell may still carry the highlight of its
        // former row.
        for (const auto& item : listItems) {
            item->selected(_selectIndex != -1 && item->index == _selectIndex);
        }
    }
    // Deactivated here rather than when recycled, so a cell recycled and taken again within one
    // frame never blinks.
    for (const auto& object : hideList) {
        object->setActive(false);
    }
    hideList.clear();
}

void UIList::onDestroy() {
    if (const auto scroll = scrollRect.lock()) {
        scroll->onValueChanged.removeListener(scrollListener);
    }
}

bool UIList::needsList(const char* operation) const {
    if (!m_Data) {
        spdlog::error("{}:{}: UIList::{} before SetData", __FILE__, __LINE__, operation);
        return false;
    }
    return true;
}

bool UIList::horizontalList() const {
    const auto scroll = scrollRect.lock();
    return scroll && scroll->horizontal;
}

engine::Vector2 UIList::viewportSize() const {
    const auto scroll = scrollRect.lock();
    if (!scroll) {
        // A zero size makes cellsAlong fall back to one cell each way, so a list without a scroll
        // view still counts cells without failing.
        return {};
    }
    if (const auto view = scroll->viewport.lock()) {
        return view->rect().size();
    }
    return engine::requireRectTransform(scroll->gameObject()).rect().size();
}

std::shared_ptr<UIListItem> UIList::GetItem() {
    std::shared_ptr<UIListItem> item;
    if (!templates.empty()) {
        item = templates.front();
        templates.pop_front();
        // A cell taken again in the frame it was recycled must leave hideList, or the late update
        // would deactivate it while in use.
        std::erase(hideList, item->gameObjectPtr());
    } else {
        const auto object = itemTemplate ? itemTemplate() : nullptr;
        item = object ? object->getComponent<UIListItem>() : nullptr;
        if (!item) {
            spdlog::error("{}:{}: UIList on '{}': the cell template makes no UIListItem", __FILE__, __LINE__,
                          gameObject().name());
            if (object) {
                engine::GameObject::destroy(object);
            }
            return nullptr;
        }
        const auto scroll = scrollRect.lock();
        const auto content = scroll ? scroll->content.lock() : nullptr;
        engine::Transform& parent = content ? content->transform() : transform();
        item->rectTransform().transform().setParent(&parent, false);
    }
    // Callers must give the cell its index and enter it in dataIndexToItems; here it only joins
    // listItems. They must also handle the null returned above.
    item->list = std::static_pointer_cast<UIList>(shared_from_this());
    listItems.push_back(item);
    item->gameObject().setActive(true);
    return item;
}

void UIList::recycleItem(std::shared_ptr<UIListItem> item) {
    hideList.push_back(item->gameObjectPtr());
    std::erase(listItems, item);
    templates.push_back(item);
    // The map entry has to go before the index is reset, since the index is its key.
    if (item->index != -1) {
        dataIndexToItems.erase(item->index);
        item->index = -1;
    }
}

void UIList::rebindShown(int index) {
    if (const auto shown = dataIndexToItems.find(index); shown != dataIndexToItems.end()) {
        shown->second->SetData(m_Data->entry(index));
    }
}

void UIList::layout() {
    // The size comes first because placeCells counts lines from the content's resulting size.
    setContentSize();
    placeCells();
}

void UIList::setContentSize() {
    const engine::Vector2 view = viewportSize();
    const engine::Vector2 stride = m_CellSize + m_Spacing;
    const int count = getItemNum();
    engine::RectTransform& rect = engine::requireRectTransform(gameObject());
    if (horizontalList()) {
        const int rows = cellsAlong(view.y - padding.vertical(), m_CellSize.y, m_Spacing.y);
        const float columns = static_cast<float>(ceilDiv(count, rows));
        // Each column brings one gap and the last needs none, so one is taken off: 4 columns of
        // 100 with gaps of 10 and no padding are 4 * 110 - 10 = 430 wide.
        rect.setSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                       columns * stride.x + padding.horizontal() - m_Spacing.x);
        rect.setSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, view.y);
    } else {
        const int perRow = cellsAlong(view.x - padding.horizontal(), m_CellSize.x, m_Spacing.x);
        const float rows = static_cast<float>(ceilDiv(count, perRow));
        rect.setSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, view.x);
        rect.setSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                       rows * stride.y + padding.vertical() - m_Spacing.y);
    }
}

void UIList::placeCells() {
    for (const auto& child : rectChildren()) {
        child->setAnchors({0, 1}, {0, 1});
        child->setSizeDelta(m_CellSize);
    }
    const engine::RectTransform& rect = engine::requireRectTransform(gameObject());
    const engine::Vector2 size = rect.rect().size();
    const engine::Vector2 stride = m_CellSize + m_Spacing;
    const int cellCountX = cellsAlong(size.x - padding.horizontal(), m_CellSize.x, m_Spacing.x);
    const int cellCountY = cellsAlong(size.y - padding.vertical(), m_CellSize.y, m_Spacing.y);
    const int count = getItemNum();
    const bool horizontal = horizontalList();
    int columnsUsed = 0;
    int rowsUsed = 0;
    int cellsPerLine = 0;
    int lineLength = 0;
    if (horizontal) {
        columnsUsed = clampCount(cellCountX, count);
        rowsUsed = clampCount(cellCountY, ceilDiv(count, cellCountX));
        cellsPerLine = rowsUsed;
        lineLength = cellCountY;
    } else {
        rowsUsed = clampCount(cellCountY, count);
        columnsUsed = clampCount(cellCountX, ceilDiv(count, cellCountY));
        cellsPerLine = columnsUsed;
        lineLength = cellCountX;
    }
    // Extent of the occupied block with gaps only between cells, from which the alignment offset
    // is worked out; 3 columns of 100 with gaps of 10 take 320.
    const engine::Vector2 used(
        static_cast<float>(columnsUsed) * m_CellSize.x + static_cast<float>(columnsUsed - 1) * m_Spacing.x,
        static_cast<float>(rowsUsed) * m_CellSize.y + static_cast<float>(rowsUsed - 1) * m_Spacing.y);
    const engine::Vector2 origin = alignmentOffset(used, innerSize());

    const engine::Vector2 scrolled = rect.anchoredPosition();
    const std::int64_t firstLine = horizontal ? lineAt(scrolled.x, stride.x) : lineAt(scrolled.y, stride.y);
    const std::int64_t start = firstLine * cellsPerLine;
    const std::int64_t end = start + needCellNum();

    // Iterates over a copy because recycleItem erases from listItems. Running this before the loop
    // below lets the freed cells serve the rows that have just come into view.
    const auto inUse = listItems;
    for (auto it = inUse.rbegin(); it != inUse.rend(); ++it) {
        if ((*it)->index >= count || (*it)->index < start || (*it)->index >= end) {
            recycleItem(*it);
        }
    }
    const int first = static_cast<int>(std::max<std::int64_t>(start, 0));
    const int last = static_cast<int>(std::min<std::int64_t>(end, count));
    for (int i = first; i < last; ++i) {
        const ListEntry entry = m_Data->entry(i);
        auto shown = dataIndexToItems.find(i);
        std::shared_ptr<UIListItem> item = shown != dataIndexToItems.end() ? shown->second : nullptr;
        if (!item) {
            item = GetItem();
            if (!item) {
                // Without a cell the remaining rows stay unplaced until a later layout.
                return;
            }
            item->index = i;
            item->data = entry;
            dataIndexToItems[i] = item;
            item->SetData(entry);
        }
        // A cell kept from the last layout may now stand for another row after an insertion,
        // removal or swap, so its stored entry is compared with the current one.
        if (!item->data.sameRow(entry) || item->index == _refreshIndex) {
            item->data = entry;
            item->SetData(entry);
        }
        const int line = i / lineLength;
        const int place = i % lineLength;
        const int column = horizontal ? line : place;
        const int row = horizontal ? place : line;
        LayoutGroup::place(item->rectTransform(),
                           origin + engine::Vector2(static_cast<float>(column) * stride.x,
                                                    static_cast<float>(row) * stride.y),
                           m_CellSize);
    }
}

} // namespace library
