/*
 * Gives clips a channel that plays a node's particles on an empty order and stops them on `stop`,
 * the one word CheckOrder lets through.
 */
#include "platform/animation/channel_kind.h"
#include "platform/particles/particle_system.h"

namespace zorvers {
namespace {

void Emit(Object& node, const DataValue& order) {
    ParticleSystem& particles = Needed<ParticleSystem>(node, "particles");
    order.Text().empty() ? particles.Play() : particles.Stop();
}

void CheckOrder(const DataValue& order) {
    if (!order.Text().empty()) order.Choice({"stop"});
}

const ChannelKind emit{"emit", Emit, CheckOrder};

}  // namespace
}  // namespace zorvers
