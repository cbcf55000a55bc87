#include "flow/level/Wave.h"

#include "engine/core/Random.h"

#include <spdlog/spdlog.h>

namespace flow {

Wave::Wave(ConfigProtobuf::WaveConfig config)
    : _wc(std::move(config)), drawnRoots(static_cast<std::size_t>(_wc.monsters_size()), -1) {}

int Wave::getRootIndex(int group, int rootCount) {
    if (group < 0 || group >= _wc.monsters_size()) {
        spdlog::error("Wave::getRootIndex: the wave has no group {}", group);
        return -1;
    }
    if (rootCount <= 0) {
        return -1;
    }
    int root = _wc.monsters(group).x();
    if (root < 0) {
        int& drawn = drawnRoots[static_cast<std::size_t>(group)];
        if (drawn < 0) {
            // The draw may return 1.0 itself, which names no root: it falls back below.
            drawn = static_cast<int>(engine::Random::value() * static_cast<float>(rootCount));
        }
        root = drawn;
    }
    return root < rootCount ? root : 0;
}

} // namespace flow
