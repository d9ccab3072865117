#pragma once

namespace zorvers {

/// The title screen's version, its start-up panels and its e-mail login.
void BuildStartUpDialogs();
/// The castle's dialogs that bind an e-mail address and switch to another account.
void BuildAccountDialogs();

}  // namespace zorvers
