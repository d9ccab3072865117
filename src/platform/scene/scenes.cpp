/*
 * Builds named scenes on request. Load only records a name; LoadRequested later unloads the old
 * objects, runs the builder, announces the scene and then runs the starts.
 */
#include "platform/scene/scenes.h"

#include <map>

#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace zorvers {
namespace {

std::map<std::string, std::function<void()>> builders;
std::string current;
std::string requested;
const ResetAtLaunch statics{builders, current, requested};

}  // namespace

void Scenes::Define(std::string name, std::function<void()> build) { builders[std::move(name)] = std::move(build); }

void Scenes::Load(std::string name) {
    if (!builders.contains(name)) throw std::invalid_argument{"there is no scene named " + name};
    // Another request before the load happens replaces this one.
    requested = std::move(name);
}

const std::string& Scenes::Current() { return current; }

void Scenes::Unload(bool keptToo) {
    // An ending component may leave a new object behind.
    for (bool found = true; std::exchange(found, false);) {
        for (const Ref<Object>& root : Object::Roots()) {
            // Skipped without setting found, or a kept root would make the loop endless.
            if (root->kept && !keptToo) continue;
            root->Destroy();
            found = true;
        }
        Lifecycle::FreeDestroyed();
    }
}

void Scenes::LoadRequested() {
    if (requested.empty()) return;
    // Cleared before the builder runs, so a Load made from there survives as the next request.
    const std::string name = std::exchange(requested, {});
    Unload(false);
    current = name;
    Log::Info("Scene {}", name);
    // Every scene starts on a fixed step, so that the same input gives the same run.
    Time::sceneLoaded = Time::fixedNow = Time::now;
    {
        // The block closes this scope, releasing the held-back callbacks before loaded fires.
        const BuildScope scope;
        Guarded(nullptr, builders.at(name));
    }
    loaded(name);
    Lifecycle::RunStarts();
}

}  // namespace zorvers
