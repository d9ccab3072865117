/*
 * Hands the meshes of one object to the draw list under that object's matrix, tint and flash, and
 * joins their extents.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/draw_list.h"

namespace zorvers {

std::optional<Bounds> MeshRenderer::LocalBounds() const {
    // Stays empty when there are no meshes.
    std::optional<Bounds> whole;
    for (const auto& mesh : meshes) Include(whole, mesh->Extent());
    return whole;
}

void MeshRenderer::Submit(DrawList& list) const {
    for (const auto& mesh : meshes) list.Add(*mesh, Owner().WorldMatrix(), tint, flash);
}

}  // namespace zorvers
