#include "app/ExecutableIdentity.h"

#include <cstring>

namespace qx::client {

int ExecutableNameFromCommandLine(char* out, const char* commandLine) {
  if (commandLine == nullptr || out == nullptr) return 1;
  const char* start = commandLine;
  if (*commandLine != '\0') {
    const char* last = std::strrchr(commandLine + 1, '\\');
    if (last != nullptr) start = last + 1;
  }
  size_t length = std::strcspn(start, " \"/\\");
  if (length > kExecutableNameSize - 1) length = kExecutableNameSize - 1;
  std::memcpy(out, start, length);
  out[length] = '\0';
  return 1;
}

int ReadFileVersion(const std::string& fileName, FileVersion& version) {
  FileVersion read;
  std::string error;
  if (!ReadFileVersionInfo(fileName, read, error)) return 0;
  version = read;
  return 1;
}

}  // namespace qx::client
