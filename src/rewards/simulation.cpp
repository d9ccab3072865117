/*
 * Turns two keypad keys into chest requests, sent singly or as a timed chain.
 */
#include "rewards/simulation.h"

#include "net/service.h"
#include "platform/input/input.h"

namespace zorvers {
namespace {

constexpr int kLastRepeat = 964;
constexpr Key kKeypadMultiply{85}, kKeypadPlus{87};

}  // namespace

void Simulation::OnUpdate() {
    if (Input::KeyDown(kKeypadMultiply)) StartRoutine(Chain());
    if (Input::KeyDown(kKeypadPlus)) Service::Instance->GetAndOpenChest();
}

Routine Simulation::Chain() {
    do {
        co_await Seconds(0.1f);
        // Counting from 0, a chain ends after 965 requests; chains share the counter.
        Service::Instance->GetAndOpenChest();
    } while (++counter <= kLastRepeat);
}

}  // namespace zorvers
