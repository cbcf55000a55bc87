/*
 * Steps the root node through start, run and end according to its stored status, and keeps the
 * shared data table, which a new root does not clear.
 */
#include "library/ai/Tree.h"

namespace library {

void Tree::setRootTree(std::shared_ptr<TreeNode> root) {
    rootNode = std::move(root);
    rootNodeStatus = NodeStatus::Inactive;
}

void Tree::addData(const std::string& key, BoxedValue value) {
    data.insert_or_assign(key, std::move(value));
}

const BoxedValue* Tree::getData(const std::string& key) const {
    const auto found = data.find(key);
    return found == data.end() ? nullptr : &found->second;
}

void Tree::removeData(const std::string& key) {
    data.erase(key);
}

void Tree::removeAllData() {
    data.clear();
}

NodeStatus Tree::OnUpdate(float time) {
    if (!disableFlag || rootNode == nullptr) {
        return NodeStatus::Inactive;
    }
    if (rootNodeStatus == NodeStatus::Inactive) {
        rootNode->OnStart();
    }
    if (rootNodeStatus == NodeStatus::Finish) {
        return NodeStatus::Finish;
    }
    // The first update both starts and runs the root: one that finishes at once gets OnStart,
    // OnRun and OnEnd in a single call, and later calls return above.
    rootNodeStatus = rootNode->OnRun(time);
    if (rootNodeStatus == NodeStatus::Finish) {
        rootNode->OnEnd();
    }
    return rootNodeStatus;
}

} // namespace library
