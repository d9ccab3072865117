#pragma once

#include <deque>
#include <string_view>

#include "platform/animation/rig.h"

namespace zorvers {

class MotionFile;

/// Plays one clip at a time on its object's tree. A clip that ends or is stopped leaves its last pose standing.
/// An empty name means the default clip; an unknown one throws AssetError.
class ClipPlayer : public Component {
public:
    /// May be 0 or negative.
    float speed = 1;
    bool playOnEnable = false;

    /// The file's first clip is the default.
    explicit ClipPlayer(std::string_view motionPath, bool playOnEnable = false);
    explicit ClipPlayer(const MotionFile& file, bool playOnEnable = false);

    /// Leaves a clip that is playing or was set to a time where it is. Otherwise starts at its beginning, or at its end
    /// if the speed is negative.
    void Play(std::string_view name = {});
    void Restart(std::string_view name = {});
    /// Plays it when the current clip, or the current round of a loop, has ended.
    void Queue(std::string_view name);
    /// Also rewinds, and empties the queue.
    void Stop();

    void SetDefaultClip(std::string_view name) { defaultClip = &Named(name); }
    const MotionFile& File() const { return *file; }
    float Length(std::string_view name = {}) const { return Named(name).length; }
    bool IsPlaying() const { return playing; }
    bool IsPlaying(std::string_view name) const { return playing && current == &Named(name); }
    /// Seconds into the clip played last, which is the default one at first.
    float PlayTime() const { return current->Wrap(time); }
    /// Shows that pose at once, also while stopped, and skips the moments on the way.
    void SetTime(float seconds);

    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const Clip& Named(std::string_view name) const;
    void Begin(const Clip& clip);

    const MotionFile* file;
    const Clip *defaultClip, *current;
    std::deque<const Clip*> queue;
    Rig rig;
    float time = 0;
    bool playing = false, placed = false, fresh = false;
    /// Counts the orders given, so that a frame can tell when one of its moments gave another.
    int orders = 0;
};

}  // namespace zorvers
