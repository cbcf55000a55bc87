#pragma once

#include "library/pools/PoolUseTable.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace library {

// A stack of idle plain objects, made on demand, with optional callbacks when one is handed out
// and when one comes back. Elements are compared by identity.
template <class T>
class ObjectPool final {
public:
    using Action = std::function<void(T&)>;

    explicit ObjectPool(Action actionOnGet = {}, Action actionOnRelease = {})
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

    // The element released last, or a new one.
    std::shared_ptr<T> Get();
    // Takes an element back. One already in the pool is not taken twice and gets no callback;
    // the one released last is also logged as an error. Handles made during the use that ends
    // here read absent from now on.
    void Release(const std::shared_ptr<T>& element);
    // A handle to `element` in its current use, for holders that keep it across its release.
    PooledRef<T> ref(const std::shared_ptr<T>& element) { return uses.ref(element); }
    // Empties the pool and drops both callbacks; the pool stays usable and keeps its count.
    void clear();

    // Elements this pool has made.
    int countAll() const { return created; }
    // Negative when elements the pool never made were released into it.
    int countActive() const { return created - countInactive(); }
    int countInactive() const { return static_cast<int>(m_Stack.size()); }

private:
    std::vector<std::shared_ptr<T>> m_Stack;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
    int created = 0;
    PoolUseTable<T> uses;
};

template <class T>
std::shared_ptr<T> ObjectPool<T>::Get() {
    std::shared_ptr<T> element;
    if (m_Stack.empty()) {
        element = std::make_shared<T>();
        ++created;
    } else {
        element = std::move(m_Stack.back());
        m_Stack.pop_back();
    }
    uses.acquired(element);
    if (m_ActionOnGet) {
        m_ActionOnGet(*element);
    }
    return element;
}

template <class T>
void ObjectPool<T>::Release(const std::shared_ptr<T>& element) {
    if (!element) {
        spdlog::error("ObjectPool: an empty element cannot be released");
        return;
    }
    if (!m_Stack.empty() && m_Stack.back() == element) {
        spdlog::error("Internal error. Trying to destroy object that is already released to pool.");
    }
    if (std::find(m_Stack.begin(), m_Stack.end(), element) != m_Stack.end()) {
        return;
    }
    uses.released(element);
    if (m_ActionOnRelease) {
        m_ActionOnRelease(*element);
    }
    m_Stack.push_back(element);
}

template <class T>
void ObjectPool<T>::clear() {
    m_Stack.clear();
    m_ActionOnGet = nullptr;
    m_ActionOnRelease = nullptr;
}

} // namespace library
