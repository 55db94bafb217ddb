/*
 * Passes the emblem answers from the router to functions the client registers in one shared
 * handler set, so this code needs nothing of the emblem code itself.
 */
#include "answers/GuildEmblemAnswerRoutes.h"

namespace qx::network {

namespace {

GuildEmblemAnswerHandlers g_emblemHandlers;

// The handlers check their own sizes and ignore short packets.
int RouteEmblemUploadResult(const uint8_t* packet, int size, bool) {
  // A missing handler still gives 1, so the answer counts as dealt with and not as malformed.
  if (g_emblemHandlers.uploadResult != nullptr) g_emblemHandlers.uploadResult(packet, size);
  return 1;
}
int RouteEmblemPart(const uint8_t* packet, int size, bool) {
  if (g_emblemHandlers.part != nullptr) g_emblemHandlers.part(packet, size);
  return 1;
}
int RouteEmblemInfo(const uint8_t* packet, int size, bool) {
  if (g_emblemHandlers.info != nullptr) g_emblemHandlers.info(packet, size);
  return 1;
}

// Frames under 5 bytes never reach these functions; the router gives 0 for them.
constexpr AnswerRoute kGuildEmblemRoutes[] = {
    {0xF3, 0xF9, 5, RouteEmblemUploadResult},
    {0xF3, 0xFB, 5, RouteEmblemPart},
    {0xF3, 0xFC, 5, RouteEmblemInfo},
};

}  // namespace

void SetGuildEmblemAnswerHandlers(const GuildEmblemAnswerHandlers& handlers) { g_emblemHandlers = handlers; }
const GuildEmblemAnswerHandlers& GetGuildEmblemAnswerHandlers() { return g_emblemHandlers; }

std::span<const AnswerRoute> GuildEmblemAnswerRoutes() { return kGuildEmblemRoutes; }

void ClearGuildEmblemsOnJoin() {
  if (g_emblemHandlers.clearCache != nullptr) g_emblemHandlers.clearCache();
}

}  // namespace qx::network
