// The season pass window's answers (head F3): A4, the season header with its
// rewards or the missions, and A5, the hero's progress and claims.
#pragma once

#include <span>

#include "answers/AnswerRoutes.h"

namespace qx::network {

std::span<const AnswerRoute> SeasonPassAnswerRoutes();

}  // namespace qx::network
