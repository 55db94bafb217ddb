/*
 * Hands out the registered NPC service, or a shared static default object while none is set, so
 * callers need no null test; the registered pointer is borrowed and not deleted here.
 */
#include "answers/NpcAnswerServices.h"

namespace qx::network {

namespace {

INpcAnswerServices& NullNpcAnswerServices() {
  static INpcAnswerServices services;
  return services;
}

INpcAnswerServices* g_npcAnswerServices = nullptr;

}  // namespace

INpcAnswerServices& NpcAnswerServices() {
  return g_npcAnswerServices != nullptr ? *g_npcAnswerServices : NullNpcAnswerServices();
}

void SetNpcAnswerServices(INpcAnswerServices* services) { g_npcAnswerServices = services; }

bool NpcAnswerServicesRegistered() { return g_npcAnswerServices != nullptr; }

}  // namespace qx::network
