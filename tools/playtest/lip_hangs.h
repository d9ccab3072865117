#pragma once

#include <map>
#include <string>

namespace zorvers {

class Playtest;

/// Counts the times the hero takes hold of a wall whose top is no higher than its head: it hangs just under a ledge's
/// lip that a jump nearly cleared, where a player expects to stand on top. Watch it after every frame of a run.
class LipHangs {
public:
    void Watch();
    int Total() const { return total; }
    /// By the land that the run went through, as `Land()` names it.
    const std::map<std::string, int>& ByLand() const { return byLand; }
    /// The land of the run that is under way: "tutorial", "level N", or the owner of an attacked land.
    static std::string Land();

private:
    bool wasOnWall = false;
    int total = 0;
    std::map<std::string, int> byLand;
};

}  // namespace zorvers
