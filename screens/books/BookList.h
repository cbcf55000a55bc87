#pragma once

#include "engine/scene/GameObject.h"
#include "library/screens/TemplateLinks.h"
#include "library/widgets/ListEntry.h"
#include "library/widgets/UIList.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Component;
class PropertyReader;
class Image;
class Sprite;
} // namespace engine

namespace library {
class TextureAtals;
}

namespace screens::book {

// Turns a book's list view from its template (a rect with one hidden cell) into a clipped
// scrolling list whose cells are copies of that cell; `addCell` puts the cell component on each
// copy. The cells keep the template cell's size and `gap` between them.
std::shared_ptr<library::UIList> makeBookList(engine::GameObject& view,
                                              const std::shared_ptr<engine::GameObject>& cell, float gap,
                                              std::function<void(engine::GameObject&)> addCell);

// The book's list from the template's "list" view and "cell" object: each cell copy gets a Cell
// that `wire` links to the copy's children, and a selection calls `onSelect` on the book while it
// lives. Null (logged by the lookup) when the template lacks either object.
template <class Book, class Cell>
std::shared_ptr<library::UIList> linkBookList(Book& book, const library::TemplateLinks& links,
                                              void (Book::*onSelect)(int),
                                              void (*wire)(Cell&, const engine::GameObject&)) {
    const auto view = links.findObject(book, "list");
    const auto cell = links.findObject(book, "cell");
    if (!view || !cell) {
        return nullptr;
    }
    cell->setActive(false);
    auto list = makeBookList(*view, cell, 8.0f,
                             [wire](engine::GameObject& copy) { wire(*copy.addComponent<Cell>(), copy); });
    const std::weak_ptr<Book> self = std::static_pointer_cast<Book>(book.shared_from_this());
    list->SelectedIndexChange = [self, onSelect](int index) {
        if (const auto owner = self.lock(); owner && owner->alive()) {
            (owner.get()->*onSelect)(index);
        }
    };
    return list;
}

// Shows `rows` in the list and selects the first row, which reaches the book's selection
// callback; nothing without a list.
template <class Container>
void showRows(const std::shared_ptr<library::UIList>& list, std::shared_ptr<Container> rows) {
    if (list) {
        list->SetData(std::move(rows));
        list->setSelectIndex(0);
    }
}

// Called by a book's destruction: the list calls back into it no more.
void releaseList(const std::shared_ptr<library::UIList>& list);

// The images of a cell copy's children "icon", "select" and "lock"; null where one is missing.
void linkCellImages(const engine::GameObject& cell, std::shared_ptr<engine::Image>& icon,
                    std::shared_ptr<engine::Image>& select, std::shared_ptr<engine::Image>& lock);

// Keeps a copy of the entry's row in `slot` and returns it; empties the slot and returns null when
// the entry holds no Row.
template <class Row>
const Row* takeRow(const library::ListEntry& entry, std::optional<Row>& slot) {
    const Row* row = entry.get<Row>();
    if (row == nullptr) {
        slot.reset();
        return nullptr;
    }
    slot = *row;
    return &*slot;
}

// A cell shows the atlas's picture named by `id` while `unlocked`, and the lock otherwise.
void showCell(const std::shared_ptr<engine::Image>& icon, const std::shared_ptr<engine::Image>& lock,
              const std::shared_ptr<library::TextureAtals>& atlas, int id, bool unlocked);

// Shows or hides the object of an image the template may lack.
void showImage(const std::shared_ptr<engine::Image>& image, bool on);

// The caption labels of a book's template with their label keys ("captions": {"Path": "key"}),
// relabelled with the language.
class BookCaptions final {
public:
    void read(const engine::PropertyReader& properties);
    void relabel(const engine::Component& owner) const;

private:
    std::vector<std::pair<std::string, std::string>> entries;
};

// Fills `slot` with the first five sprites named by the template's list at `key`.
void readSprites(const engine::PropertyReader& properties, const char* key,
                 std::array<std::shared_ptr<engine::Sprite>, 5>& slot);

// The five element pictures of a book (element id - 1). An element outside 1..5 in a row shows
// no picture and is logged once per book.
class ElementSprites final {
public:
    std::array<std::shared_ptr<engine::Sprite>, 5> sprites;

    void show(const std::shared_ptr<engine::Image>& image, int wuXing, int rowId);

private:
    bool logged = false;
};

} // namespace screens::book
