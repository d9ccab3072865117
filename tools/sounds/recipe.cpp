/*
 * Builds a sound effect from a recipe line whose children are its layers. MakeLayer reads a
 * layer's keyword as a wave or, failing that, as an instrument, and both kinds take their timing
 * from HitsOf. MakeSound mixes the layers, adds the room, wraps or trims the result and sets its
 * loudness. One random stream runs through all layers, so a change to one layer can alter the
 * random values of those after it.
 */
#include "sounds/recipe.h"

#include "platform/base/strings.h"
#include "sounds/notation.h"
#include "sounds/orchestra.h"
#include "sounds/tone.h"

namespace zorvers {
namespace {

constexpr float kEffectDecibels = -15;
// A steady layer lasts this many seconds longer than the loop and has an attack of the same
// length: a loop of 2 seconds gets a tone of 2.1.
constexpr float kLoopOverlap = 0.1f;

/// One sounding of a layer.
struct Hit {
    double start;
    /// What its note or the layer's "time" asks for.
    float seconds;
    float gain;
    // A factor on frequencies, used for synthesised waves but not for instruments.
    float detune;
    std::optional<int> key;
};

// An absent key gives an empty list, and a frequency of 0 or below is an error.
std::vector<float> Frequencies(const DataLine& layer, std::string_view key) {
    const auto value = layer.Find(key);
    if (!value) return {};
    if (std::ranges::min(value->Floats()) <= 0) value->Fail("needs frequencies above 0");
    return value->Floats();
}

Tone::Wobble WobbleOf(const DataLine& layer, std::string_view key) {
    const Vec2 wobble = layer.Get(key, Vec2{});
    return {wobble.x, wobble.y};
}

// Lays the strokes out in time. "slow" and "fade" act after each stroke and carry on through the
// repeats. With a step of 0.1 and a slow of 1.5, "C4,E4:2" starts at 0 and 0.1, and the next round
// starts at 0.4.
std::vector<Hit> HitsOf(const DataLine& layer, RandomStream& random) {
    const float scatter = layer.Get("scatter", 0.f);
    float step = layer.Get("step", 0.1f), gain = 1;
    double clock = layer.Get("at", 0.f);
    std::vector<Hit> hits;
    for (int round = layer.Get("repeat", 1); round > 0; --round) {
        for (const std::string& word : Split(layer.Get("notes", "-"), ',')) {
            const Stroke stroke = Stroke::Parse(word);
            const float length = step * static_cast<float>(stroke.steps);
            // Scatter shifts this hit but not the clock, so the shifts do not add up. The braces
            // evaluate from left to right, which fixes the order of the random draws. At a scatter
            // of 1 the detuning reaches half an octave either way.
            Hit hit{clock + step * scatter * random.Value(), layer.Get("time", length * 0.92f),
                    gain * (1 - 0.6f * scatter * random.Value()), std::exp2(scatter * random.Range(-0.5f, 0.5f))};
            // Without "notes" the stroke is a rest with no names, so this gives one hit without a
            // key per repeat. A rest written in "notes" gives no hit but still takes its time.
            if (!layer.Find("notes")) hits.push_back(hit);
            for (const std::string& name : stroke.names) {
                // The notes of a chord share one hit, so scatter moves them together.
                hit.key = KeyOf(name);
                hits.push_back(hit);
            }
            clock += length;
            step *= layer.Get("slow", 1.f);
            gain *= layer.Get("fade", 1.f);
        }
    }
    return hits;
}

Signal Synthesise(const DataLine& layer, Wave wave, float loopSeconds, RandomStream& random) {
    layer.AllowKeys({"at", "time", "gain", "notes", "step", "repeat", "slow", "fade", "scatter", "freq", "attack",
                     "hold", "low", "high", "band", "q", "vibrato", "tremolo", "drive"});
    if (wave != Wave::Noise && !layer.Find("freq") && !layer.Find("notes")) layer.Fail("it needs 'freq' or 'notes'");
    // In a looped sound, a layer without a "time" of its own lasts through the whole loop.
    const bool steady = loopSeconds > 0 && !layer.Find("time");
    const Tone plain{.wave = wave,
                     .seconds = steady ? loopSeconds + kLoopOverlap : layer["time"].Float(),
                     .attack = steady ? kLoopOverlap : layer.Get("attack", 0.002f),
                     .hold = layer.Get("hold", 0.f),
                     .steady = steady,
                     .pitch = Frequencies(layer, "freq"),
                     .lowPass = Frequencies(layer, "low"),
                     .highPass = Frequencies(layer, "high"),
                     .bandPass = Frequencies(layer, "band"),
                     .resonance = layer.Get("q", 0.9f),
                     .vibrato = WobbleOf(layer, "vibrato"),
                     .tremolo = WobbleOf(layer, "tremolo"),
                     .drive = layer.Get("drive", 0.f)};
    if (plain.attack + plain.hold >= plain.seconds) layer.Fail("'attack' and 'hold' take up all of its 'time'");

    Signal signal;
    // The length of a hit is not used here; its tone lasts as long as the plain one.
    for (const Hit& hit : HitsOf(layer, random)) {
        Tone tone = plain;
        // A note replaces the "freq" list. Key 69 is 440 Hz, and key 60 comes to about 261.6 Hz.
        if (hit.key) tone.pitch = {440 * std::exp2(static_cast<float>(*hit.key - 69) / 12)};
        for (float& hertz : tone.pitch) hertz *= hit.detune;
        // The band moves with the detuning, while the low and high filters stay put.
        for (float& hertz : tone.bandPass) hertz *= hit.detune;
        signal.Mix(tone.Render(random), hit.start, hit.gain);
    }
    return signal;
}

Signal PlayInstrument(const DataLine& layer, Instrument instrument, RandomStream& random) {
    layer.AllowKeys({"at", "time", "gain", "notes", "step", "repeat", "slow", "fade", "scatter", "velocity"});
    if (instrument.drumKey == 0 && !layer.Find("notes")) layer.Fail("it needs 'notes'");
    std::vector<Note> notes;
    for (const Hit& hit : HitsOf(layer, random)) {
        // The root softens the fade: a quarter of the gain halves the velocity, from 100 to 50.
        const int velocity = RoundToInt(layer.Get("velocity", 105.f) * std::sqrt(hit.gain));
        // The 0 stands for a drum without notes; Perform strikes the instrument's own drum key
        // instead.
        notes.push_back({instrument, hit.key.value_or(0), hit.start, hit.seconds, velocity});
    }
    // Played without the hall, since MakeSound adds a room to the mixed layers.
    const Signal stereo = Perform(notes, false);
    Signal mono;
    for (size_t i = 0; i < stereo.samples.size(); i += 2)
        mono.samples.push_back(stereo.samples[i] + stereo.samples[i + 1]);
    // The sound font's instruments differ widely in strength; this matches them to the synthesised layers.
    Normalise(mono);
    return mono;
}

Signal MakeLayer(const DataLine& layer, float loopSeconds, RandomStream& random) {
    if (const auto wave = WaveNamed(layer.keyword)) return Synthesise(layer, *wave, loopSeconds, random);
    if (const auto instrument = Instrument::Named(layer.keyword)) return PlayInstrument(layer, *instrument, random);
    layer.Fail("it is neither a wave nor an instrument");
}

}  // namespace

Signal MakeSound(const DataLine& recipe) {
    recipe.AllowKeys({"level", "room", "loop"});
    const float loopSeconds = recipe.Get("loop", 0.f);
    RandomStream random;
    Signal signal;
    for (const DataLine& layer : recipe.children)
        signal.Mix(MakeLayer(layer, loopSeconds, random), 0, layer.Get("gain", 1.f));

    // Comes before the wrapping or trimming, so that these also handle the room's tail.
    if (recipe.Find("room")) AddRoom(signal, recipe["room"].Float());
    if (loopSeconds > 0) {
        WrapToLoop(signal, loopSeconds);
    } else {
        TrimTail(signal);
    }
    // Set last, on the finished mix. A level of -3 aims for -18 decibels.
    SetLoudness(signal, kEffectDecibels + recipe.Get("level", 0.f), 0.1);
    return signal;
}

}  // namespace zorvers
