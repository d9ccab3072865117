/*
 * Turns the flat list of nodes in a ModelData into a tree of scene objects. The public functions
 * differ in where the data comes from and in whether the root is a new child or an object of the
 * caller.
 */
#include "platform/render/model.h"

#include "platform/render/mesh_renderer.h"
#include "platform/render/model_data.h"

namespace zorvers {
namespace {

void Build(Object& root, const ModelData& model) {
    const BuildScope scope;
    std::vector<Object*> objects;
    for (const ModelNode& node : model.nodes) {
        // Relies on parents standing before their children in the list, and on `objects` having
        // the same index as the nodes.
        Object& object = node.parent < 0 ? root : objects[node.parent]->AddChild(node.name, node.position);
        objects.push_back(&object);
        if (!node.meshes.empty()) object.Add<MeshRenderer>(node.meshes);
        // The root keeps the transform, tag and layer that its owner gave it.
        if (node.parent < 0) continue;
        object.SetLocalRotation(node.rotation);
        object.SetLocalScale(node.scale);
        object.tag = node.tag;
        object.layer = node.layer.value_or(object.layer);
        if (node.hidden) object.SetActive(false);
    }
    for (const auto& [node, line] : model.attachments) (*ModelKeyword::Find(line.keyword))(*objects[node], line, root);
}

}  // namespace

Object& AddModel(Object& parent, std::string_view path, int variant) {
    const ModelData& model = ModelData::Load(path, variant);
    // "Props/Forest:Pine" gives "Pine". Without a separator, the search result plus 1 wraps to 0
    // and the whole path is the name.
    Object& object = parent.AddChild(std::string{path.substr(path.find_last_of("/:") + 1)});
    Build(object, model);
    return object;
}

void LoadModelInto(Object& object, std::string_view path, int variant) {
    Build(object, ModelData::Load(path, variant));
}

void BuildModel(Object& object, std::string_view text, int variant) { Build(object, ModelData::Parse(text, variant)); }

}  // namespace zorvers
