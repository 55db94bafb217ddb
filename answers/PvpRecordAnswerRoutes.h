// The routes of the kill log's (0xF3 0xBE) and the character overview's
// (0xF3 0xC3) answers: whole C2 frames handed to their HTML panels, which
// read them.
#pragma once

#include <span>

#include "answers/AnswerRoutes.h"

namespace qx::network {

std::span<const AnswerRoute> PvpRecordAnswerRoutes();

}  // namespace qx::network
