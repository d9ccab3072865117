#pragma once

namespace zorvers {

class Object;

/// The castle's options, room information, rating and what's-new dialogs, under `pages`.
void BuildSettingsDialogs(Object& pages);

void BuildOptionsDialog(Object& pages);
void BuildRoomInfoDialog(Object& pages);
void BuildRateDialog(Object& pages);
void BuildUpdateChangesDialog(Object& pages);

}  // namespace zorvers
