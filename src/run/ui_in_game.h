#pragma once

#include <string_view>

#include "platform/scene/object.h"

namespace zorvers {

/// The labels that float over things of a land.
class UIInGame : public Component {
public:
    static inline Ref<UIInGame> instance;

    /// Takes a label of that template from the pool.
    Ref<Object> AddInGameUI(std::string_view templatePath, Ref<Object> followed, Vec3 offset);
};

}  // namespace zorvers
