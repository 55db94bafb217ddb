/*
 * Answers a skill look-up from a fixed table. The public functions build on one another: the head
 * check, then the length check with the skill number, then the frame, so a body refused by one
 * step gets no answer from the next.
 */
#include "tools/demo/DemoSkillDetails.h"

#include <string>
#include <utility>

#include "tools/writers/SkillDetailFrameWriter.h"

namespace qx::demo {

namespace {

constexpr uint8_t kSkillDetailHead = 0xF3;
constexpr uint8_t kSkillDetailSub = 0xDC;
constexpr size_t kSkillDetailRequestBody = 4;

using DetailEntries = std::vector<std::pair<uint8_t, std::string>>;

// Pairs a style byte with UTF-8 text. A hex escape swallows any hex digit behind it, so split the
// literal if a letter from a to f has to follow one.
DetailEntries DemoSkillDetail(int skill) {
  if (skill == 1)
    return {{1, "Golpe  (B\xC3\xA1sico)"},
            {2, "Ataque f\xC3\xADsico | Elemento: Terra"},
            {7, "Dano"},
            {0, "Dano base: 18 - 24"},
            {3, "Cr\xC3\xADtico: +5%"},
            {7, "Custo e alcance"},
            {0, "Mana: 3"},
            {0, "Alcance: 6 c\xC3\xA9lulas"},
            {4, "Um alvo por vez"}};
  if (skill == 2)
    return {{1, "Bola de fogo  (Magia)"},
            {2, "Magia de ataque | Elemento: Fogo"},
            {7, "Dano"},
            {0, "Dano base: 30 - 42"},
            {0, "Dano m\xC3\xA1gico: +12%"},
            {7, "Custo e alcance"},
            {0, "Mana: 5"},
            {0, "Alcance: 6 c\xC3\xA9lulas"},
            {7, "Efeito"},
            {6, "Queimadura: 3 s"},
            {5, "N\xC3\xA3o atravessa paredes"},
            {2, "Dica: combine com Golpe para acabar com o alvo"}};
  return {};
}

}  // namespace

bool IsSkillDetailRequest(const std::vector<uint8_t>& body) {
  return body.size() >= 2 && body[0] == kSkillDetailHead && body[1] == kSkillDetailSub;
}

int SkillDetailRequestSkill(const std::vector<uint8_t>& body) {
  if (!IsSkillDetailRequest(body) || body.size() < kSkillDetailRequestBody) return -1;
  // Low byte first: 02 01 is skill 258. Bytes beyond the fourth are ignored.
  return body[2] | body[3] << 8;
}

std::optional<std::vector<uint8_t>> AnswerSkillDetailRequest(const std::vector<uint8_t>& body) {
  const int skill = SkillDetailRequestSkill(body);
  // Only a body that does not fit goes unanswered; an unknown skill still gets a frame, with an
  // empty list.
  if (skill < 0) return std::nullopt;
  return test::MakeSkillDetailFrame(static_cast<uint16_t>(skill), DemoSkillDetail(skill));
}

}  // namespace qx::demo
