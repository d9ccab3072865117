#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/base/data_file.h"
#include "platform/render/shape.h"

namespace zorvers {

using Meshes = std::vector<std::shared_ptr<const Mesh>>;

struct ModelNode {
    std::string name, tag;
    /// An earlier node; the root has none.
    int parent = -1;
    Vec3 position{0}, scale{1};
    Quat rotation;
    std::optional<int> layer;
    bool hidden = false;
    Meshes meshes;
};

/// One variant of a model, read and checked, which all its instances share.
struct ModelData {
    struct Attachment {
        int node = 0;
        DataLine line;
    };

    /// Cached. Throws AssetError.
    static const ModelData& Load(std::string_view path, int variant);
    static ModelData Parse(std::string_view text, int variant);
    /// The paths of the models whose files lie in or under a folder, or of one file. A file that holds nothing but
    /// parts gives those.
    static std::vector<std::string> List(std::string_view folderOrFile);

    /// The root comes first.
    std::vector<ModelNode> nodes;
    /// The lines of registered keywords.
    std::vector<Attachment> attachments;
    int variantCount = 1;
};

/// The size, outline and own keys of a shape's line. None when the keyword is no shape.
std::optional<Shape> ReadShape(const DataLine& line);
/// What `at`, `rot` and `scale` say.
Mat4 ReadPose(const DataLine& line);

}  // namespace zorvers
