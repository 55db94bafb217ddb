/*
 * Turns the exception being handled into text and logs it at most once per flag.
 */
#include "platform/CaughtExceptionLog.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <typeinfo>

#include "platform/ClientLogWrite.h"

namespace {

std::string CurrentExceptionType() {
  const std::type_info* type = abi::__cxa_current_exception_type();
  if (type == nullptr) return "no exception";
  int status = 0;
  char* demangled = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled != nullptr ? demangled : type->name();
  // The demangler allocates this buffer with malloc; name already holds a copy, and freeing null
  // does nothing.
  std::free(demangled);
  return name;
}

}  // namespace

std::string CaughtExceptionText() {
  const std::string type = CurrentExceptionType();
  // A bare throw with no exception in flight would end the process.
  if (!std::current_exception()) return type;
  try {
    throw;
  } catch (const std::exception& e) {
    return type + " (" + e.what() + ")";
  } catch (...) {
    return type;
  }
}

void LogCaughtExceptionOnce(std::atomic<bool>& logged, const char* context) {
  // Test and set are one step, so of several threads arriving together only one writes.
  if (logged.exchange(true)) return;
  const std::string text = CaughtExceptionText();
  ClientLogWrite("%s: %s\r\n", context, text.c_str());
}
