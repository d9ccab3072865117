#include "castle/cinema.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void Cinema::VideoInit() {}
void Cinema::VideoFinished(int) {}

}  // namespace zorvers
