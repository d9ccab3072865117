/*
 * Plays notes through FluidSynth and returns interleaved stereo samples. Perform gives each note a
 * channel and splits it into a strike and a release. It then sorts these events and takes turns
 * between rendering up to an event and sending it, so the synthesiser's state changes at the right
 * place in the audio. A Synthesiser lives for one Perform, and its channels are handed out before
 * any sound is rendered.
 */
#include "sounds/orchestra.h"

#include <fluidsynth.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace zorvers {
namespace {

// MIDI's percussion channel, counted from 0. Melodic instruments have to keep off it.
constexpr int kDrumChannel = 9;
constexpr int kPanController = 10;
constexpr int kReverbController = 91;
constexpr double kRingSeconds = 2.5;

// Programs count from 0, so they are one below the numbers in General MIDI lists that start at 1.
const std::map<std::string_view, int> kPrograms{
    {"piano", 0},      {"harpsichord", 6}, {"celesta", 8},   {"glockenspiel", 9},  {"musicbox", 10}, {"vibraphone", 11},
    {"marimba", 12},   {"xylophone", 13},  {"chimes", 14},   {"dulcimer", 15},     {"organ", 19},    {"accordion", 21},
    {"guitar", 24},    {"bass", 32},       {"pickbass", 34}, {"violin", 40},       {"cello", 42},    {"tremolo", 44},
    {"pizzicato", 45}, {"harp", 46},       {"timpani", 47},  {"strings", 48},      {"choir", 52},    {"stab", 55},
    {"trumpet", 56},   {"trombone", 57},   {"tuba", 58},     {"mutedtrumpet", 59}, {"horn", 60},     {"brass", 61},
    {"oboe", 68},      {"bassoon", 70},    {"clarinet", 71}, {"piccolo", 72},      {"flute", 73},    {"recorder", 74},
    {"ocarina", 79},   {"kalimba", 108},   {"tweet", 123},   {"applause", 126},
};

const std::map<std::string_view, int> kDrums{
    {"kick", 36},   {"rim", 37},    {"snare", 38},      {"clap", 39},     {"hat", 42},   {"lowtom", 43},
    {"tom", 47},    {"crash", 49},  {"tambourine", 54}, {"cowbell", 56},  {"bongo", 60}, {"conga", 64},
    {"shaker", 70}, {"claves", 75}, {"block", 76},      {"lowblock", 77}, {"ting", 81},
};

struct KeyEvent {
    // The length that the interleaved signal has when the event is due, with two values per frame.
    size_t sample;
    /// 0 lets the key go, which therefore sorts before striking it again.
    int velocity;
    int channel;
    int key;

    // Compares the members in the order of their declaration, so sample and velocity have to stay
    // first.
    auto operator<=>(const KeyEvent&) const = default;
};

class Synthesiser {
public:
    explicit Synthesiser(bool inHall) {
        fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
        // Loads the samples of the programs that are selected instead of those of the whole sound
        // font.
        fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(settings.get(), "synth.reverb.active", inHall);
        fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.6);
        fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.35);
        fluid_settings_setnum(settings.get(), "synth.reverb.width", 0.9);
        synth.reset(new_fluid_synth(settings.get()));
        if (!synth || fluid_synth_sfload(synth.get(), ZORVERS_SOUND_FONT, 1) == FLUID_FAILED)
            throw std::runtime_error("the sound font " ZORVERS_SOUND_FONT " cannot be loaded");
    }

    // Gives each program one channel, set up at its first note. Later notes reuse it, whatever pan
    // they ask for; drums return early and take no pan.
    int ChannelFor(const Note& note) {
        if (note.instrument.drumKey != 0) return kDrumChannel;
        const int program = note.instrument.program;
        if (const auto found = channels.find(program); found != channels.end()) return found->second;

        const int taken = static_cast<int>(channels.size());
        // Steps over the drum channel: the ninth program gets channel 8, the tenth 10 and the
        // fifteenth 15. One more would get 16, which the synthesiser refuses.
        const int channel = taken < kDrumChannel ? taken : taken + 1;
        if (fluid_synth_program_change(synth.get(), channel, program) == FLUID_FAILED)
            throw std::runtime_error("more than 15 instruments");
        // Maps -1, 0 and 1 to 1, 64 and 127, within the range of a MIDI controller.
        fluid_synth_cc(synth.get(), channel, kPanController, 64 + static_cast<int>(note.pan * 63));
        fluid_synth_cc(synth.get(), channel, kReverbController, 90);
        return channels[program] = channel;
    }

    // FluidSynth takes a strike with velocity 0 as a release, so one call serves both kinds of
    // event.
    void Send(const KeyEvent& event) { fluid_synth_noteon(synth.get(), event.channel, event.key, event.velocity); }

    // Extends the signal to the given length, which must not lie before its present end. Sorted
    // events ensure that.
    void RenderUpTo(Signal& signal, size_t end) {
        const size_t start = signal.samples.size();
        signal.samples.resize(end);
        // Taken after the resize, which may move the samples.
        float* out = signal.samples.data() + start;
        // Counts frames, hence the halving. Left goes to the even places and right to the odd
        // ones.
        fluid_synth_write_float(synth.get(), static_cast<int>((end - start) / 2), out, 0, 2, out, 1, 2);
    }

private:
    // Declared before the synthesiser so that it is destroyed after it; the synthesiser uses these
    // settings while it lives.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{new_fluid_settings(),
                                                                                 delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr, delete_fluid_synth};
    std::map<int, int> channels;
};

}  // namespace

std::optional<Instrument> Instrument::Named(std::string_view name) {
    if (kPrograms.contains(name)) return Instrument{.program = kPrograms.at(name)};
    if (kDrums.contains(name)) return Instrument{.drumKey = kDrums.at(name)};
    return std::nullopt;
}

int KeyOf(std::string_view name) {
    // The position of a letter is its distance from C in semitones: D is at 2, F at 5 and B at 11.
    // "F#3" gives 12 * 4 + 5 + 1 = 54.
    constexpr std::string_view kScale = "C D EF G A B";
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if ((name.size() != 2 && !altered) || name[0] < 'A' || name[0] > 'G' || name.back() < '0' || name.back() > '8')
        throw std::runtime_error(fmt::format("\"{}\" is not a note", name));
    const int accidental = !altered ? 0 : name[1] == '#' ? 1 : -1;
    return 12 * (name.back() - '0' + 1) + static_cast<int>(kScale.find(name[0])) + accidental;
}

Signal Perform(std::span<const Note> notes, bool inHall) {
    Synthesiser synthesiser(inHall);
    Signal signal{.channels = 2};
    std::vector<KeyEvent> events;
    for (const Note& note : notes) {
        const int channel = synthesiser.ChannelFor(note);
        const int key = note.instrument.drumKey != 0 ? note.instrument.drumKey : note.key;
        // The lower bound is 1 because a velocity of 0 would release the key instead of striking
        // it.
        events.push_back({signal.SampleAt(note.start), std::clamp(note.velocity, 1, 127), channel, key});
        events.push_back({signal.SampleAt(note.start + note.seconds), 0, channel, key});
    }
    std::ranges::sort(events);
    for (const KeyEvent& event : events) {
        synthesiser.RenderUpTo(signal, event.sample);
        synthesiser.Send(event);
    }
    synthesiser.RenderUpTo(signal, signal.samples.size() + signal.SampleAt(kRingSeconds));
    return signal;
}

}  // namespace zorvers
