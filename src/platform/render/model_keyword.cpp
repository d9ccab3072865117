#include <map>

#include "platform/render/model.h"

namespace zorvers {
namespace {

auto& Keywords() {
    static std::map<std::string, ModelKeyword::Apply, std::less<>> keywords;
    return keywords;
}

}  // namespace

ModelKeyword::ModelKeyword(std::string keyword, Apply apply) { Keywords()[std::move(keyword)] = std::move(apply); }

const ModelKeyword::Apply* ModelKeyword::Find(std::string_view keyword) {
    const auto found = Keywords().find(keyword);
    return found == Keywords().end() ? nullptr : &found->second;
}

}  // namespace zorvers
