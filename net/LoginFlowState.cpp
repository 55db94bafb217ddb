/*
 * Defines the login flow's shared values, which start at zero.
 */
#include "net/LoginFlowState.h"

namespace qx::network {

int g_iWaitingCode = 0;
int g_iLoginState = 0;
uint16_t g_wHeroKey = 0;

}  // namespace qx::network
