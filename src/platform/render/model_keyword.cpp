/*
 * Maps keywords to the handlers that ModelKeyword objects register when they are constructed, and
 * gives a line an object of its own when it asks for one.
 */
#include <map>

#include "platform/base/data_file.h"
#include "platform/render/model.h"

namespace zorvers {
namespace {

auto& Keywords() {
    // Made on first use, so a ModelKeyword built during static initialisation of any source file
    // finds it ready.
    static std::map<std::string, ModelKeyword::Apply, std::less<>> keywords;
    return keywords;
}

}  // namespace

// Registering a keyword again replaces its handler.
ModelKeyword::ModelKeyword(std::string keyword, Apply apply) { Keywords()[std::move(keyword)] = std::move(apply); }

const ModelKeyword::Apply* ModelKeyword::Find(std::string_view keyword) {
    const auto found = Keywords().find(keyword);
    return found == Keywords().end() ? nullptr : &found->second;
}

Object& ModelKeyword::Place(Object& node, const DataLine& line) {
    if (!line.Find("at") && !line.Find("rot") && !line.Find("name")) return node;
    Object& child = node.AddChild(line.Get("name", line.keyword.c_str()), line.Get("at", Vec3{}));
    child.SetLocalEuler(line.Get("rot", Vec3{}));
    return child;
}

}  // namespace zorvers
