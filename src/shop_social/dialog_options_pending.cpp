#include "shop_social/dialog_options.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void DialogOptions::Show() {}
void DialogOptions::Hide() {}
void DialogOptions::OnSetNameRecieved(const std::string&) {}

}  // namespace zorvers
