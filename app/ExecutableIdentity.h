// Who the running executable is: its file name taken from a command line and
// its four-part file version.
#pragma once

#include <cstddef>
#include <string>

#include "app/DataFileHelpers.h"

namespace qx::client {

inline constexpr size_t kExecutableNameSize = 260;

// The file name in a command line such as "\"C:\\Game\\Qxclient.exe\" -x":
// the text after the last '\' (the first character never counts), else the
// whole line, cut at the first ' ', '"', '/' or '\' and to 259 bytes, then
// terminated. A null command line leaves the buffer untouched. Returns 1.
int ExecutableNameFromCommandLine(char* out, const char* commandLine);

// The file version of a file: 1 and the record filled, or 0 with the record untouched.
int ReadFileVersion(const std::string& fileName, FileVersion& version);

}  // namespace qx::client
