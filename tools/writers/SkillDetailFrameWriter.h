// The game server's answer to the skill detail look-up as a C2 frame (head
// 0xF3, sub-code 0xDC): the skill number and its entries, kind, length and
// text each, written field by field for tests and the demo server.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace qx::test {

// The count byte is the list's size unless given (a lying count for the
// truncation cases); a text longer than 255 bytes is cut to 255.
std::vector<uint8_t> MakeSkillDetailFrame(uint16_t skill, const std::vector<std::pair<uint8_t, std::string>>& entries,
                                          int count = -1);

}  // namespace qx::test
