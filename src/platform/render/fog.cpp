/*
 * Running fogs join a roster whose last member is current; an empty roster gives null.
 */
#include "platform/render/fog.h"

#include "platform/scene/roster.h"

namespace zorvers {

void Fog::OnEnable() { Roster<Fog>::Join(*this); }
void Fog::OnDisable() { Roster<Fog>::Leave(*this); }

const Fog* Fog::Current() { return Roster<Fog>::Members().empty() ? nullptr : Roster<Fog>::Members().back(); }

}  // namespace zorvers
