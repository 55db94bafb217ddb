// The demo server's answer to a pet status request ([0xA9, pet flag,
// source, position]): every companion of the demo realm is at level 1 with
// full life and no experience.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace qx::demo {

// The 0xA9 answer for the request body; none for a body that does not fit.
std::optional<std::vector<uint8_t>> AnswerPetStatusRequest(const std::vector<uint8_t>& body);

}  // namespace qx::demo
