#include "castle/visual_collect_resource.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void VisualCollectResource::StartCurrencyParticle(PlayerData, int, Vec3, Ref<Object>, bool) {}

}  // namespace zorvers
