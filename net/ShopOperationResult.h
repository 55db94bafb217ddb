// The outcome of every download and load step of the shop's data: a code
// (0 success), the system error of the failing call and a message of at
// most 1023 characters.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ClientLogWrite.h"

namespace qx::network {

inline constexpr size_t kOperationMessageLimit = 1023;

class OperationResult {
 public:
  OperationResult() = default;
  void Reset() { *this = OperationResult(); }
  // The format is always one of this layer's own; outside texts go in as %s.
  OperationResult& SetError(int32_t code, uint32_t systemError, const char* format, ...) QX_PRINTF_FORMAT(4, 5);
  bool IsSuccess() const { return code_ == 0 && systemError_ == 0; }
  int32_t GetCode() const { return code_; }
  uint32_t GetSystemError() const { return systemError_; }
  const std::string& GetMessage() const { return message_; }

 private:
  int32_t code_ = 0;
  uint32_t systemError_ = 0;
  std::string message_ = "Success";
};

inline void MakeSuccess(OperationResult& out) { out.Reset(); }

}  // namespace qx::network
