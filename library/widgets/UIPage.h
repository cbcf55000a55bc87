#pragma once

#include "engine/scene/Component.h"
#include "library/widgets/ListData.h"
#include "library/widgets/UIPageItem.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace library {

// Shows a list one page at a time in a fixed set of slots placed on the screen, turned by a
// left and a right button, with an optional "current/total" label. Creates nothing: slots past
// the end of the list are hidden. The shop lists its packs in it.
class UIPage final : public engine::Component {
public:
    // Raised after every page display.
    std::function<void()> currentPageChange;
    // The slots in display order; their count is the page size.
    std::vector<std::shared_ptr<UIPageItem>> itemList;
    std::shared_ptr<engine::Button> leftBtn;
    std::shared_ptr<engine::Button> rightBtn;
    std::shared_ptr<engine::Text> pageNumText;

    // Binds the owner's list itself and shows the current page, which does not change. An
    // empty list (or no slots) still counts one page, so no slot index is ever negative.
    template <class Container>
    void SetData(std::shared_ptr<Container> entries) {
        bind(std::make_shared<BoundList<Container>>(std::move(entries)));
    }
    // Shows the current page again, after the owner changed entries in place.
    void refresh();
    int currentPage() const { return _currentPage; }
    // Kept in 1 .. the page count (1 without a list); does not redisplay: call refresh.
    void setCurrentPage(int page);
    int totalPage() const { return _totalPage; }
    // The entries shown, in slot order.
    const std::vector<ListEntry>& GetCurrentData() const { return currentData; }

protected:
    // Wires the buttons, which the screen sets before the first frame.
    void start() override;
    void onDestroy() override;

private:
    void bind(std::shared_ptr<ListData> entries);
    void turn(int step);
    void showPage();

    std::shared_ptr<ListData> m_Data;
    int _currentPage = 1;
    int _totalPage = 1;
    std::vector<ListEntry> currentData;
    int leftListener = 0;
    int rightListener = 0;
};

} // namespace library
