/*
 * Shapes rendered sample buffers into finished sounds: it mixes, filters, adds reverberation,
 * trims, folds loops, sets loudness and writes wave files. The free functions that change a Signal
 * do so in place, so their order is the caller's to choose, and each sees what the one before it
 * left. SetLoudness calls Normalise itself, then scales and limits, which leaves every sample
 * within 0.85 of zero. WriteWave scales straight to 16 bits and so counts on samples within -1..1.
 */
#include "sounds/signal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace zorvers {
namespace {

constexpr float kKnee = 0.55f;
constexpr float kCeiling = 0.85f;
// Peaks are pushed no further than this into the limiter; a spikier sound stays quieter instead of distorting.
constexpr float kMostDrive = 1.1f;

float Peak(const Signal& signal) {
    float peak = 0;
    for (const float sample : signal.samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Limit(float sample) {
    const float over = std::abs(sample) - kKnee;
    if (over <= 0) return sample;
    return std::copysign(kKnee + (kCeiling - kKnee) * std::tanh(over / (kCeiling - kKnee)), sample);
}

// Keeps a running sum of the squares of the last `window` samples, so the cost does not grow with
// the window. The sum is divided by the full window even when the sound is shorter, which then
// counts as padded with silence. The window must span at least one sample.
float LoudestRms(const Signal& signal, double windowSeconds) {
    const size_t window = signal.SampleAt(windowSeconds);
    const std::vector<float>& samples = signal.samples;
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        sum += samples[i] * samples[i];
        if (i >= window) sum -= samples[i - window] * samples[i - window];
        loudest = std::max(loudest, sum);
    }
    return static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
}

// Writes the lowest byte first whatever the machine's own byte order, as wave files need: 44100 in
// four bytes becomes 44 AC 00 00 in hexadecimal.
void Put(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

void Signal::Mix(const Signal& other, double atSeconds, float gain) {
    // SampleAt cuts to a whole frame before multiplying by the channels, so left and right stay in
    // their places.
    const size_t start = SampleAt(atSeconds);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i] * gain;
}

float Filter::Next(float input, float cutoffHertz) {
    // The tangent makes the cutoff land where it was asked for, but grows without bound towards
    // half the sample rate, hence the cap at 0.45 of the rate, 19845 Hz.
    const float g = std::tan(std::numbers::pi_v<float> * std::min(cutoffHertz / kSampleRate, 0.45f));
    const float highOut = (input - (damping + g) * band - low) / (1 + g * (damping + g));
    const float bandOut = g * highOut + band;
    const float lowOut = g * bandOut + low;
    // `band` and `low` carry the filter's memory to the next sample, so one Filter serves one
    // stream, fed in order.
    band = g * highOut + bandOut;
    low = g * bandOut + lowOut;
    return kind == Kind::Low ? lowOut : kind == Kind::High ? highOut : bandOut;
}

void AddRoom(Signal& signal, float amount) {
    std::vector<float>& dry = signal.samples;
    // The echoes need 1.5 seconds of silence to ring out in.
    dry.resize(dry.size() + signal.SampleAt(1.5));
    std::vector<float> wet(dry.size());
    // Delays without a common divisor, so that the echoes never line up into a tone.
    for (const size_t delay : {1301, 1447, 1583, 1733, 1877, 2039}) {
        std::vector<float> line(delay);
        float dulled = 0;
        for (size_t i = 0; i < dry.size(); ++i) {
            // The slot still holds what was stored `delay` samples ago, so it is read before it is
            // overwritten.
            float& slot = line[i % delay];
            wet[i] += slot;
            // Smoothing what is fed back makes high frequencies die sooner than low ones; the
            // factor 0.76 below 1 makes every echo fade.
            dulled += 0.6f * (slot - dulled);
            slot = dry[i] + 0.76f * dulled;
        }
    }
    // These passes run one after another and smear the echoes into a denser wash, while leaving
    // the balance of frequencies as it was.
    for (const size_t delay : {557, 337, 211}) {
        std::vector<float> line(delay);
        for (size_t i = 0; i < wet.size(); ++i) {
            float& slot = line[i % delay];
            const float delayed = slot;
            slot = wet[i] + 0.6f * delayed;
            wet[i] = delayed - 0.6f * slot;
        }
    }
    for (size_t i = 0; i < dry.size(); ++i) dry[i] += wet[i] * amount * 0.25f;
}

void TrimTail(Signal& signal) {
    // About 48 decibels below the peak.
    const float floor = Peak(signal) * 0.004f;
    std::vector<float>& samples = signal.samples;
    while (!samples.empty() && std::abs(samples.back()) <= floor) samples.pop_back();
    const size_t fade = std::min(samples.size(), signal.SampleAt(0.005));
    // `i` counts back from the end, so the very last sample is multiplied by 0.
    for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

void WrapToLoop(Signal& signal, double seconds) {
    const size_t length = signal.SampleAt(seconds);
    // The remainder lets a tail longer than the whole loop wrap round several times. This must
    // come before the resize, which cuts the tail off, or pads a short signal with silence.
    for (size_t i = length; i < signal.samples.size(); ++i) signal.samples[i % length] += signal.samples[i];
    signal.samples.resize(length);
}

void Normalise(Signal& signal) {
    const float peak = Peak(signal);
    if (!(peak > 1e-5f)) throw std::runtime_error("it comes out silent");
    for (float& sample : signal.samples) sample /= peak;
}

void SetLoudness(Signal& signal, float decibels, double windowSeconds) {
    Normalise(signal);
    // The peak is 1 here, so the gain is also the highest level that enters the limiter. At -16
    // decibels the target is about 0.158; a loudest stretch of 0.1 would ask for 1.58 and gets
    // 1.1.
    const float gain = std::min(std::pow(10.f, decibels / 20) / LoudestRms(signal, windowSeconds), kMostDrive);
    for (float& sample : signal.samples) sample = Limit(sample * gain);
}

void WriteWave(const Signal& signal, const std::filesystem::path& file) {
    const auto dataSize = static_cast<uint32_t>(signal.samples.size() * 2);
    std::string bytes = "RIFF";
    // The size field counts what follows it: the 44 header bytes less the first 8, plus the
    // samples.
    Put(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    Put(bytes, 16, 4);
    Put(bytes, 1, 2);
    Put(bytes, signal.channels, 2);
    Put(bytes, signal.rate, 4);
    Put(bytes, signal.rate * signal.channels * 2, 4);
    Put(bytes, signal.channels * 2, 2);
    Put(bytes, 16, 2);
    bytes += "data";
    Put(bytes, dataSize, 4);
    // A negative sample keeps its two's complement bits through the cast, and Put takes the low 16
    // of them: -1 is written as FF FF.
    for (const float sample : signal.samples) Put(bytes, static_cast<uint32_t>(std::lrint(sample * 32767)), 2);

    std::filesystem::create_directories(file.parent_path());
    // Flushing inside the test brings a failed write to light here, not unnoticed when the stream
    // closes.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace zorvers
