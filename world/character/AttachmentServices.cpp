#include "world/character/AttachmentServices.h"

namespace qx::world {

namespace {
ICharacterAttachmentServices attachmentNullServices;
ICharacterAttachmentServices* attachmentServices = &attachmentNullServices;
}  // namespace

ICharacterAttachmentServices& CharacterAttachmentServices() { return *attachmentServices; }
bool CharacterAttachmentServicesRegistered() { return attachmentServices != &attachmentNullServices; }

void SetCharacterAttachmentServices(ICharacterAttachmentServices* services) {
  attachmentServices = services != nullptr ? services : &attachmentNullServices;
}

}  // namespace qx::world
