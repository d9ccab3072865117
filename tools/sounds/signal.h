#pragma once

#include <filesystem>
#include <vector>

namespace zorvers {

inline constexpr int kSampleRate = 44100;

/// Interleaved samples, nominally in -1..1.
struct Signal {
    int rate = kSampleRate;
    int channels = 1;
    std::vector<float> samples;

    size_t SampleAt(double seconds) const { return static_cast<size_t>(seconds * rate) * channels; }
    /// Adds a signal of the same format, growing to hold it.
    void Mix(const Signal& other, double atSeconds, float gain);
};

/// A two-pole filter whose cutoff may move from sample to sample.
class Filter {
public:
    enum class Kind { Low, High, Band };

    Filter(Kind kind, float resonance) : kind(kind), damping(1 / resonance) {}
    float Next(float input, float cutoffHertz);

private:
    Kind kind;
    float damping;
    float band = 0;
    float low = 0;
};

/// Adds the reverberation of a small hall to a mono signal; `amount` is 0 to 1.
void AddRoom(Signal& signal, float amount);
/// Drops the silence at the end, and fades the last moment so that it cannot click.
void TrimTail(Signal& signal);
/// Folds whatever rings past `seconds` back onto the start, so that the signal repeats without a seam.
void WrapToLoop(Signal& signal, double seconds);
/// Scales the peak to 1.
void Normalise(Signal& signal);
/// Brings the loudest stretch of `windowSeconds` to `decibels` RMS and rounds off the peaks below full scale.
/// Throws for silence, which is always a mistake in the source.
void SetLoudness(Signal& signal, float decibels, double windowSeconds);
/// Writes 16-bit PCM, making the folders on the way.
void WriteWave(const Signal& signal, const std::filesystem::path& file);

}  // namespace zorvers
