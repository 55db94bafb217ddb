#include "ui/overhead/OverheadPass.h"

#include "ui/map/BossBar.h"
#include "ui/map/OffPvpTimer.h"
#include "ui/overhead/DroppedItemNames.h"
#include "ui/overhead/HeadChat.h"
#include "ui/overhead/NameSelection.h"
#include "ui/overhead/OverheadNeighbours.h"
#include "ui/overhead/PersonalShopTitleMap.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::overhead {

namespace {


void AskName(world::CHARACTER& c) {
  CGMHeadChat::GetInstance()->AddChat(c.Name, "", &c, kHeadChatBubble, -1);
}

}  // namespace

void RenderOverheadTexts() {
  const bool characterPointed = SelectNamePlates(AskName);
  RenderDroppedItemNames(characterPointed);
  map::RenderBossBar();
  map::RenderOffPvpTimer();
  CGMHeadChat::GetInstance()->Render();
  CPersonalShopTitleMap::GetInstance()->RenderAll();
}

void UpdateOverheadTexts() {
  UpdateItemNameToggle();
  CGMHeadChat::GetInstance()->Update();
  CPersonalShopTitleMap::GetInstance()->CheckKeyIntegrity();
}

}  // namespace qx::ui::overhead
