/*
 * Finds, reads and lists files under two root folders. Find tries the roots in order, so for Find
 * and Read a file in the first hides one of the same path in the second, while List names such a
 * path twice. ReadFile takes its path as it is, outside this scheme.
 */
#include "platform/base/assets.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

namespace zorvers {
namespace {

namespace fs = std::filesystem;

const std::array<fs::path, 2>& Roots() {
    // Taken from the running program, so the working directory does not matter.
    static const fs::path home = fs::read_symlink("/proc/self/exe").parent_path();
    static const std::array roots{home / "assets", home / "made"};
    return roots;
}

// An absolute path would replace the root in `root / path`, ".." could climb out of it, and a zero
// byte would cut the path short in system calls. Only a whole ".." piece counts, so "a..b" passes.
bool StaysInside(std::string_view text) {
    const fs::path path{text};
    return text.find('\0') == std::string_view::npos && path.is_relative() &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

std::optional<fs::path> Assets::Find(std::string_view path) {
    if (!StaysInside(path)) return std::nullopt;
    for (const fs::path& root : Roots()) {
        std::error_code ignored;
        if (fs::is_regular_file(root / path, ignored)) return root / path;
    }
    return std::nullopt;
}

std::string Assets::Read(std::string_view path) {
    const auto file = Find(path);
    auto content = file ? ReadFile(*file) : std::nullopt;
    if (!content) throw AssetError{std::string{path} + ": no such asset"};
    return std::move(*content);
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> paths;
    if (!StaysInside(folder)) return paths;
    for (const fs::path& root : Roots()) {
        std::error_code ignored;
        // With the error code, a root that lacks the folder gives an empty walk instead of an
        // exception.
        for (const auto& entry : fs::recursive_directory_iterator{root / folder, ignored}) {
            if (entry.is_regular_file() && entry.path().native().ends_with(extension))
                paths.push_back(entry.path().lexically_relative(root));
        }
    }
    // Directories are walked in no fixed order.
    std::ranges::sort(paths);
    return paths;
}

std::optional<std::string> ReadFile(const fs::path& file) {
    const std::ifstream stream{file, std::ios::binary};
    if (!stream) return std::nullopt;
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

}  // namespace zorvers
