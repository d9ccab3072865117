#pragma once

#include <string>
#include <vector>

#include "platform/render/model_picture.h"

namespace zorvers {

struct SheetOptions {
    /// Models, sprites, particle effects, or folders of them.
    std::vector<std::string> names;
    /// One picture of each model for each of these.
    std::vector<Vec2> angles;
    /// 0 for all.
    int variant = 0;
    std::string node;
    /// In pixels; 0 suits the number of pictures.
    int cell = 0;
    Color background;
};

/// A grid of labelled pictures. It needs a running engine, and throws for a name that matches nothing.
Bitmap DrawSheet(const SheetOptions& options);

}  // namespace zorvers
