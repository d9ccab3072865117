#pragma once

#include "platform/scene/component.h"

namespace zorvers {

/// The cinema room's show.
class Cinema : public Component {
public:
    static inline Ref<Cinema> instance;

    static void VideoInit();
    static void VideoFinished(int intervalSeconds);
};

}  // namespace zorvers
