#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

namespace battle {

// What a walk's tick asks for: go on, take the entry just ticked out and go on, or stop.
enum class WalkOn { Next, RemoveThis, Stop };

// A list of shared entries that a logic step walks from its last entry to its first, while any
// tick may add or remove any entry: the unit lists of a level, the buffs and the skills of a
// unit. Each entry is ticked at most once a walk; one added during a walk, or put in another's
// place, is first ticked by the next walk; a removal during a walk leaves an empty place that
// the end of the walk compacts, so the places of the others stay put while it runs. Readers see
// the entries in order and never an empty place.
template <class T>
class WalkList final {
    struct Entry {
        std::shared_ptr<T> item;
        // The walk count when the entry took its place; a walk skips entries as new as itself.
        std::uint32_t born = 0;
    };

public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::shared_ptr<T>;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::shared_ptr<T>*;
        using reference = const std::shared_ptr<T>&;

        Iterator() = default;
        Iterator(const Entry* at, const Entry* end) : at(at), end(end) { skipEmpty(); }
        reference operator*() const { return at->item; }
        pointer operator->() const { return &at->item; }
        Iterator& operator++() {
            ++at;
            skipEmpty();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return at == other.at; }

    private:
        void skipEmpty() {
            while (at != end && !at->item) {
                ++at;
            }
        }
        const Entry* at = nullptr;
        const Entry* end = nullptr;
    };

    Iterator begin() const { return {entries.data(), entries.data() + entries.size()}; }
    Iterator end() const { return {entries.data() + entries.size(), entries.data() + entries.size()}; }

    // The entries held, empty places not counted.
    std::size_t size() const { return held; }
    bool empty() const { return held == 0; }
    bool contains(const T* item) const { return placeOf(item) != kNone; }
    // The held entry at reading position `n` (0 is the first); null past the end.
    std::shared_ptr<T> at(std::size_t n) const {
        for (const Entry& e : entries) {
            if (e.item && n-- == 0) {
                return e.item;
            }
        }
        return nullptr;
    }
    // The first held entry for which `test` is true, or null.
    template <class Test>
    std::shared_ptr<T> find(Test test) const {
        for (const Entry& e : entries) {
            if (e.item && test(*e.item)) {
                return e.item;
            }
        }
        return nullptr;
    }

    // Appends `item` after every other entry; false, changing nothing, for a null item or one
    // held already.
    bool add(std::shared_ptr<T> item) {
        if (!item || contains(item.get())) {
            return false;
        }
        entries.push_back({std::move(item), walks});
        ++held;
        return true;
    }
    // Puts `item` in the place of the held entry `old`; false when `old` is not held.
    bool replace(const T* old, std::shared_ptr<T> item) {
        const std::size_t place = placeOf(old);
        if (place == kNone || !item) {
            return false;
        }
        entries[place] = {std::move(item), walks};
        return true;
    }
    // Takes out `item`; false when it is not held.
    bool remove(const T* item) {
        const std::size_t place = placeOf(item);
        if (place == kNone) {
            return false;
        }
        removePlace(place);
        return true;
    }
    // Takes out every entry; those of a running walk are not ticked after this.
    void clear() {
        if (depth > 0) {
            for (Entry& e : entries) {
                e.item.reset();
            }
            emptied = !entries.empty();
        } else {
            entries.clear();
        }
        held = 0;
    }

    // Calls `tick(entry)` on every entry from the last to the first, skipping the entries taken
    // out or added since the walk began; what `tick` returns (WalkOn) goes on, takes that entry
    // out, or ends the walk. The entry is held for the call, so a tick that removes it stays
    // valid.
    template <class Tick>
    void walkFromLast(Tick tick) {
        ++depth;
        const std::uint32_t walk = ++walks;
        for (std::size_t i = entries.size(); i-- > 0;) {
            if (i >= entries.size()) {
                continue;
            }
            const Entry& e = entries[i];
            if (!e.item || e.born >= walk) {
                continue;
            }
            const std::shared_ptr<T> item = e.item;
            const WalkOn next = tick(item);
            if (next == WalkOn::RemoveThis && entries[i].item == item) {
                removePlace(i);
            } else if (next == WalkOn::Stop) {
                break;
            }
        }
        if (--depth == 0 && emptied) {
            std::erase_if(entries, [](const Entry& e) { return !e.item; });
            emptied = false;
        }
    }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    std::size_t placeOf(const T* item) const {
        if (item == nullptr) {
            return kNone;
        }
        const auto it = std::find_if(entries.begin(), entries.end(),
                                     [item](const Entry& e) { return e.item.get() == item; });
        return it == entries.end() ? kNone : static_cast<std::size_t>(it - entries.begin());
    }
    void removePlace(std::size_t place) {
        --held;
        if (depth > 0) {
            entries[place].item.reset();
            emptied = true;
        } else {
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(place));
        }
    }

    std::vector<Entry> entries;
    std::size_t held = 0;
    std::uint32_t walks = 0;
    int depth = 0;
    bool emptied = false;
};

} // namespace battle
