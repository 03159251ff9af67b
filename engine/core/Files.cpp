/*
 * Turns resource names into full paths by searching the resolution folder, then the root, each
 * with its language folder first. Hits are cached with their picture scale, and changing a folder
 * empties the cache. Reading goes through the same lookup, while atomic writing takes a full path
 * and bypasses it.
 */
#include "engine/core/Files.h"

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace engine::files {
namespace {
// An empty path means that nothing was found; the scale is then 1.
struct Found {
    std::string path;
    float scale = 1;
};

struct SearchOrder {
    std::string root = ".", resolution, language;
    float resolutionScale = 1;
    /// Every layout and bitmap label that is built asks for its files again, many times a second in a fever.
    std::unordered_map<std::string, Found> found;
};

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

SearchOrder& order() {
    static SearchOrder instance;
    return instance;
}

bool isFile(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// `folder` must end in a slash. With resolution `hd` and language `de`, a name is tried in
// `hd/de/`, `hd/`, `de/` and last the root itself.
Found findIn(const std::string& folder, const std::string& name, float scale) {
    if (std::string path = folder + order().language + '/' + name; !order().language.empty() && isFile(path))
        return {path, scale};
    return isFile(folder + name) ? Found{folder + name, scale} : Found{};
}

Found searchFor(const std::string& name) {
    const SearchOrder& search = order();
    if (!search.resolution.empty()) {
        Found found = findIn(search.root + '/' + search.resolution + '/', name, search.resolutionScale);
        if (!found.path.empty())
            return found;
    }
    return findIn(search.root + '/', name, 1);
}

// Absolute names skip the search and the cache and have scale 1.
Found find(const std::string& name) {
    if (name.starts_with('/'))
        return isFile(name) ? Found{name} : Found{};
    auto& known = order().found;
    if (const auto entry = known.find(name); entry != known.end())
        return entry->second;
    const Found found = searchFor(name);
    // Misses are not remembered, so a file that appears later is still found.
    if (!found.path.empty())
        known[name] = found;
    return found;
}

// `fflush` hands the buffered bytes to the system and `fsync` then puts them on the disk, so the
// order matters. A short write counts as failure.
bool writeAndSync(const std::string& path, const std::string& content) {
    const File file(std::fopen(path.c_str(), "wbe"), std::fclose);
    return file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}
} // namespace

void setRoot(const std::string& folder) {
    order().root = folder;
    order().found.clear();
}

void setResolutionFolder(const std::string& folder, float scale) {
    order().resolution = folder;
    order().resolutionScale = scale;
    order().found.clear();
}

void setLanguageFolder(const std::string& folder) {
    order().language = folder;
    order().found.clear();
}

std::string resolve(const std::string& name) {
    return find(name).path;
}

bool exists(const std::string& name) {
    return !resolve(name).empty();
}

float scaleOf(const std::string& name) {
    return find(name).scale;
}

std::optional<std::string> read(const std::string& name) {
    // A missing resource resolves to an empty path, which `fopen` refuses.
    const File file(std::fopen(resolve(name).c_str(), "rbe"), std::fclose);
    if (!file)
        return std::nullopt;
    std::string content;
    char block[1 << 16];
    while (const size_t count = std::fread(block, 1, sizeof block, file.get()))
        content.append(block, count);
    // `fread` returns 0 both at the end and on an error, so only this check keeps a partly read
    // file from passing as whole.
    if (std::ferror(file.get()))
        return std::nullopt;
    return content;
}

// `ui/menu.xml` with `a.png` gives `ui/a.png`. Without a slash `rfind` returns `npos`, which plus
// one wraps to 0, leaving `file` alone.
std::string sibling(const std::string& name, const std::string& file) {
    return name.substr(0, name.rfind('/') + 1) + file;
}

bool writeAtomically(const std::string& path, const std::string& content) {
    // In the same folder, so that the rename stays within one file system and replaces the old
    // file in one step.
    const std::string temporary = path + ".tmp";
    if (!writeAndSync(temporary, content) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    // Syncing the folder makes the rename itself last through a power cut. The new content is
    // already in place, so a failure here is not reported.
    if (const int folder = open(sibling(path, ".").c_str(), O_RDONLY | O_CLOEXEC); folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}

} // namespace engine::files
