/*
 * Gives the character drawing its default answers and holds the one pointer through which callers
 * reach the registered object. The defaults forward to the terrain scene, the model effects
 * option, the Monk system and the attached-part drawing, so an implementer overrides just the
 * answers it wants to change.
 */
#include "world/character/CharacterDrawServices.h"

#include "renderer/ModelEffectsOption.h"
#include "world/TerrainGrid.h"
#include "world/character/AttachedPartDrawing.h"
#include "world/items/MonkSystem.h"

namespace qx::world {

namespace {
ICharacterDrawServices g_plainCharacterDrawServices;
ICharacterDrawServices* g_characterDrawServices = &g_plainCharacterDrawServices;
}  // namespace

int ICharacterDrawServices::SceneId() { return CurrentTerrainScene(); }

bool ICharacterDrawServices::IsRenderSetOn() { return client::graphics::GetModelEffectsOption().renderSetOn; }

int ICharacterDrawServices::MonkMapArmourModel(int model) { return CMonkSystem::MapArmourPartModel(model); }

void ICharacterDrawServices::MonkRenderPart(CHARACTER& character, _PART_t& part, bool translate, int glowMode) {
  GetMonkSystem().DrawChainDash(character, part, translate, glowMode);
}

ICharacterDrawServices& CharacterDrawServices() { return *g_characterDrawServices; }
bool CharacterDrawServicesRegistered() { return g_characterDrawServices != &g_plainCharacterDrawServices; }

void SetCharacterDrawServices(ICharacterDrawServices* services) {
  // The pointer is kept as given, so a registered object must stay alive until another call
  // replaces it.
  g_characterDrawServices = services != nullptr ? services : &g_plainCharacterDrawServices;
}

void ICharacterDrawServices::RenderAttachedParts(CHARACTER& character) { DrawAttachedParts(character); }

}  // namespace qx::world
