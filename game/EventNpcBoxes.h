// The boxes that the event answers and the server's commands raise, by the
// answers' own names for them: the lucky coin notices and the seasonal event
// questions, and the offer of a new look for a ring.
#pragma once

#include <string>

#include "answers/HelperEventAnswers.h"
#include "answers/ServerCommandAnswers.h"

namespace qx::game {

void RaiseHelperEventBox(network::EventBox box);
void RaiseServerEventBox(network::ServerEventBox box, const std::string& line);

}  // namespace qx::game
