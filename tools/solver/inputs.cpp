/*
 * Turns the keys of a run into text and back, with one line for each stretch of frames in which
 * the held keys stay the same. A jump belongs only to the first frame of its stretch, so
 * WriteInputs begins a new line at every jump, and ParseInputs restores the same frames from it.
 */
#include "solver/inputs.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zorvers::solver {
namespace {

// The order of the letters does not matter, so "RJ" equals "JR". "-" is valid only alone: "R-"
// throws.
Keys KeysOf(const std::string& word) {
    Keys keys;
    if (word == "-") return keys;
    for (const char sign : word) {
        switch (sign) {
            case 'L': keys.left = true; break;
            case 'R': keys.right = true; break;
            case 'U': keys.up = true; break;
            case 'J': keys.jump = true; break;
            default: throw std::runtime_error(fmt::format("\"{}\" names no keys", word));
        }
    }
    return keys;
}

std::string WordOf(const Keys& keys) {
    std::string word;
    if (keys.left) word += 'L';
    if (keys.right) word += 'R';
    if (keys.up) word += 'U';
    if (keys.jump) word += 'J';
    return word.empty() ? "-" : word;
}

}  // namespace

Inputs ParseInputs(const std::string& text) {
    Inputs inputs;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        line = line.substr(0, line.find("//"));
        std::istringstream words(line);
        int frames = 0;
        std::string word, rest;
        // Reading the number fails on blank lines and on malformed ones alike; only the blank
        // ones, which include pure comments, are skipped.
        if (!(words >> frames)) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            throw std::runtime_error(fmt::format("\"{}\" is no stretch of keys", line));
        }
        // A third word is an error too: "12 RJ" is read, "12 R J" throws.
        if (frames < 1 || !(words >> word) || words >> rest) {
            throw std::runtime_error(fmt::format("\"{}\" is no stretch of keys", line));
        }
        Keys keys = KeysOf(word);
        for (int frame = 0; frame < frames; ++frame) {
            inputs.push_back(keys);
            // The press lasts one frame: "3 RJ" becomes RJ, R, R.
            keys.jump = false;
        }
    }
    return inputs;
}

std::string WriteInputs(const Inputs& inputs) {
    std::string text =
        "// Frames at 60 a second, then the keys held: L, R, U, and J for a jump pressed in the first frame.\n";
    for (std::size_t at = 0; at < inputs.size();) {
        Keys held = inputs[at];
        std::size_t end = at + 1;
        // Later frames are compared without the jump, so RJ, R, R, RJ is written as "3 RJ" and "1
        // RJ".
        held.jump = false;
        while (end < inputs.size() && inputs[end] == held) ++end;
        text += fmt::format("{} {}\n", end - at, WordOf(inputs[at]));
        at = end;
    }
    return text;
}

Inputs ReadInputsFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    return ParseInputs(text.str());
}

}  // namespace zorvers::solver
