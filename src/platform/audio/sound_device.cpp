/*
 * Plays a list of AudibleClips through OpenAL, with one OpenAL source, here called a voice, for
 * each serial. Each call to Play deletes the voices whose serial has left the list, adjusts those
 * that remain and starts the new ones, so the caller must pass the full list every time. A clip's
 * samples are loaded into a buffer at its first start and kept until the device is destroyed.
 */
#include "platform/audio/sound_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include <map>

namespace zorvers {
namespace {

/// Leaves room for the music and several effects to add up.
constexpr float kMasterGain = 0.8f;

class OpenAlDevice final : public SoundDevice {
public:
    OpenAlDevice(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
        alcMakeContextCurrent(context);
        // The gain that arrives already includes the distance, so OpenAL must not fade by it
        // again.
        alDistanceModel(AL_NONE);
        alListenerf(AL_GAIN, kMasterGain);
    }

    ~OpenAlDevice() override {
        // The voices go first, because OpenAL refuses to delete a buffer that a source still uses.
        // The context must then stop being current before it is destroyed, and the device closes
        // last.
        Play({});
        for (const auto& [path, buffer] : buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    void Play(std::span<const AudibleClip> clips) override {
        std::erase_if(voices, [&](const auto& voice) {
            const bool ended = std::ranges::find(clips, voice.first, &AudibleClip::serial) == clips.end();
            if (ended) alDeleteSources(1, &voice.second);
            return ended;
        });
        for (const AudibleClip& audible : clips) {
            if (const auto voice = voices.find(audible.serial); voice != voices.end()) {
                // A sounding voice keeps its own position in the clip; the time in the list
                // matters only at its start.
                Adjust(voice->second, audible);
            } else {
                Start(audible);
            }
        }
    }

private:
    static void Adjust(ALuint voice, const AudibleClip& audible) {
        alSourcef(voice, AL_GAIN, audible.gain);
        alSourcef(voice, AL_PITCH, audible.pitch);
        alSourcei(voice, AL_LOOPING, audible.loop);
        // The listener faces -z by default, so a pan of 0 is straight ahead and a pan of 1 lies
        // about 27 degrees to the right.
        alSource3f(voice, AL_POSITION, audible.pan * 0.5f, 0, -1);
    }

    void Start(const AudibleClip& audible) {
        ALuint voice = 0;
        alGenSources(1, &voice);
        // Every voice is taken; it gets another chance in the next frame.
        if (voice == 0) return;
        alSourcei(voice, AL_BUFFER, static_cast<ALint>(BufferOf(audible.clip)));
        alSourcef(voice, AL_SEC_OFFSET, audible.time);
        Adjust(voice, audible);
        alSourcePlay(voice);
        voices.emplace(audible.serial, voice);
    }

    ALuint BufferOf(const AudioClip& clip) {
        // A new entry starts as 0, which OpenAL never gives to a generated buffer, so 0 means not
        // loaded yet.
        ALuint& buffer = buffers[clip.Path()];
        if (buffer == 0) {
            const std::vector<std::int16_t> samples = clip.ReadSamples();
            alGenBuffers(1, &buffer);
            alBufferData(buffer, clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                         static_cast<ALsizei>(samples.size() * 2), clip.Rate());
        }
        return buffer;
    }

    ALCdevice* device;
    ALCcontext* context;
    // The keys are views of paths that the clip library owns.
    std::map<std::string_view, ALuint> buffers;
    std::map<std::uint64_t, ALuint> voices;
};

/// A machine without a sound card is no fault, but its sound libraries print a page of errors about it.
ALCdevice* OpenQuietly() {
    // Switches the descriptor itself, so that output from C libraries is caught too. The saved
    // copy must be put back before it is closed.
    const int terminal = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(terminal, STDERR_FILENO);
    close(terminal);
    close(nowhere);
    return device;
}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open() {
    ALCdevice* device = OpenQuietly();
    if (!device) return nullptr;
    if (ALCcontext* context = alcCreateContext(device, nullptr)) return std::make_unique<OpenAlDevice>(device, context);
    // No OpenAlDevice has taken ownership here, so the device must be closed by hand.
    alcCloseDevice(device);
    return nullptr;
}

}  // namespace zorvers
