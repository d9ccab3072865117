#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zorvers {

/// A handle to a clip that the build has made; see docs/sound.md. An empty one is silence.
class AudioClip {
public:
    AudioClip() = default;

    /// By resource path, such as "Music/Castle". Empty when there is no such clip.
    static AudioClip Load(std::string_view path);
    /// The effect "Sounds/" + name. A missing one is a mistake in the game, and is logged as an error.
    static AudioClip Sound(std::string_view name);
    /// Every clip at any depth under a resource folder.
    static std::vector<AudioClip> LoadAll(std::string_view folder);

    explicit operator bool() const { return file != nullptr; }
    bool operator==(const AudioClip&) const = default;

    std::string_view Path() const;
    /// The last piece of the path.
    std::string_view Name() const;
    /// In seconds.
    float Length() const;

    int Rate() const;
    int Channels() const;
    /// Interleaved; read from disk at each call.
    std::vector<std::int16_t> ReadSamples() const;

    struct File;

private:
    explicit AudioClip(File& file) : file(&file) {}

    File* file = nullptr;
};

}  // namespace zorvers
