// The daily reward's answer (head F3): DA, the 21-day calendar's state.
#pragma once

#include <span>

#include "answers/AnswerRoutes.h"

namespace qx::network {

std::span<const AnswerRoute> DailyRewardAnswerRoutes();

}  // namespace qx::network
