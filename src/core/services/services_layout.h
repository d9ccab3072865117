#pragma once

namespace zorvers {

/// The sound and voice players, which live for the whole run.
void BuildAudio();
/// Analytics, attribution, the advert broker and the reminders.
void BuildOutsideServices();

}  // namespace zorvers
