/*
 * Keeps one shared set of chat hooks, built on first use; only the world test has a default, and
 * the other hooks start and reset as empty functions.
 */
#include "ui/ChatNeighbours.h"

#include "world/maps/MapManager.h"

namespace qx::ui {

namespace {

ChatNeighbourHooks DefaultHooks() {
  ChatNeighbourHooks hooks;
  hooks.razozUdezovWorld = [] { return world::GetMapManager().IsChaosCastleWorld(); };
  return hooks;
}

}  // namespace

ChatNeighbourHooks& GetChatNeighbourHooks() {
  static ChatNeighbourHooks hooks = DefaultHooks();
  return hooks;
}

void ResetChatNeighbourHooks() { GetChatNeighbourHooks() = DefaultHooks(); }

}  // namespace qx::ui
