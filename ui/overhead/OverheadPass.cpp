#include "ui/overhead/OverheadPass.h"

#include "app/ClientClock.h"
#include "ui/map/BattleRoyaleOverlay.h"
#include "ui/map/BossBar.h"
#include "ui/map/OffPvpTimer.h"
#include "ui/overhead/DroppedItemNames.h"
#include "ui/overhead/HeadChat.h"
#include "ui/overhead/NameSelection.h"
#include "ui/overhead/OverheadNeighbours.h"
#include "ui/overhead/PersonalShopTitleMap.h"
#include "ui/overhead/PowerPopup.h"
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
  RenderPowerPopup(client::GetMonotonicMs());
  map::RenderBossBar();
  map::RenderBattleRoyaleOverlay();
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
