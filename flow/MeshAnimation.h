#pragma once

#include "flow/FrameListAnimation.h"

#include <memory>
#include <vector>

namespace engine {
class Mesh;
class MeshFilter;
} // namespace engine

namespace flow {

// Flips the mesh of its object's MeshFilter through `meshes` at a fixed frame interval: once,
// in a loop or back and forth. Used by battle effects and units; runs while the game is paused.
class MeshAnimation final : public FrameListAnimation<MeshAnimation> {
public:
    // The frames, set on the object.
    std::vector<std::shared_ptr<engine::Mesh>> meshes;

    // Shows frame `index` when it is in the list and the object has a mesh filter; else nothing.
    void updateMesh(int index);

private:
    friend class FrameListAnimation<MeshAnimation>;
    int frameCount() const { return static_cast<int>(meshes.size()); }
    void showFrame(int index) { updateMesh(index); }
    void lookUpRenderer();
    void dropFrames();

    std::shared_ptr<engine::MeshFilter> _meshFilter;
};

} // namespace flow
