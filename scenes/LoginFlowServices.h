// The login-flow service the network answers declare (answers), under the
// names the scenes' implementations and their tests use.
#pragma once

#include "answers/LoginFlowServices.h"

namespace qx::scenes {

using network::GetLoginFlowServices;
using network::HeroJoinValues;
using network::ILoginFlowServices;
using network::LoginFlowServicesRegistered;
using network::SelectCharacter;
using network::SetLoginFlowServices;

// What the scenes do with the login answer and the creation flags (the
// client's services and the tests' recording service share them): the held
// login is saved or dropped; the flags are kept and the creation window
// recomputes its classes.
void AnswerHeldLogin(bool accepted);
void ApplyClassUnlockFlags(const std::array<uint8_t, 4>& flags);

}  // namespace qx::scenes
