/*
 * Content goes to a temporary file beside the target, is synced, and is then renamed over the
 * target. Descriptor owns the file number, for the temporary file and for the folder alike, and
 * closes it when it goes out of scope.
 */
#include "platform/storage/private_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/base/log.h"

namespace zorvers {
namespace {

class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    bool Write(std::string_view bytes) const {
        if (number < 0) return false;
        // One write may take just part of the bytes, so the loop goes on with the rest. An
        // interrupted call gives -1 with EINTR, passes both tests and is tried again.
        while (!bytes.empty()) {
            const ssize_t written = write(number, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(written);
        }
        return true;
    }

    bool Sync() const { return fsync(number) == 0; }

private:
    int number;
};

}  // namespace

bool WritePrivateFile(const std::filesystem::path& file, std::string_view content) {
    // The process id keeps two processes from writing the same temporary file. Lying in the
    // target's folder, it can be renamed without crossing file systems.
    const std::string temporary = fmt::format("{}.{}.tmp", file.string(), getpid());
    const Descriptor out(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    // The sync must come before the rename, or a power cut could leave the new name on content
    // that never reached the disk.
    if (!out.Write(content) || !out.Sync() || rename(temporary.c_str(), file.c_str()) != 0) {
        Log::Error("{} cannot be saved: {}", file.string(), std::strerror(errno));
        unlink(temporary.c_str());
        return false;
    }
    // The new name is only safe from a power cut once the folder has been written too.
    Descriptor(file.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
    return true;
}

void SetAside(const std::filesystem::path& file) {
    std::filesystem::path aside;
    int attempt = 0;
    // With damaged-1 taken, the file becomes damaged-2.
    do {
        aside = fmt::format("{}.damaged-{}", file.string(), ++attempt);
    } while (std::filesystem::exists(aside));
    std::filesystem::rename(file, aside);
    Log::Info("{} is damaged; it was set aside as {}", file.string(), aside.filename().string());
}

}  // namespace zorvers
