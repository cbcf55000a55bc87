/*
 * Supplies the mesh side of FrameListAnimation: a valid index puts that frame's shared mesh on the
 * cached filter, and other indices change nothing.
 */
#include "flow/MeshAnimation.h"

#include "engine/render/MeshFilter.h"

namespace flow {

void MeshAnimation::updateMesh(int index) {
    if (index < 0 || index >= frameCount() || !_meshFilter) {
        return;
    }
    _meshFilter->mesh = meshes[static_cast<std::size_t>(index)];
    _frameIndex = index;
}

void MeshAnimation::lookUpRenderer() {
    _meshFilter = getComponent<engine::MeshFilter>();
}

void MeshAnimation::dropFrames() {
    meshes.clear();
    _meshFilter.reset();
}

} // namespace flow
