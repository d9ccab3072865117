#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zorvers::solver {

/// What the player holds in one frame. `jump` is a press of the jump key in that frame.
struct Keys {
    bool left = false, right = false, up = false, jump = false;

    bool operator==(const Keys&) const = default;
};

/// The keys of a run, frame by frame at the playtest's 60 frames a second.
using Inputs = std::vector<Keys>;

/// One stretch a line: a number of frames, then the keys held (L, R, U) and J for a jump pressed in its first frame, or
/// "-" for none. "//" starts a comment. Throws std::runtime_error on a line that is none of these.
Inputs ParseInputs(const std::string& text);
std::string WriteInputs(const Inputs& inputs);

Inputs ReadInputsFile(const std::filesystem::path& file);

}  // namespace zorvers::solver
