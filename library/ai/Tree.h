#pragma once

#include "library/ai/BoxedValue.h"
#include "library/ai/TreeNode.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace library {

// Runs a behaviour tree from its root, one step per OnUpdate, with a key/value table its
// nodes share. A finished tree stays finished.
class Tree {
public:
    virtual ~Tree() = default;

    // A new root starts afresh, whatever the old one had reached.
    void setRootTree(std::shared_ptr<TreeNode> root);

    void addData(const std::string& key, BoxedValue value);
    // Null when absent; valid until the key is written or removed.
    const BoxedValue* getData(const std::string& key) const;
    void removeData(const std::string& key);
    void removeAllData();

    // Inactive without a root or while disable is false.
    virtual NodeStatus OnUpdate(float time);

    // Inverted, as the kit has always had it: the tree steps only while this is true, which
    // is how it is made.
    bool disable() const { return disableFlag; }
    void setDisable(bool value) { disableFlag = value; }

private:
    std::unordered_map<std::string, BoxedValue> data;
    std::shared_ptr<TreeNode> rootNode;
    NodeStatus rootNodeStatus = NodeStatus::Inactive;
    bool disableFlag = true;
};

} // namespace library
