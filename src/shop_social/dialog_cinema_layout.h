#pragma once

namespace zorvers {

class Object;

/// The advert fortune wheel of the castle, hidden until the cinema room opens it.
void BuildCinemaWheel(Object& screen);

}  // namespace zorvers
