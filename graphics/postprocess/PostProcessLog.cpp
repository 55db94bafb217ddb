/*
 * Both entry points format into a stack buffer and share one helper that appends the text to the
 * log file. The helper stamps local time and reopens the file for each line. A report goes to the
 * client log first, so a file that cannot be opened does not hold it back.
 */
#include "graphics/postprocess/PostProcessLog.h"

#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/GamePathResolver.h"

namespace qx::client::graphics {

namespace {

void AppendPostProcessLogLine(const char* message) {
  std::string diskPath;
  if (!data::ResolveGamePath(kPostProcessLogPath, diskPath)) return;
  // The error_code overloads do not throw on a file system error; if the folder could not be made,
  // fopen fails and the line is dropped.
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::path(diskPath).parent_path();
  if (!folder.empty() && !std::filesystem::exists(folder, error)) {
    std::filesystem::create_directories(folder, error);
    data::ClearPathCache();
  }
  std::FILE* file = std::fopen(diskPath.c_str(), "a");
  if (file == nullptr) return;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 print as 2024-01.
  std::fprintf(file, "%04u-%02u-%02u %02u:%02u:%02u %s\n", static_cast<unsigned>(local.tm_year + 1900),
               static_cast<unsigned>(local.tm_mon + 1), static_cast<unsigned>(local.tm_mday),
               static_cast<unsigned>(local.tm_hour), static_cast<unsigned>(local.tm_min),
               static_cast<unsigned>(local.tm_sec), message);
  std::fclose(file);
}

}  // namespace

void WritePostProcessLog(const char* format, ...) {
  char message[1024];
  va_list args;
  va_start(args, format);
  const int written = std::vsnprintf(message, sizeof(message), format, args);
  va_end(args);
  // Truncation is not negative: a 2000-byte message returns 2000 and its cut text is still logged.
  if (written < 0) return;
  AppendPostProcessLogLine(message);
}

void ReportPostProcess(const char* format, ...) {
  char message[1024];
  va_list args;
  va_start(args, format);
  const int written = std::vsnprintf(message, sizeof(message), format, args);
  va_end(args);
  if (written < 0) return;
  ClientLogWrite("[PostProcess] %s\r\n", message);
  AppendPostProcessLogLine(message);
}

}  // namespace qx::client::graphics
