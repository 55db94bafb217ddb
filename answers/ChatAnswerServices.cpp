/*
 * Keeps the registered chat service without owning it and falls back to the null one, so a service
 * must unregister before it is destroyed.
 */
#include "answers/ChatAnswerServices.h"

namespace qx::network {

namespace {

IChatAnswerServices g_nullChatAnswerServices;
IChatAnswerServices* g_chatAnswerServices = nullptr;

}  // namespace

IChatAnswerServices& ChatAnswerServices() {
  return g_chatAnswerServices != nullptr ? *g_chatAnswerServices : g_nullChatAnswerServices;
}

void SetChatAnswerServices(IChatAnswerServices* services) { g_chatAnswerServices = services; }

bool ChatAnswerServicesRegistered() { return g_chatAnswerServices != nullptr; }

}  // namespace qx::network
