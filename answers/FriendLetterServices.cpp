/*
 * Holds the service that the friend and letter answers call; the pointer is never null, because
 * setting null brings back the static default whose methods do nothing.
 */
#include "answers/FriendLetterServices.h"

namespace qx::network {

namespace {
IFriendLetterServices g_nullFriendLetters;
IFriendLetterServices* g_friendLetters = &g_nullFriendLetters;
}  // namespace

IFriendLetterServices& FriendLetterServices() { return *g_friendLetters; }
void SetFriendLetterServices(IFriendLetterServices* services) {
  g_friendLetters = services != nullptr ? services : &g_nullFriendLetters;
}
bool FriendLetterServicesRegistered() { return g_friendLetters != &g_nullFriendLetters; }

}  // namespace qx::network
