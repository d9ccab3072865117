#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/object.h"

namespace zorvers {

/// Registers how to build an object by path. Define one as a constant beside the builder:
/// `const Template reward{"Prefabs/UI/PathReward", BuildPathReward};`
struct Template {
    Template(std::string path, std::function<void(Object&)> build);
};

/// Registers every path that starts with `prefix`. `build` gets the rest, and returns false if that names nothing.
struct TemplateFamily {
    TemplateFamily(std::string prefix, std::function<bool(Object&, std::string_view rest)> build);
};

/// Builds the template under `parent` (none: at the top), named after the path's last piece. None for an unknown path.
Ref<Object> Instantiate(std::string_view path, Ref<Object> parent = {});
/// The same at a world pose, which its components already see when they are created.
Ref<Object> Instantiate(std::string_view path, Vec3 position, Quat rotation = {}, Ref<Object> parent = {});

/// Reuses short-lived objects. They end with their scene like any other.
class Pool {
public:
    /// An active object of the template at a world pose.
    static Ref<Object> Take(std::string_view path, Vec3 position, Quat rotation = {}, Ref<Object> parent = {});
    /// Deactivates the object until it is taken again. One that came from no pool is destroyed.
    static void Give(Object& object);
};

}  // namespace zorvers
