/*
 * Advances a coroutine to its next wait, with any nested routine going first.
 */
#include "platform/scene/routine.h"

namespace zorvers {

bool Routine::Resume(Wait& wait) {
    promise_type& promise = handle.promise();
    for (;;) {
        if (promise.inner && promise.inner->Resume(wait)) return true;
        // A finished inner routine lets the outer one continue at once, within the same call.
        promise.inner.reset();
        handle.resume();
        if (promise.error) std::rethrow_exception(promise.error);
        if (handle.done()) return false;
        if (!promise.inner) {
            wait = promise.wait;
            return true;
        }
    }
}

}  // namespace zorvers
