#include "data/WaypointGraphWriter.h"

#include <algorithm>

namespace data {
namespace {

class Walk final {
public:
    Walk(const WaypointGraphDraft& draft, ConfigProtobuf::WaypointGraph& graph)
        : draft(draft), graph(graph), onPath(draft.points.size(), false), done(draft.points.size(), false) {}

    void from(int node) {
        ++visits;
        const int count = static_cast<int>(draft.points.size());
        auto& message = *graph.mutable_nodes(node);
        if (next(node).empty() && std::find(leafs.begin(), leafs.end(), node) == leafs.end()) {
            leafs.push_back(node);
        }
        onPath[node] = true;
        for (const int n : next(node)) {
            if (n < 0 || n >= count) {
                continue;
            }
            appendOnce(*message.mutable_childnodes(), n);
            // A link back onto the current path is kept but not followed, so a cycle in a
            // draft cannot walk for ever; the content checker reports it.
            // A node already written is linked to but not walked again, so joins keep the
            // walk linear; a first walk writes it as every later one would.
            if (!onPath[n] && !done[n]) {
                from(n);
            }
        }
        onPath[node] = false;
        done[node] = true;
        if (static_cast<std::size_t>(node) < draft.previous.size()) {
            for (const int p : draft.previous[node]) {
                appendOnce(*message.mutable_parentnodes(), p >= 0 && p < count ? p : -1);
            }
        }
    }

    const std::vector<int>& exits() const { return leafs; }
    std::size_t walked() const { return visits; }
    bool reached(int node) const { return done[node]; }

private:
    const std::vector<int>& next(int node) const {
        static const std::vector<int> none;
        return static_cast<std::size_t>(node) < draft.next.size() ? draft.next[node] : none;
    }
    static void appendOnce(google::protobuf::RepeatedField<int>& list, int value) {
        if (std::find(list.begin(), list.end(), value) == list.end()) {
            list.Add(value);
        }
    }

    const WaypointGraphDraft& draft;
    ConfigProtobuf::WaypointGraph& graph;
    std::vector<bool> onPath;
    std::vector<bool> done;
    std::vector<int> leafs;
    std::size_t visits = 0;
};

} // namespace

ConfigProtobuf::WaypointGraph WaypointGraphWriter::write(const WaypointGraphDraft& draft) {
    std::size_t walked = 0;
    return write(draft, walked);
}

ConfigProtobuf::WaypointGraph WaypointGraphWriter::write(const WaypointGraphDraft& draft,
                                                         std::size_t& walked) {
    ConfigProtobuf::WaypointGraph graph;
    for (const auto& point : draft.points) {
        *graph.add_nodes()->mutable_point() = point;
    }
    Walk walk(draft, graph);
    std::vector<int> roots;
    for (const int entry : draft.entries) {
        if (entry >= 0 && entry < graph.nodes_size()) {
            roots.push_back(entry);
            if (!walk.reached(entry)) {
                walk.from(entry);
            }
        }
    }
    // Copied once the walks are done, so the copies carry the complete lists.
    for (const int root : roots) {
        *graph.add_roots() = graph.nodes(root);
    }
    for (const int leaf : walk.exits()) {
        *graph.add_leafs() = graph.nodes(leaf);
    }
    walked = walk.walked();
    return graph;
}

} // namespace data
