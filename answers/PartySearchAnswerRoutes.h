// The party finder's answer (head F3, sub-code D5): the finder's limits, the
// published parties and the leader's follow command.
#pragma once

#include <span>

#include "answers/AnswerRoutes.h"

namespace qx::network {

std::span<const AnswerRoute> PartySearchAnswerRoutes();

}  // namespace qx::network
