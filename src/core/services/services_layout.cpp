/*
 * Builds the objects that carry the sound players and the outside services. BuildAudio makes the
 * AudioManager object with its child sources and then the DialogManager object, both within one
 * BuildScope. BuildOutsideServices makes a separate root object for each of its components and
 * opens no such scope.
 */
#include "core/services/services_layout.h"

#include "core/services/ads.h"
#include "core/services/analytics.h"
#include "core/services/audio_manager.h"
#include "core/services/dialog_manager.h"
#include "core/services/local_notification_manager.h"
#include "core/services/trackers.h"
#include "platform/scene/object.h"

namespace zorvers {
namespace {

constexpr int kPooledPlayers = 16;

void BuildAudioManager() {
    Object& root = Object::Create("AudioManager");
    root.Add<AudioSource>().loop = true;
    for (int i = 0; i < kPooledPlayers; ++i) root.AddChild("Single").Add<AudioSource>();
    root.AddChild("ProgressHit").Add<AudioSource>(AudioClip::Sound("ProgressHit"));
    root.AddChild("Loop").Add<AudioSource>().loop = true;
    root.AddChild("Special").Add<AudioSource>();

    auto& manager = root.Add<AudioManager>();
    // One load of the folder fills both lists, so they start out with the same clips.
    manager.singleClips = manager.loopClips = AudioClip::LoadAll("Sounds");
    // The tunes are appended in this order, so a new one belongs at the end if the others are to
    // keep their positions.
    for (const char* tune : {"Music/Castle", "Music/Editor", "Music/Attack", "Music/Tutorial"})
        manager.BGMusics.push_back(AudioClip::Load(tune));
}

void BuildDialogManager() {
    Object& root = Object::Create("DialogManager");
    root.Add<AudioSource>();
    root.AddChild("Effect").Add<AudioSource>();
    root.Add<DialogManager>();
}

}  // namespace

void BuildAudio() {
    const BuildScope scope;
    BuildAudioManager();
    BuildDialogManager();
}

void BuildOutsideServices() {
    Object::Create("Analytics").Add<Analytics>();
    Object::Create("Trackers").Add<Trackers>();
    Object::Create("Ads").Add<Ads>();
    Object::Create("LocalNotificationManager").Add<LocalNotificationManager>();
}

}  // namespace zorvers
