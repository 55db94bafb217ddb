// The dispatcher's rows of the guild emblem's answers (head 0xF3: the upload
// result F9, an emblem part FB, the emblem information FC), handed whole
// with their length to the emblem code the client registers; and the join
// result's clearing of the emblems.
#pragma once

#include <cstdint>
#include <span>

#include "answers/AnswerRoutes.h"

namespace qx::network {

struct GuildEmblemAnswerHandlers {
  void (*uploadResult)(const uint8_t* packet, int length) = nullptr;
  void (*part)(const uint8_t* packet, int length) = nullptr;
  void (*info)(const uint8_t* packet, int length) = nullptr;
  // Forgets every emblem and the upload (the game server's join result).
  void (*clearCache)() = nullptr;
};

// Unset handlers drop their answers.
void SetGuildEmblemAnswerHandlers(const GuildEmblemAnswerHandlers& handlers);
const GuildEmblemAnswerHandlers& GetGuildEmblemAnswerHandlers();

std::span<const AnswerRoute> GuildEmblemAnswerRoutes();

// The join result's step: the registered clearing, when there is one.
void ClearGuildEmblemsOnJoin();

}  // namespace qx::network
