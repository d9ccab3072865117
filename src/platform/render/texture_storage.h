#pragma once

#include "platform/render/texture.h"

namespace zorvers {

struct Texture::Storage {
    Bitmap bitmap;
};

}  // namespace zorvers
