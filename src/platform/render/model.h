#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/object.h"

namespace zorvers {

class DataLine;

/// Builds assets/models/<path>.model as a new last child, named after the path's last piece. "Props/Forest:Pine" is one
/// part that the file defines. Variants count from 1, and one past the last is the last. Throws AssetError.
Object& AddModel(Object& parent, std::string_view path, int variant = 1);
/// The same with `object` as the model's root: the top nodes become its children.
void LoadModelInto(Object& object, std::string_view path, int variant = 1);
bool ModelExists(std::string_view path);
/// Builds a model from the text of a file, anew at every call: for tests, and for the few that are computed.
void BuildModel(Object& object, std::string_view text, int variant = 1);

/// Lets another area of the engine put its own lines into model files. Define one as a constant:
/// `const ModelKeyword collider{"collider", AddCollider};`
struct ModelKeyword {
    /// Runs in the order of the file once every node exists, and before any component is created. `node` is the node
    /// that the line stands under: for an unindented line that is `root`.
    using Apply = std::function<void(Object& node, const DataLine& line, Object& root)>;

    ModelKeyword(std::string keyword, Apply apply);
    /// Null for an unknown keyword.
    static const Apply* Find(std::string_view keyword);
    /// The object for a line's component: `node`, or a new child when the line has `at`, `rot` or `name`.
    static Object& Place(Object& node, const DataLine& line);
};

}  // namespace zorvers
