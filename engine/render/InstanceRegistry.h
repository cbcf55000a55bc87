#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// Every live instance of T in creation order, for systems that visit all cameras, renderers or
// colliders without walking the object tree. T registers in its constructor and leaves in its
// destructor, so the list never holds a dangling pointer; callers still test alive() and
// isActiveAndEnabled(), since a destroyed component lives on while a handle holds it.
template <class T>
class InstanceRegistry final {
public:
    static void add(T* instance) { list().push_back(instance); }
    static void remove(T* instance) { std::erase(list(), instance); }
    static const std::vector<T*>& all() { return list(); }

private:
    static std::vector<T*>& list() {
        static std::vector<T*> instances;
        return instances;
    }
};

} // namespace engine
