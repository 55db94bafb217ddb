/*
 * Holds the registered hero-state provider and default bodies of its interface, which pass map
 * loading and entry checks to the move and combat services and sounds to the audio service. With
 * no provider set, callers get a default object and need no null test. Two helpers serve answer
 * parsing: a logged size check and a float read.
 */
#include "net/answers/HeroStateServices.h"

#include <cstring>

#include "audio/AudioService.h"
#include "net/answers/AnswerReader.h"
#include "net/answers/MoveCombatServices.h"
#include "net/requests/ItemRequests.h"
#include "platform/ClientLogWrite.h"
#include "world/maps/event/CursedTemple.h"

namespace qx::network {

namespace {

IHeroStateServices g_nullHeroStateServices;
IHeroStateServices* g_heroStateServices = nullptr;

}  // namespace

IHeroStateServices& HeroStateServices() {
  return g_heroStateServices != nullptr ? *g_heroStateServices : g_nullHeroStateServices;
}

// The pointer is kept as it is and never deleted here, so the provider must outlive its
// registration; null brings the default object back.
void SetHeroStateServices(IHeroStateServices* services) { g_heroStateServices = services; }

bool HeroStateServicesRegistered() { return g_heroStateServices != nullptr; }

void IHeroStateServices::ReleaseUseItemWait() { g_iUseItemWait = 0; }

void IHeroStateServices::LoadWorld(int world) { MoveCombatServices().LoadWorld(world); }

bool IHeroStateServices::CanEnterWorld(int world) { return MoveCombatServices().CanEnterWorld(world); }

void IHeroStateServices::StopSound(int id) { audio::StopSoundEffect(id); }

void IHeroStateServices::ResetCursedTemple() { world::GetCursedTemple().Reset(); }

bool AnswerHoldsLayout(const AnswerReader& reader, int layoutSize, const char* name) {
  if (reader.Size() >= layoutSize) return true;
  ClientLogWrite("[NET] %s: %d bytes, shorter than its layout of %d: ignored\r\n", name, reader.Size(), layoutSize);
  return false;
}

float AnswerFloat(const AnswerReader& reader, int offset) {
  const uint32_t bits = reader.U32LE(offset);
  float value = 0.0f;
  // Copying the bits avoids reading an integer through a float pointer; 0x3F800000 gives 1.0.
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace qx::network
