#include "world/character/CharacterTypeEffectServices.h"

#include "graphics/ModelEffectsOption.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterRecords.h"
#include "world/character/ItemAttributes.h"

namespace qx::world {

namespace {

constexpr int kBookItemKind = 14;
constexpr int kBookJoint = 440;
constexpr int kBookJointSubType = 14;
constexpr int kFirstBookEffect = 550;
constexpr int kLastBookEffect = 553;

ICharacterTypeEffectServices g_plainTypeEffectServices;
ICharacterTypeEffectServices* g_typeEffectServices = &g_plainTypeEffectServices;

}  // namespace

void ICharacterTypeEffectServices::RenderBookEffects(CHARACTER& character, int leftHandType, int /*level*/,
                                                     int /*excellentOption*/) {
  const int itemIndex = leftHandType - MODEL_ITEM;
  if (itemIndex >= 0 && CGMItemMng::GetInstance().GetItemKind(itemIndex) == kBookItemKind) return;
  IEffectSpawner& fx = GetEffectSpawner();
  OBJECT* owner = &character.Object;
  fx.RemoveJoints(kBookJoint, owner, kBookJointSubType);
  for (int type = kFirstBookEffect; type <= kLastBookEffect; ++type) fx.RemoveEffects(type, owner, -1);
}

bool ICharacterTypeEffectServices::IsRenderSetOn() { return client::graphics::GetModelEffectsOption().renderSetOn; }

ICharacterTypeEffectServices& CharacterTypeEffectServices() { return *g_typeEffectServices; }
bool CharacterTypeEffectServicesRegistered() { return g_typeEffectServices != &g_plainTypeEffectServices; }

void SetCharacterTypeEffectServices(ICharacterTypeEffectServices* services) {
  g_typeEffectServices = services != nullptr ? services : &g_plainTypeEffectServices;
}

}  // namespace qx::world
