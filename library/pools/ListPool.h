#pragma once

#include "library/pools/ObjectPool.h"

#include <memory>
#include <vector>

namespace library {

// A shared pool of lists of T; a list is emptied when it comes back, not when it is handed out.
template <class T>
class ListPool final {
public:
    static std::shared_ptr<std::vector<T>> Get() { return pool().Get(); }
    static void Release(const std::shared_ptr<std::vector<T>>& list) { pool().Release(list); }

private:
    static ObjectPool<std::vector<T>>& pool() {
        static ObjectPool<std::vector<T>> s_ListPool({}, [](std::vector<T>& list) { list.clear(); });
        return s_ListPool;
    }
};

} // namespace library
