// The boxes that the event answers and the server's commands raise, by the
// answers' own names for them: the lucky coin notices and the seasonal event
// questions.
#pragma once

#include <string>

#include "net/answers/HelperEventAnswers.h"
#include "net/answers/ServerCommandAnswers.h"

namespace qx::game {

void RaiseHelperEventBox(network::EventBox box);
// The ring's new look has no box yet (docs/seams.md).
void RaiseServerEventBox(network::ServerEventBox box, const std::string& line);

}  // namespace qx::game
