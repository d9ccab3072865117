#pragma once

#include "platform/scene/object.h"

namespace zorvers {

/// Draws an object that moves in fixed steps between its last two poses, as is done for every Body. Game code never
/// sees the in-between pose: it is set after the late updates and taken back when the frame ends.
class Interpolated : public Component {
public:
    /// Makes the latest move a jump instead of a glide. Moves outside the fixed steps are jumps anyway.
    void Jump();

    static void RecordAll();
    static void ShowAll();
    static void RestoreAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class T>
    struct Trail {
        T previous, current, shown;
        bool showing = false;
    };

    void Show();
    void Restore();

    Trail<Vec3> position;
    Trail<Quat> rotation;
};

}  // namespace zorvers
