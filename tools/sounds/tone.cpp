/*
 * Renders one Tone as a mono signal in two passes. The first runs an oscillator or noise through
 * the filters that have frequencies listed, and adds up the energy. The second evens out the
 * level, then applies drive, tremolo and envelope; it has to wait, because the gain depends on the
 * energy of the whole burst. Phase is counted in cycles and pitch in cycles per sample, so a
 * moving pitch never makes the wave jump.
 */
#include "sounds/tone.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace zorvers {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// Moves by equal ratios, not equal steps, as the ear hears pitch: halfway between 100 and 400 is
// 200. With three points, a progress of 0.75 gives position 1.5, midway between the second and
// third. The list must not be empty and its points must be above zero; a single point is returned
// as it is.
float Glide(const std::vector<float>& points, float progress) {
    const float position = progress * static_cast<float>(points.size() - 1);
    const auto index = static_cast<size_t>(position);
    if (index + 1 >= points.size()) return points.back();
    return points[index] * std::pow(points[index + 1] / points[index], position - static_cast<float>(index));
}

/// A ramp with its jump rounded off over one sample, since a bare jump aliases into a whine.
double Saw(double cycles, double increment) {
    const double phase = cycles - std::floor(cycles);
    double value = 2 * phase - 1;
    // The two corrections meet at 0 on either side of the jump: at phase 0 the ramp's -1 is raised
    // by 1, and just before phase 1 its 1 is lowered by 1.
    if (phase < increment) value += std::pow(1 - phase / increment, 2);
    if (phase > 1 - increment) value -= std::pow(1 - (1 - phase) / increment, 2);
    return value;
}

/// The overtones of a struck metal bar, of which the higher die first.
double Bell(double cycles, double increment, float progress) {
    double value = 0, weight = 1;
    for (const double ratio : {1.0, 2.76, 5.4}) {
        // Overtones near half the sample rate would fold back as false tones, so they are left
        // out. At 4000 Hz the increment is about 0.09: the ratio 2.76 gives 0.25 and sounds, 5.4
        // gives 0.49 and does not.
        if (ratio * increment < 0.4) value += weight * std::sin(kTurn * cycles * ratio);
        // The weights start at 1, 0.45 and about 0.2; halfway through, the last has sunk to about
        // 0.013.
        weight *= 0.45 * (1 - progress) * (1 - progress);
    }
    return value;
}

double Oscillate(Wave wave, double cycles, double increment, float progress) {
    switch (wave) {
        case Wave::Triangle: return std::asin(std::sin(kTurn * cycles)) * 4 / kTurn;
        // Two saws half a cycle apart cancel each other's slope and leave -1 in the first half and
        // 1 in the second, with both jumps already rounded.
        case Wave::Square: return Saw(cycles, increment) - Saw(cycles + 0.5, increment);
        case Wave::Saw: return Saw(cycles, increment);
        case Wave::Bell: return Bell(cycles, increment, progress);
        default: return std::sin(kTurn * cycles);
    }
}

float Envelope(const Tone& tone, float time) {
    // A steady tone ignores `hold`: it rises over `attack` and falls over the same time at the
    // end.
    if (tone.steady) {
        const float fade = std::clamp(std::min(time, tone.seconds - time) / tone.attack, 0.f, 1.f);
        // Two noises add by power, two tones in step by amplitude.
        return tone.wave == Wave::Noise ? std::sqrt(fade) : fade;
    }
    if (time < tone.attack) return std::pow(time / tone.attack, 2.f);
    const float decayStart = tone.attack + tone.hold;
    if (time <= decayStart) return 1;
    // The fall runs from 1 to 0 and is steep at first: halfway through it the level is about 0.18.
    // The maximum keeps the base from going negative, for which a fractional power has no value.
    return std::pow(std::max(0.f, (tone.seconds - time) / (tone.seconds - decayStart)), 2.5f);
}

}  // namespace

std::optional<Wave> WaveNamed(std::string_view name) {
    static const std::map<std::string_view, Wave> kWaves{{"sine", Wave::Sine},     {"triangle", Wave::Triangle},
                                                         {"square", Wave::Square}, {"saw", Wave::Saw},
                                                         {"bell", Wave::Bell},     {"noise", Wave::Noise}};
    return kWaves.contains(name) ? std::optional(kWaves.at(name)) : std::nullopt;
}

Signal Tone::Render(RandomStream& random) const {
    Signal signal;
    signal.samples.resize(signal.SampleAt(seconds));
    Filter low(Filter::Kind::Low, resonance), high(Filter::Kind::High, resonance), band(Filter::Kind::Band, resonance);
    double cycles = 0, energy = 0;
    for (size_t i = 0; i < signal.samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const auto progress = static_cast<float>(time / seconds);
        float sample = 0;
        if (wave == Wave::Noise) {
            sample = random.Range(-1.f, 1.f);
        } else {
            // Twelve semitones double the frequency, so a depth of 1 swings it by about 6 percent
            // each way.
            const double bend = std::exp2(vibrato.depth * std::sin(kTurn * vibrato.hertz * time) / 12);
            const double increment = Glide(pitch, progress) * bend / kSampleRate;
            sample = static_cast<float>(Oscillate(wave, cycles, increment, progress));
            // Adding up the increments, instead of multiplying time by pitch, keeps the phase
            // continuous while the pitch glides.
            cycles += increment;
        }
        if (!lowPass.empty()) sample = low.Next(sample, Glide(lowPass, progress));
        if (!highPass.empty()) sample = high.Next(sample, Glide(highPass, progress));
        if (!bandPass.empty()) sample = band.Next(sample, Glide(bandPass, progress));
        signal.samples[i] = sample;
        energy += sample * sample;
    }

    // Whatever the filters took away is given back, so that the gains of a recipe's layers can be compared.
    const auto makeUp =
        static_cast<float>(0.5 / std::sqrt(energy / static_cast<double>(signal.samples.size()) + 1e-12));
    // The gain has brought the burst to an RMS of 0.5 before drive, so a given drive distorts
    // alike whatever the filters removed. The tiny term under the root keeps the gain finite for a
    // silent burst.
    for (size_t i = 0; i < signal.samples.size(); ++i) {
        const float time = static_cast<float>(i) / kSampleRate;
        float sample = signal.samples[i] * makeUp;
        if (drive > 0) sample = 0.7f * std::tanh(sample * drive);
        // Runs from 0 to 1 and back, so tremolo only ever lowers the level; at 0 hertz it stays 0
        // and changes nothing.
        const auto dip = static_cast<float>(0.5 - 0.5 * std::cos(kTurn * tremolo.hertz * time));
        // The envelope comes after the drive, whose tanh would otherwise flatten the fades.
        signal.samples[i] = sample * Envelope(*this, time) * (1 - tremolo.depth * dip);
    }
    return signal;
}

}  // namespace zorvers
