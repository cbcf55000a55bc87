#pragma once

#include "library/ai/TreeNode.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace tests {

// A leaf that plays back a script of statuses (Finish once it runs out) and writes each call
// into a shared journal as "name start", "name run <time>", "name end".
class ScriptedTreeNode final : public library::ActionNode {
public:
    ScriptedTreeNode(std::vector<std::string>& journal, std::string name,
                     std::vector<library::NodeStatus> script)
        : journal(journal), name(std::move(name)), script(std::move(script)) {}

    void OnStart() override { journal.push_back(name + " start"); }
    library::NodeStatus OnRun(float time) override {
        journal.push_back(fmt::format("{} run {}", name, time));
        return runs < script.size() ? script[runs++] : library::NodeStatus::Finish;
    }
    void OnEnd() override { journal.push_back(name + " end"); }

private:
    std::vector<std::string>& journal;
    std::string name;
    std::vector<library::NodeStatus> script;
    std::size_t runs = 0;
};

} // namespace tests
