// The routing rows of the NPC, shop, vault, trade, personal-shop, mix and
// jewel-bank answers, with the smallest frames the dispatcher lets through.
#pragma once

#include <span>

#include "answers/AnswerRoutes.h"

namespace qx::network {

std::span<const AnswerRoute> NpcTradeAnswerRoutes();

}  // namespace qx::network
