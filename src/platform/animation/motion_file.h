#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/animation/clip.h"

namespace zorvers {

/// The clips of a model and, if it has one, its state machine; see docs/motion.md. A file lasts as long as the program.
class MotionFile {
public:
    struct Parameter {
        std::string name;
        bool trigger;
        float initial;
    };
    struct Condition {
        enum class Test { Equal, Unequal, Less, Greater, AtMost, AtLeast };

        int parameter;
        Test test;
        float value;

        bool HoldsFor(float actual) const;
    };
    struct Transition {
        int target;
        std::vector<Condition> conditions;
        /// In rounds of the state that it leaves.
        std::optional<float> notBefore;
        float fade;
    };
    struct State {
        struct Part {
            float threshold;
            const Clip* clip;
        };

        std::string name, tag;
        /// One, or several to blend between by a parameter.
        std::vector<Part> parts;
        std::optional<int> blendParameter, speedParameter;
        float speed = 1;
        std::vector<Transition> transitions;
        std::vector<DataLine> behaviours;
    };

    std::string name;
    std::deque<Clip> clips;
    std::vector<Parameter> parameters;
    /// The first is the default.
    std::vector<State> states;
    std::vector<Transition> fromAnyState;

    /// assets/motion/<path>.motion. Throws AssetError.
    static const MotionFile& Load(std::string_view path);
    static const MotionFile& FromText(std::string_view text, std::string_view name);

    /// Null for an unknown name.
    const Clip* FindClip(std::string_view clipName) const;
    /// These throw AssetError for an unknown name.
    const Clip& ClipNamed(std::string_view clipName) const;
    int StateIndex(std::string_view stateName) const;
    std::optional<int> FindParameter(std::string_view parameterName) const;
    void CheckNodes(Object& root) const;

private:
    void ReadClips(const std::vector<DataLine>& lines);
    void ReadMachine(const std::vector<DataLine>& lines);
    void ReadParameters(const DataLine& line);
    void ReadState(const DataLine& line, State& state);
    Transition ReadTransition(const DataLine& line) const;
    int ParameterOn(const DataLine& line, std::string_view parameterName) const;
};

}  // namespace zorvers
