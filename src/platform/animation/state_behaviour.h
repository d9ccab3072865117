#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/data_file.h"

namespace zorvers {

class Animator;

struct StateInfo {
    std::string_view name, tag;
    /// Animator::Hash of the tag.
    int tagHash = 0;
    /// Of one round, in seconds.
    float length = 0;
    /// In rounds. It grows past 1, also when the clip does not loop.
    float normalizedTime = 0;
};

/// Code that a `do` line attaches to a state. Each animator has its own instance for each line.
class StateBehaviour {
public:
    using Factory = std::function<std::unique_ptr<StateBehaviour>(const DataLine&)>;

    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator&, const StateInfo&) {}
    virtual void OnStateUpdate(Animator&, const StateInfo&) {}
    virtual void OnStateExit(Animator&, const StateInfo&) {}

    static void Register(std::string name, Factory factory);
    /// By the line's first argument. Throws AssetError.
    static std::unique_ptr<StateBehaviour> Make(const DataLine& line);
};

/// `const StateBehaviourKind<WitchSleep> kind{"WitchSleep"};`. T is built from its DataLine if it takes one.
template <class T>
struct StateBehaviourKind {
    explicit StateBehaviourKind(std::string name) {
        StateBehaviour::Register(std::move(name), []([[maybe_unused]] const DataLine& line) {
            if constexpr (std::is_constructible_v<T, const DataLine&>)
                return std::make_unique<T>(line);
            else
                return std::make_unique<T>();
        });
    }
};

}  // namespace zorvers
