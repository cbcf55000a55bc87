#pragma once

#include <any>
#include <memory>
#include <type_traits>

namespace library {

// One entry of a list bound to a list widget, as the widget hands it to its cells: a copy of
// the element (for rows held by pointer, a copy of the pointer). Rows held through pointers also
// carry the row's address, so the widget can tell "the very same row" from an equal one; rows
// held by value have no identity and never count as the same row.
class ListEntry final {
public:
    ListEntry() = default;

    template <class T>
    static ListEntry of(const T& element) {
        ListEntry entry;
        entry.value = element;
        entry.identity = identityOf(element);
        return entry;
    }

    // The element when it is of type T, else null; valid while this entry lives.
    template <class T>
    const T* get() const {
        return std::any_cast<T>(&value);
    }
    bool sameRow(const ListEntry& other) const { return identity != nullptr && identity == other.identity; }

private:
    template <class T>
    static const void* identityOf(const std::shared_ptr<T>& p) {
        return p.get();
    }
    template <class T>
    static const void* identityOf(const T& element) {
        if constexpr (std::is_pointer_v<T>) {
            return element;
        } else {
            return nullptr;
        }
    }

    std::any value;
    const void* identity = nullptr;
};

} // namespace library
