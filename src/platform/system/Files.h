#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velo {

using Path = std::filesystem::path;

// None of these throws, and all are safe on any thread.

/// True for a name that cannot lead out of the folder that it is joined to.
bool IsPlainFileName(std::string_view name);

bool FileExists(const Path& path);

/// Whether this process may make files in that folder, which must exist.
bool CanWriteIn(const Path& folder);

/// Empty when the file is missing, cannot be read or is larger than `maxBytes`.
std::optional<std::string> ReadFile(const Path& path, size_t maxBytes = size_t{64} << 20);

/// Whatever fails, and whenever the process dies, the file is the old one or the new one, whole. False, with a warning
/// line, when it is still the old one.
bool WriteFileAtomically(const Path& path, std::string_view bytes);

/// Renames an unreadable file to its name with ".damaged" and, if that is taken, a number. False when it stays.
bool KeepAside(const Path& path);

/// True when the file is gone afterwards.
bool RemoveFile(const Path& path);

}  // namespace velo
