#pragma once

#include <optional>
#include <string>

/// Finds and reads the game's resources, and writes files safely.
namespace engine::files {

/// The folder that relative names start from.
void setRoot(const std::string& folder);
/// A folder below the root that is searched first, and the pixels to a point of the pictures in it. Empty for none.
void setResolutionFolder(const std::string& folder, float scale);
/// A folder (in the resolution folder and in the root) whose files replace those of the same name. Empty for none.
void setLanguageFolder(const std::string& folder);

/// The full path of a resource, or empty when there is none. An absolute name stands for itself. Where a
/// resource was found is remembered until one of the folders above is set.
std::string resolve(const std::string& name);
bool exists(const std::string& name);
/// Pixels to a point of the resource that `name` resolves to.
float scaleOf(const std::string& name);
/// The resource's bytes, or nothing when it is missing or unreadable.
std::optional<std::string> read(const std::string& name);
/// The name of `file` taken relative to the folder that `name` is in.
std::string sibling(const std::string& name, const std::string& file);

/// Replaces the file at a full path so that a crash leaves either the old or the new content.
bool writeAtomically(const std::string& path, const std::string& content);

} // namespace engine::files
