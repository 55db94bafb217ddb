// The demo server's answers to the skill detail look-up (0xF3 0xDC) for the
// sample spell hero's two spells, "Golpe" (1) and "Bola de fogo" (2): title,
// badges, sections of damage, cost and effect; another skill gets an answer
// with no entries.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace qx::demo {

bool IsSkillDetailRequest(const std::vector<uint8_t>& body);
// The answer to a request body ([0xF3, 0xDC, skill low, skill high], filter
// removed); none for a body that does not fit.
std::optional<std::vector<uint8_t>> AnswerSkillDetailRequest(const std::vector<uint8_t>& body);
// The skill a request body asks for, -1 when it does not fit.
int SkillDetailRequestSkill(const std::vector<uint8_t>& body);

}  // namespace qx::demo
