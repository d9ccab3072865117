/*
 * Maps resource paths to wave files and hands out AudioClip handles that point into that map. The
 * map is filled on first use and gains or loses no entries afterwards, so handles stay valid and
 * two handles to one clip compare equal. A header is read when first needed and then kept, while
 * samples are not.
 */
#include "platform/audio/audio_clip.h"

#include <cstring>
#include <fstream>
#include <map>

#include "platform/base/assets.h"
#include "platform/base/log.h"

namespace zorvers {
namespace {

/// The one layout that the build writes: a format chunk for 16-bit PCM, then the data.
struct WaveHeader {
    char riff[4];
    std::uint32_t riffSize;
    char waveFormat[8];
    std::uint32_t formatSize;
    std::uint16_t encoding, channels;
    std::uint32_t rate, bytesPerSecond;
    std::uint16_t bytesPerFrame, bitsPerSample;
    char data[4];
    std::uint32_t dataSize;
};
// Header() reads the file's bytes straight over this struct, so any padding would shift the fields
// behind it.
static_assert(sizeof(WaveHeader) == 44);

}  // namespace

struct AudioClip::File {
    std::string path;
    std::string asset;
    std::optional<WaveHeader> header;

    std::ifstream Open() const { return std::ifstream{Assets::Find(asset).value_or(""), std::ios::binary}; }

    const WaveHeader& Header() {
        if (header) return *header;
        WaveHeader read{};
        Open().read(reinterpret_cast<char*>(&read), sizeof read);
        // A file that cannot be opened leaves `read` all zero, and so fails here as well.
        if (std::memcmp(read.data, "data", 4) != 0 || read.bitsPerSample != 16 || read.bytesPerSecond == 0) {
            Log::Error("{}: not a 16-bit wave file", asset);
            // With no data and 2 bytes per second the length is 0 / 2 = 0 seconds, so Length()
            // never divides by zero. The result is kept, so the error is logged once per clip.
            read = {.channels = 1, .rate = 1, .bytesPerSecond = 2};
        }
        return header.emplace(read);
    }
};

namespace {

using Library = std::map<std::string, AudioClip::File, std::less<>>;

/// Each source file of the build fills a folder of its own, "Audio/<source>/", which is no part of a clip's path.
Library& Clips() {
    static Library library = [] {
        constexpr std::string_view kFolder = "Audio", kExtension = ".wav";
        Library found;
        for (const std::string& asset : Assets::List(kFolder, kExtension)) {
            // For "Audio/x/Music/Castle.wav" the search begins at 6 and finds the slash at 7, so
            // start is 8; 24 - 8 - 4 = 12 characters remain, "Music/Castle".
            const std::size_t start = asset.find('/', kFolder.size() + 1) + 1;
            const std::string path = asset.substr(start, asset.size() - start - kExtension.size());
            // On a duplicate path the first asset in sorted order stays.
            const auto [entry, added] = found.try_emplace(path, AudioClip::File{path, asset});
            if (!added) Log::Error("The clip {} is made twice: {} and {}", path, entry->second.asset, asset);
        }
        return found;
    }();
    return library;
}

}  // namespace

AudioClip AudioClip::Load(std::string_view path) {
    const auto found = Clips().find(path);
    return found == Clips().end() ? AudioClip{} : AudioClip{found->second};
}

AudioClip AudioClip::Sound(std::string_view name) {
    const AudioClip clip = Load(fmt::format("Sounds/{}", name));
    if (!clip) Log::Error("There is no sound \"{}\" in assets/sounds", name);
    return clip;
}

std::vector<AudioClip> AudioClip::LoadAll(std::string_view folder) {
    const std::string prefix = fmt::format("{}/", folder);
    std::vector<AudioClip> clips;
    // The map is sorted, so the clips of a folder stand side by side. The slash in the prefix
    // keeps "Music2/" out of "Music".
    for (auto entry = Clips().lower_bound(prefix); entry != Clips().end() && entry->first.starts_with(prefix); ++entry)
        clips.push_back(AudioClip{entry->second});
    return clips;
}

std::string_view AudioClip::Path() const { return file ? std::string_view{file->path} : ""; }

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
std::string_view AudioClip::Name() const { return Path().substr(Path().rfind('/') + 1); }

float AudioClip::Length() const {
    return file ? static_cast<float>(file->Header().dataSize) / static_cast<float>(file->Header().bytesPerSecond) : 0;
}

int AudioClip::Rate() const { return file ? static_cast<int>(file->Header().rate) : 0; }

int AudioClip::Channels() const { return file ? file->Header().channels : 0; }

std::vector<std::int16_t> AudioClip::ReadSamples() const {
    if (!file) return {};
    std::vector<std::int16_t> samples(file->Header().dataSize / 2);
    file->Open().seekg(sizeof(WaveHeader)).read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * 2);
    return samples;
}

}  // namespace zorvers
