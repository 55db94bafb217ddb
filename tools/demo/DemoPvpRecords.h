// The demo server's answers to the kill log's look-up (0xF3 0xBE: a record
// of two rivals and three fights of the sample hero) and the character
// overview's (0xF3 0xC3: the demo realm's "Brisa" with her equipment; any
// other name is offline).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace qx::demo {

bool IsPvpRecordRequest(const std::vector<uint8_t>& body);
// The answer to a request body ([0xF3, sub-code, ...], filter removed); none
// for a body that does not fit its layout.
std::optional<std::vector<uint8_t>> AnswerPvpRecordRequest(const std::vector<uint8_t>& body);

}  // namespace qx::demo
