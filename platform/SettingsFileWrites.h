// Whole-file writes of the per-user settings files (the registry file, the
// saved-login key) and of the files that must never be left half written
// (the emblem cache, pictures): the bytes go to a temporary file beside the target,
// "<file>.tmp-XXXXXX" of mode 0600, which then takes the target's name, so a
// crash leaves the old file or none, never a part of one.
#pragma once

#include <string>

namespace qx::client::platform {

// Makes the folders above filePath (mode 0700) that do not exist; false when
// one cannot be made or is not a folder.
bool CreateParentFolders(const std::string& filePath);

// Writes bytes as filePath, replacing what was there; on a failure the old
// file stays as it was and errno tells why. mode: the file's permissions
// (the settings files are the user's alone; a cache or a picture may be read
// by others).
bool WriteFileAtomically(const std::string& filePath, const std::string& bytes, unsigned mode = 0600);

enum class NewFileResult { kCreated, kAlreadyThere, kFailed };
// Writes bytes as filePath only when no file has that name yet: of two
// processes creating it at once, one creates it and the other finds it there.
NewFileResult CreateFileAtomically(const std::string& filePath, const std::string& bytes);

// Removes the temporary files an interrupted write of filePath left beside
// it, each with a line "<tag> removed <path>, left by an interrupted write".
void RemoveLeftoverTemporaries(const std::string& filePath, const char* logTag);

}  // namespace qx::client::platform
