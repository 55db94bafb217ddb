// The item collections' list (head F3, sub-code C5): the sets the server
// defines with the pieces the player registered.
#pragma once

#include <span>

#include "answers/AnswerRoutes.h"

namespace qx::network {

std::span<const AnswerRoute> CollectionAnswerRoutes();

}  // namespace qx::network
