// The dispatcher's rows of the guild manager's answers (head 0xF3: the
// manager information A8, the guild ranking A9 and the guild garden B6).
#pragma once

#include <span>

#include "answers/AnswerRoutes.h"

namespace qx::network {

std::span<const AnswerRoute> GuildManagerAnswerRoutes();

}  // namespace qx::network
