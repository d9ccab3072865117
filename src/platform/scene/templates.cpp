/*
 * Builds objects from registered paths and recycles them by path. Instantiate creates a named
 * object and lets BuildTemplate fill it; Pool::Take prefers a resting object and falls back to
 * Instantiate, and Pool::Give puts it back to rest.
 */
#include "platform/scene/templates.h"

#include <map>

namespace zorvers {
namespace {

// A function static exists from its first use, so constants in other files can register during
// static initialisation in any order.
auto& Templates() {
    static std::map<std::string, std::function<void(Object&)>, std::less<>> templates;
    return templates;
}

auto& Families() {
    static std::vector<std::pair<std::string, std::function<bool(Object&, std::string_view)>>> families;
    return families;
}

bool BuildTemplate(std::string_view path, Object& object) {
    if (const auto found = Templates().find(path); found != Templates().end()) {
        found->second(object);
        return true;
    }
    // Reached only without an exact match; families are tried in order of registration until one
    // accepts. A family for "Icons/" receives "Coin" from "Icons/Coin".
    return std::ranges::any_of(Families(), [&](const auto& family) {
        return path.starts_with(family.first) && family.second(object, path.substr(family.first.size()));
    });
}

class Pooled : public Component {
public:
    std::string kind;
    bool resting = false;
};

std::map<std::string, std::vector<Ref<Object>>> restingByKind;

Ref<Object> TakePooled(const std::string& kind, Vec3 position, Quat rotation, Ref<Object> parent,
                       const std::function<Ref<Object>()>& make) {
    const BuildScope scope;
    auto& resting = restingByKind[kind];
    Ref<Object> object;
    // Handles of destroyed objects read as none and are dropped; the loop step also pops the one
    // that is taken.
    for (; !object && !resting.empty(); resting.pop_back()) object = resting.back();
    if (!object) object = make();
    if (!object) return {};

    Pooled& pooled = object->GetOrAdd<Pooled>();
    pooled.kind = kind;
    pooled.resting = false;
    object->SetParent(parent, false);
    // Must follow SetParent, since the world position is converted through the new parent.
    object->SetPosition(position);
    object->SetRotation(rotation);
    object->SetActive(true);
    return object;
}

}  // namespace

Template::Template(std::string path, std::function<void(Object&)> build) {
    if (!Templates().emplace(path, std::move(build)).second) throw std::logic_error{"two templates at " + path};
}

TemplateFamily::TemplateFamily(std::string prefix, std::function<bool(Object&, std::string_view)> build) {
    Families().emplace_back(std::move(prefix), std::move(build));
}

Ref<Object> Instantiate(std::string_view path, Ref<Object> parent) {
    const BuildScope scope;
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path is the name.
    const std::string name{path.substr(path.rfind('/') + 1)};
    Object& object = parent ? parent->AddChild(name) : Object::Create(name);
    if (BuildTemplate(path, object)) return object;
    object.Destroy();
    return {};
}

Ref<Object> Instantiate(std::string_view path, Vec3 position, Quat rotation, Ref<Object> parent) {
    // Outlasts the scope of the inner call, so the pose is set before components are called back.
    const BuildScope scope;
    const Ref<Object> object = Instantiate(path, parent);
    if (object) {
        object->SetPosition(position);
        object->SetRotation(rotation);
    }
    return object;
}

Ref<Object> Pool::Take(std::string_view path, Vec3 position, Quat rotation, Ref<Object> parent) {
    return TakePooled(std::string{path}, position, rotation, parent, [&] { return Instantiate(path, parent); });
}

void Pool::Give(Object& object) {
    const Ref<Pooled> pooled = object.Get<Pooled>();
    if (!pooled) return object.Destroy();
    // A second Give changes nothing; otherwise the list would hold the object twice and hand it to
    // two takers.
    if (std::exchange(pooled->resting, true)) return;
    object.SetActive(false);
    restingByKind[pooled->kind].push_back(object);
}

}  // namespace zorvers
