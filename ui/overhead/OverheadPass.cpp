#include "ui/overhead/OverheadPass.h"

#include "ui/map/BossBar.h"
#include "ui/overhead/DroppedItemNames.h"
#include "ui/overhead/HeadChat.h"
#include "ui/overhead/OverheadNeighbours.h"
#include "ui/overhead/PersonalShopTitleMap.h"
#include "world/CharacterPool.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::overhead {

namespace {


void AskName(world::CHARACTER& c) {
  CGMHeadChat::GetInstance()->AddChat(c.Name, "", &c, kHeadChatBubble, -1);
}

}  // namespace

void RenderOverheadTexts() {
  bool characterPointed = false;
  for (const int pointed : {PointedCharacterIndex(), PointedNpcIndex()}) {
    world::CHARACTER* c = pointed >= 0 ? world::GetCharacter(pointed) : nullptr;
    characterPointed = characterPointed || c != nullptr;
    if (c != nullptr && (c->Object.Kind == kPlateKindPlayer || c->Object.Kind == kPlateKindNpc)) AskName(*c);
  }
  RenderDroppedItemNames(characterPointed);
  map::RenderBossBar();
  if (NameKeyHeld()) {
    for (int i = 0; i < world::kMaxCharacters; ++i) {
      world::CHARACTER* c = world::GetCharacter(i);
      if (c == nullptr || !c->IsLive() || !c->IsVisible()) continue;
      if (c->Object.Kind == kPlateKindPlayer || c->Object.Kind == kPlateKindNpc) AskName(*c);
    }
  }
  CGMHeadChat::GetInstance()->Render();
  CPersonalShopTitleMap::GetInstance()->RenderAll();
}

void UpdateOverheadTexts() {
  UpdateItemNameToggle();
  CGMHeadChat::GetInstance()->Update();
  CPersonalShopTitleMap::GetInstance()->CheckKeyIntegrity();
}

}  // namespace qx::ui::overhead
