#pragma once

#include "engine/scene/GameObject.h"
#include "library/pools/PooledRef.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace library {

// Finished effect objects kept for reuse, one stack per object-template asset path (compared
// exactly). The pool never touches an object's active state, place or components: users
// deactivate an object before releasing it and activate it after getting it.
class EffectPool final {
public:
    // Makes a new instance of the template at `path` at the top of the scene, tied to the
    // template's bundle; throws when the path has no template. The asset loader supplies it.
    using TemplateSource = std::function<std::shared_ptr<engine::GameObject>(const std::string& path)>;
    static void setTemplateSource(TemplateSource source);

    // The object released last under `path`, else a new instance. Objects destroyed while
    // pooled are dropped, never handed out. Errors of the template source reach the caller;
    // null (logged) when no source is set.
    static std::shared_ptr<engine::GameObject> getEffect(const std::string& path);
    // Pools `obj` unless it waits in the pool already (under any path) or was destroyed, in
    // constant time. Handles made during the use that ends here read absent from now on.
    static void release(const std::string& path, const std::shared_ptr<engine::GameObject>& obj);
    // A handle to `obj` in its current use, for whatever holds it across frames (a shot's
    // target, a buff's visual): it reads absent once the object is released or destroyed.
    // Works for objects that never came from the pool too.
    static PooledRef<engine::GameObject> ref(const std::shared_ptr<engine::GameObject>& obj);
    // Destroys every pooled object and forgets every path.
    static void clear();
    // Objects waiting under `path`, destroyed ones included until the next getEffect drops them.
    static std::size_t pooledCount(const std::string& path);

private:
    using Stack = std::vector<std::shared_ptr<engine::GameObject>>;
    static std::unordered_map<std::string, Stack>& gameObjects();
    static TemplateSource& templateSource();
};

} // namespace library
