#include "land/editor/dialog_validate.h"
#include "land/editor/dialog_validate_fail.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void DialogValidate::Show(int) {}
void DialogValidateFail::Show() {}
void DialogValidate::OnValidateResponseRecieved() {}

}  // namespace zorvers
