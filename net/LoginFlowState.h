// The values the login and character flow shares between the requests,
// the answers and the login windows: the waiting code, the login state and the hero key.
#pragma once

#include <cstdint>

namespace qx::network {

// The step of the login and character flow reached or waited for (0 idle,
// 2 connected, 19 login sent, 20 logged in, 50/51 character list, 60/61 join
// map, ...).
extern int g_iWaitingCode;
// 0 not logged in, 1 login request sent, 2 logged in.
extern int g_iLoginState;
// The key of the hero's character on the game server, from every join result.
extern uint16_t g_wHeroKey;

}  // namespace qx::network
