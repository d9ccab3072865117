#pragma once

#include <string>

namespace zorvers {

/// One sample of a recorded run. It holds only what changed since the sample before.
struct Frame {
    static constexpr float kSeconds = 0.1f;
    static constexpr int kUnchanged = -100;

    int index = 0;
    float horizontalAxis = 0, verticalAxis = 0;
    /// The sign of the hero's forward x.
    int direction = kUnchanged;
    /// Animator::Hash of the tag of the state that was entered, or 0.
    int animatorStateTag = 0;
    int damagerId = kUnchanged, damagerAmount = -1;
    float posX = kUnchanged, posY = kUnchanged, posZ = kUnchanged;

    std::string ToJson() const;
    /// Takes over what `next` changes.
    void ChangeDeltaValues(const Frame& next);
};

/// A JSON number with two decimals at most, halves going to the even one.
std::string TwoDecimals(float value);

}  // namespace zorvers
