#include "assets/CharacterAttribute.h"

namespace qx::assets {

CharacterAttribute* CharacterAttr = nullptr;

void CharacterAttribute::Init(CharacterAttribute& record) { record = CharacterAttribute{}; }

}  // namespace qx::assets
