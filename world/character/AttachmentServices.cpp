/*
 * Holds the current provider of attachment services and the default answers that reach into other
 * subsystems. A static default object stands behind the pointer, so callers need no null check.
 * Four defaults do real work by forwarding to the monk system, the Reravor direction and
 * DrawAttachedParts.
 */
#include "world/character/AttachmentServices.h"

#include "world/character/AttachedPartDrawing.h"
#include "world/items/MonkSystem.h"
#include "world/maps/EventDirections.h"

namespace qx::world {

namespace {
ICharacterAttachmentServices attachmentNullServices;
ICharacterAttachmentServices* attachmentServices = &attachmentNullServices;
}  // namespace

int ICharacterAttachmentServices::MonkMapId(int model) { return GetMonkSystem().MapId(model); }

void ICharacterAttachmentServices::MonkRenderWeapon(CHARACTER& character, int model, int slot, float alpha,
                                                    bool translate, int glowMode) {
  GetMonkSystem().DrawHandWeapon(character, model, slot, alpha, translate, glowMode);
}

bool ICharacterAttachmentServices::IsSkyLikeStage() { return GetReravorDirection().IsSkyLikeStage(); }

// An override replaces this drawing entirely; it has to call the base method to keep the parts
// drawn.
void ICharacterAttachmentServices::RenderAttachedParts(CHARACTER& character) { DrawAttachedParts(character); }

ICharacterAttachmentServices& CharacterAttachmentServices() { return *attachmentServices; }
bool CharacterAttachmentServicesRegistered() { return attachmentServices != &attachmentNullServices; }

void SetCharacterAttachmentServices(ICharacterAttachmentServices* services) {
  // Only the pointer is stored, so the services must stay alive until they are replaced or reset
  // with null.
  attachmentServices = services != nullptr ? services : &attachmentNullServices;
}

}  // namespace qx::world
