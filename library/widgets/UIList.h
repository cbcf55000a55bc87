#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"
#include "library/widgets/ListData.h"
#include "library/widgets/UIListItem.h"

#include <spdlog/spdlog.h>

#include <any>
#include <concepts>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
class ScrollRect;
} // namespace engine

namespace library {

// A list of any length shown in a scroll view as a grid of equal cells, with only as many cell
// objects alive as the view needs: cells whose rows scroll out are recycled and rebound to the
// rows that scroll in. Sits on the scroll view's content object. The scroll view's horizontal
// flag picks the shape: columns filled top to bottom growing right, or rows filled left to
// right growing down. Keeps one selection, which tapped cells set. The book screens and the map
// editor's lists use it.
class UIList final : public engine::LayoutGroup {
public:
    // The view whose content holds the cells; its viewport decides how many cells are visible.
    std::weak_ptr<engine::ScrollRect> scrollRect;
    // Makes one cell object carrying a UIListItem, from the screen's cell template.
    std::function<std::shared_ptr<engine::GameObject>()> itemTemplate;
    // Raised with the new row after each accepted selection change.
    std::function<void(int)> SelectedIndexChange;

    engine::Vector2 cellSize() const { return m_CellSize; }
    void setCellSize(engine::Vector2 value);
    engine::Vector2 spacing() const { return m_Spacing; }
    void setSpacing(engine::Vector2 value);

    // Binds the owner's list itself (not a copy): adding, removing and moving rows edits it.
    // Rebuilds every cell; the selection is kept.
    template <class Container>
    requires(!std::derived_from<Container, ListData>) void SetData(std::shared_ptr<Container> rows) {
        bind(std::make_shared<BoundList<Container>>(std::move(rows)));
    }
    // Binds a list the owner reaches in its own way (records inside a message, say).
    void SetData(std::shared_ptr<ListData> rows) { bind(std::move(rows)); }
    // 0 when no list is bound.
    int getItemNum() const;
    // The operations below need a bound list; without one they log and do nothing.
    template <class T>
    void addData(T entry);
    // Removes the first equal row; nothing when there is none.
    template <class T>
    void removeData(const T& entry);
    // Nothing outside the rows. A row removed before the selected one moves the selection with
    // its row, so the same row stays selected.
    void removeDataByIndex(int index);
    // Swap the row with the one before (after) it and select its new place; nothing for the
    // first (last) row.
    void upData(int index);
    void downData(int index);
    // From now on the cell showing `index` is rebound at every layout.
    void refreshData(int index);

    // Ignored outside the rows and for the current selection.
    void setSelectIndex(int index);
    int getSelectIndex() const { return _selectIndex; }
    // No cell is redrawn and nothing is raised.
    void clearSelectIndex() { _selectIndex = -1; }
    // The selected row; none without a valid selection or when it is not a T.
    template <class T>
    std::optional<T> getData() const;

    // Cells visible in the viewport plus one line. A viewport smaller than a cell counts as one
    // cell per line, so the count is never 0 and nothing divides by 0.
    int needCellNum() const;
    // Lays out again after the cell size or spacing changed; scroll and data changes wait for
    // the late update, so the cells are bound at most once a frame.
    void applyLayout() override;

protected:
    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    void bind(std::shared_ptr<ListData> rows);
    // Logs `operation` and returns false when no list is bound.
    bool needsList(const char* operation) const;
    bool horizontalList() const;
    engine::Vector2 viewportSize() const;
    std::shared_ptr<UIListItem> GetItem();
    // By value: callers pass entries of the lists this edits.
    void recycleItem(std::shared_ptr<UIListItem> item);
    void rebindShown(int index);
    // The size passes, then the placement passes.
    void layout();
    void setContentSize();
    void placeCells();

    int _selectIndex = -1;
    std::map<int, std::shared_ptr<UIListItem>> dataIndexToItems;
    std::vector<std::shared_ptr<engine::GameObject>> hideList;
    std::vector<std::shared_ptr<UIListItem>> listItems;
    engine::Vector2 m_CellSize{100, 100};
    std::shared_ptr<ListData> m_Data;
    engine::Vector2 m_Spacing;
    std::deque<std::shared_ptr<UIListItem>> templates;
    bool isRefresh = false;
    bool layoutDirty = false;
    int _refreshIndex = 0;
    int scrollListener = 0;
};

template <class T>
void UIList::addData(T entry) {
    if (!needsList("addData")) {
        return;
    }
    if (!m_Data->append(std::any(std::move(entry)))) {
        spdlog::error("{}:{}: UIList::addData: entry of another type than the rows", __FILE__, __LINE__);
        return;
    }
    isRefresh = true;
}

template <class T>
void UIList::removeData(const T& entry) {
    if (needsList("removeData")) {
        removeDataByIndex(m_Data->indexOf(std::any(entry)));
    }
}

template <class T>
std::optional<T> UIList::getData() const {
    if (!needsList("getData") || _selectIndex < 0 || _selectIndex >= m_Data->count()) {
        return std::nullopt;
    }
    const ListEntry entry = m_Data->entry(_selectIndex);
    const T* row = entry.get<T>();
    if (row == nullptr) {
        spdlog::error("{}:{}: UIList::getData: the selected row is of another type", __FILE__, __LINE__);
        return std::nullopt;
    }
    return *row;
}

} // namespace library
