// The dispatcher's rows of the quest system's answers (head 0xF3: the quest
// list C8, the detail D0, the objective progress D1 and the target rules D2).
#pragma once

#include <span>

#include "answers/AnswerRoutes.h"

namespace qx::network {

std::span<const AnswerRoute> QuestSystemAnswerRoutes();

}  // namespace qx::network
