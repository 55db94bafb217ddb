// The dispatcher's routing rows: which handler takes a head code (and
// sub-code), and the smallest frame it accepts.
#pragma once

#include <cstdint>
#include <span>

namespace qx::network {

// 0 when the answer is malformed (the dispatcher then returns 0), else 1.
using AnswerHandler = int (*)(const uint8_t* packet, int size, bool enciphered);

inline constexpr int kAnyCode = -1;

struct AnswerRoute {
  uint8_t head = 0;
  int sub = kAnyCode;  // kAnyCode: the head has no sub-code, or any sub-code
  int minSize = 3;     // smaller frames return 0 without calling the handler
  AnswerHandler handler = nullptr;
};

// The rows of the login and character flow (heads 0xF4, 0x99, 0xB1, 0xF1 and
// the character answers of 0xF3).
std::span<const AnswerRoute> LoginFlowAnswerRoutes();

}  // namespace qx::network
