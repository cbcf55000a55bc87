#include "flow/UVAnimation.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "flow/FlipBook.h"

#include <spdlog/spdlog.h>

namespace flow {

void UVAnimation::awake() {
    if (!mr) {
        mr = links.has("mr") ? links.find<engine::MeshRenderer>(*this, "mr")
                             : getComponent<engine::MeshRenderer>();
    }
    if (mr) {
        _m = mr->material();
    }
}

void UVAnimation::start() {
    if (isAutoStart) {
        play();
    }
}

void UVAnimation::play() {
    const int cells = cellCount();
    if (cells <= 0) {
        spdlog::error("UVAnimation on '{}': a sheet of {} x {} cells has nothing to show",
                      gameObject().name(), sizeX, sizeY);
        isRun = false;
        return;
    }
    spriteIndex = 0;
    time = 0;
    isRun = true;
    totalTime = frameInterval * static_cast<float>(cells);
    UVSizeX = 1.0f / static_cast<float>(sizeX);
    UVSizeY = 1.0f / static_cast<float>(sizeY);
    if (_m) {
        _m->mainTextureScale = {UVSizeX, UVSizeY};
    }
    // The whole sheet would show until the first frame passes: start on the first cell.
    showCell(0);
}

void UVAnimation::update() {
    if (!isRun) {
        return;
    }
    // The sheet's size may have changed since play: the cell stays inside the sheet as it is now.
    const int index = FlipBook::advance(engine::Time::deltaTime(), cellCount(), playType, totalTime, time,
                                        isRun, reversal, percentage);
    if (index < 0) {
        isRun = false;
        return;
    }
    showCell(index);
}

void UVAnimation::showCell(int index) {
    spriteIndex = index;
    offset = {UVSizeX * static_cast<float>(index % sizeX),
              UVSizeY * static_cast<float>(sizeY - 1 - index / sizeX)};
    if (_m) {
        _m->mainTextureOffset = offset;
    }
}

void UVAnimation::onDestroy() {
    stop();
    _m.reset();
    mr.reset();
}

} // namespace flow
