/*
 * Starts attribution by way of a template. OnStart picks a settings key by the store of the build,
 * appends its value to the folder path and instantiates the result under its own object; the
 * family registered for that folder then notes the start.
 */
#include "core/services/trackers.h"

#include "core/services/build_settings.h"
#include "platform/scene/templates.h"
#include "platform/services/outside.h"
#include "platform/services/settings.h"

namespace zorvers {
namespace {

constexpr const char* kTemplateFolder = "Prefabs/Tracker/";

const TemplateFamily trackerTemplates{kTemplateFolder, [](Object&, std::string_view title) {
                                          // An empty title is turned down before a start is noted.
                                          if (title.empty()) return false;
                                          Outside::Note(OutsideService::Attribution, fmt::format("start {}", title));
                                          return true;
                                      }};

}  // namespace

void Trackers::OnCreate() { Owner().KeepAcrossScenes(); }

void Trackers::OnStart() {
    const char* title = BuildSettings::IsPublisherStore() ? "tracker_english_title" : "tracker_persian_title";
    Instantiate(kTemplateFolder + Settings::Get(title), Owner());
}

}  // namespace zorvers
