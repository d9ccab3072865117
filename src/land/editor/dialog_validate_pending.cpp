#include "land/editor/dialog_validate.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void DialogValidate::Show(int) {}
void DialogValidate::OnValidateResponseRecieved() {}

}  // namespace zorvers
