#include "world/character/AttachmentServices.h"

#include "world/items/MonkSystem.h"

namespace qx::world {

namespace {
ICharacterAttachmentServices attachmentNullServices;
ICharacterAttachmentServices* attachmentServices = &attachmentNullServices;
}  // namespace

int ICharacterAttachmentServices::MonkMapId(int model) { return GetMonkSystem().MapId(model); }

ICharacterAttachmentServices& CharacterAttachmentServices() { return *attachmentServices; }
bool CharacterAttachmentServicesRegistered() { return attachmentServices != &attachmentNullServices; }

void SetCharacterAttachmentServices(ICharacterAttachmentServices* services) {
  attachmentServices = services != nullptr ? services : &attachmentNullServices;
}

}  // namespace qx::world
