#pragma once

#include <memory>
#include <vector>

#include "platform/render/renderer.h"

namespace zorvers {

class Mesh;

/// Draws the shapes of one node of a model.
class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(std::vector<std::shared_ptr<const Mesh>> meshes) : meshes(std::move(meshes)) {}

    std::optional<Bounds> LocalBounds() const override;
    void Submit(DrawList& list) const override;

private:
    std::vector<std::shared_ptr<const Mesh>> meshes;
};

}  // namespace zorvers
