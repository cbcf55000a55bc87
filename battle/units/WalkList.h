#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

namespace battle {

// What a walk's tick asks for: go on, take the entry just ticked out and go on, or stop.
enum class WalkOn { Next, RemoveThis, Stop };

// A list of shared entries that a logic step walks from its last entry to its first, while any
// tick may add or remove any entry: the unit lists of a level, the buffs and the skills of a
// unit. Each entry is ticked at most once a walk; one added during a walk, or put in another's
// place, is first ticked by the next walk; a removal during a walk leaves an empty place that
// the end of the walk compacts, so the places of the others stay put while it runs. Readers see
// the entries in order and never an empty place. Adding, finding and taking out an entry cost
// the same however long the list is, so a crowd of thousands joins and leaves cheaply.
template <class T>
class WalkList final {
    struct Entry {
        std::shared_ptr<T> item;
        // Rises along the list; an entry put in another's place takes over its number.
        std::uint64_t number = 0;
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
    std::size_t size() const { return numbers.size(); }
    bool empty() const { return numbers.empty(); }
    bool contains(const T* item) const { return numbers.contains(item); }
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
        if (!item || !numbers.try_emplace(item.get(), nextNumber).second) {
            return false;
        }
        entries.push_back({std::move(item), nextNumber++, walks});
        return true;
    }
    // Puts `item` in the place of the held entry `old`; false, changing nothing, when `old` is
    // not held or `item` is null or held in another place.
    bool replace(const T* old, std::shared_ptr<T> item) {
        const std::size_t place = placeOf(old);
        if (place == kNone || !item || (item.get() != old && contains(item.get()))) {
            return false;
        }
        Entry& e = entries[place];
        numbers.erase(old);
        numbers.emplace(item.get(), e.number);
        letGo(std::move(e.item));
        e.item = std::move(item);
        e.born = walks;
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
        numbers.clear();
        if (depth == 0) {
            entries.clear();
            return;
        }
        for (Entry& e : entries) {
            if (e.item) {
                letGo(std::move(e.item));
            }
        }
        firstEmpty = 0;
    }

    // Calls `tick(entry)` (a T&) on every entry from the last to the first, skipping the
    // entries taken out or added since the walk began; what `tick` returns (WalkOn) goes on,
    // takes that entry out, or ends the walk. What a walk takes out or replaces stays alive
    // until the walk ends, so a tick that removes its own entry stays valid; and no handle is
    // copied per entry.
    template <class Tick>
    void walkFromLast(Tick tick) {
        if (entries.empty()) {
            return;
        }
        ++depth;
        const std::uint32_t walk = ++walks;
        // Places only grow while a walk runs: compaction waits for its end.
        for (std::size_t i = entries.size(); i-- > 0;) {
            const Entry& e = entries[i];
            if (!e.item || e.born >= walk) {
                continue;
            }
            T& item = *e.item;
            const WalkOn next = tick(item);
            if (next == WalkOn::RemoveThis && entries[i].item.get() == &item) {
                removePlace(i);
            } else if (next == WalkOn::Stop) {
                break;
            }
        }
        if (--depth == 0) {
            settle();
        }
    }

private:
    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

    std::size_t placeOf(const T* item) const {
        const auto held = numbers.find(item);
        if (held == numbers.end()) {
            return kNone;
        }
        const auto it = std::lower_bound(entries.begin(), entries.end(), held->second,
                                         [](const Entry& e, std::uint64_t n) { return e.number < n; });
        return static_cast<std::size_t>(it - entries.begin());
    }
    void removePlace(std::size_t place) {
        Entry& e = entries[place];
        numbers.erase(e.item.get());
        if (depth == 0) {
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(place));
            return;
        }
        letGo(std::move(e.item));
        firstEmpty = std::min(firstEmpty, place);
    }
    // Drops an entry's handle, or keeps it until the end of the running walk.
    void letGo(std::shared_ptr<T> item) {
        if (depth > 0) {
            takenOut.push_back(std::move(item));
        }
    }
    // The end of the outermost walk: the empty places go, then what the walk took out.
    void settle() {
        if (firstEmpty < entries.size()) {
            entries.erase(std::remove_if(entries.begin() + static_cast<std::ptrdiff_t>(firstEmpty),
                                         entries.end(), [](const Entry& e) { return !e.item; }),
                          entries.end());
        }
        firstEmpty = kNone;
        // Released outside the list's own state: a destructor may come back to the list.
        const std::vector<std::shared_ptr<T>> released = std::move(takenOut);
        takenOut.clear();
    }

    std::vector<Entry> entries;
    // The number of each held entry, by its address.
    std::unordered_map<const T*, std::uint64_t> numbers;
    std::uint64_t nextNumber = 0;
    // Kept until the running walk ends.
    std::vector<std::shared_ptr<T>> takenOut;
    std::size_t firstEmpty = kNone;
    std::uint32_t walks = 0;
    int depth = 0;
};

} // namespace battle
