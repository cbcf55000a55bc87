#pragma once

#include "library/widgets/ListEntry.h"

#include <algorithm>
#include <any>
#include <concepts>
#include <memory>
#include <utility>

namespace library {

// The owner's list as a list widget sees it: the widget reads and edits that very list, so the
// owner's rows change with every add, remove and move.
class ListData {
public:
    virtual ~ListData() = default;
    virtual int count() const = 0;
    // `index` must lie in 0 .. count() - 1.
    virtual ListEntry entry(int index) const = 0;
    // False when `element` is not of the list's element type.
    virtual bool append(const std::any& element) = 0;
    // The first position of an equal element; -1 when absent, of another type or not comparable.
    virtual int indexOf(const std::any& element) const = 0;
    virtual void removeAt(int index) = 0;
    virtual void swap(int a, int b) = 0;
};

// Binds any random-access container with push_back and erase (std::vector, std::deque).
template <class Container>
class BoundList final : public ListData {
public:
    using Element = typename Container::value_type;

    explicit BoundList(std::shared_ptr<Container> list) : list(std::move(list)) {}

    int count() const override { return static_cast<int>(list->size()); }
    ListEntry entry(int index) const override {
        return ListEntry::of((*list)[static_cast<std::size_t>(index)]);
    }
    bool append(const std::any& element) override {
        const auto* typed = std::any_cast<Element>(&element);
        if (typed == nullptr) {
            return false;
        }
        list->push_back(*typed);
        return true;
    }
    int indexOf(const std::any& element) const override {
        const auto* typed = std::any_cast<Element>(&element);
        if constexpr (std::equality_comparable<Element>) {
            if (typed != nullptr) {
                const auto found = std::find(list->begin(), list->end(), *typed);
                return found == list->end() ? -1 : static_cast<int>(found - list->begin());
            }
        }
        // Rows of another type, and rows that cannot be compared, are never found.
        return -1;
    }
    void removeAt(int index) override { list->erase(list->begin() + index); }
    void swap(int a, int b) override {
        std::swap((*list)[static_cast<std::size_t>(a)], (*list)[static_cast<std::size_t>(b)]);
    }

private:
    std::shared_ptr<Container> list;
};

} // namespace library
