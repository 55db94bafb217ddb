/*
 * Turns a printf-style error into a stored result; vsnprintf cuts longer text and still terminates
 * it, so message_ takes a complete string.
 */
#include "net/ShopOperationResult.h"

#include <cstdarg>
#include <cstdio>

namespace qx::network {

OperationResult& OperationResult::SetError(int32_t code, uint32_t systemError, const char* format, ...) {
  code_ = code;
  systemError_ = systemError;
  char buffer[kOperationMessageLimit + 1] = {};
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  message_ = buffer;
  return *this;
}

}  // namespace qx::network
