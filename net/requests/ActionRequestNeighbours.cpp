/*
 * Connects the character code to the network requests, the terrain scene and one map module, so
 * that it can use them through an interface. The frame count and the party test come from function
 * pointers set by other systems, and each has a fallback while unset.
 */
#include "net/requests/ActionRequestNeighbours.h"

#include "net/requests/MoveCombatRequests.h"
#include "world/TerrainGrid.h"
#include "world/maps/event/RuzoruMap.h"

namespace qx::network {

namespace {

FrameCounterReader g_frameCounterReader = nullptr;
PartyMembershipTester g_partyMembershipTester = nullptr;

}  // namespace

void ActionRequestNeighbours::SendRequestAction(int action, int direction) {
  network::SendRequestAction(action, direction);
}

int ActionRequestNeighbours::SceneId() { return world::CurrentTerrainScene(); }

uint32_t ActionRequestNeighbours::MainSceneFrameCounter() {
  return g_frameCounterReader != nullptr ? g_frameCounterReader() : 0;
}

bool ActionRequestNeighbours::MapModuleBoneHook(world::CHARACTER& character, int type) {
  return world::RuzoruMap::SetupMonsterLinkBones(character, type);
}

bool ActionRequestNeighbours::IsPartyMember(const world::CHARACTER& character) {
  // The null check must stand first, since it keeps an unset tester from being called.
  return g_partyMembershipTester != nullptr && g_partyMembershipTester(character);
}

void SetPartyMembershipTester(PartyMembershipTester tester) { g_partyMembershipTester = tester; }

void SetMainSceneFrameCounterReader(FrameCounterReader reader) { g_frameCounterReader = reader; }

void RegisterActionRequestNeighbours() {
  // The static object lives until the program ends, so the registered pointer stays valid. Calling
  // this again registers the same object.
  static ActionRequestNeighbours neighbours;
  world::SetCharacterNeighbours(&neighbours);
}

}  // namespace qx::network
