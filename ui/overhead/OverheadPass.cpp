/*
 * Fixes the order in which the overhead texts are requested, drawn and updated. Name plates are
 * first asked for from CGMHeadChat and then drawn by its Render later in the same call, so the
 * selection has to stay ahead of the drawing. Both drawing functions set the blend state at their
 * start and switch blending off at their end.
 */
#include "ui/overhead/OverheadPass.h"

#include "app/ClientClock.h"
#include "app/ConfigCache.h"
#include "app/FrameProfiler.h"
#include "text/ExpFloat.h"
#include "text/GlobalRenderText.h"
#include "ui/events/MatchFactory.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/map/BattleRoyaleOverlay.h"
#include "ui/map/BossBar.h"
#include "ui/map/OffPvpTimer.h"
#include "ui/overhead/DroppedItemNames.h"
#include "ui/overhead/HeadChat.h"
#include "ui/overhead/MacroCooldown.h"
#include "ui/overhead/MatchBoard.h"
#include "ui/overhead/NameSelection.h"
#include "ui/overhead/OverheadNeighbours.h"
#include "ui/overhead/PersonalShopTitleMap.h"
#include "ui/overhead/PowerPopup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::overhead {

namespace {

void AskName(world::CHARACTER& c) {
  // Passes the name with an empty chat text; the drawing waits for CGMHeadChat's Render.
  CGMHeadChat::GetInstance()->AddChat(c.Name, "", &c, kHeadChatBubble, -1);
}

// [FPS] NameBatch (default on): the plates' text goes through one batch.
bool NameBatchOn() {
  // The static is set on the first call, so a later change of the setting has no effect until the
  // next start.
  static const bool on = clientconfig::ReadConfigIntCached("FPS", "NameBatch", 1) != 0;
  return on;
}

}  // namespace

void RenderOverheadTexts() {
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTestWhite();
  {
    client::FrameProfilerStage stage("name_names");
    // The result is kept for the dropped items' names, which depend on whether a character or NPC
    // is under the pointer.
    const bool characterPointed = SelectNamePlates(AskName);
    RenderDroppedItemNames(characterPointed);
    RenderPowerPopup(client::GetMonotonicMs());
    RenderPointedItemTooltip();
  }
  DrawMacroCooldown();
  {
    client::FrameProfilerStage stage("name_times_headchat");
    const bool batch = NameBatchOn();
    if (batch) text::GlobalRenderText::BeginBatch();
    CGMHeadChat::GetInstance()->Render();
    // Flushed inside the stage's scope, so the cost of drawing the batched text is counted under
    // the same profiler stage as the Render that filled it.
    if (batch) text::GlobalRenderText::FlushBatches();
  }
  {
    client::FrameProfilerStage stage("name_expfloat");
    text::RenderExpFloats();
  }
  CPersonalShopTitleMap::GetInstance()->RenderAll();
  draw.DisableAlphaBlend();
  // The event match keeps its timer window open and fed after the plates.
  if (events::CSBaseMatch* match = events::CurrentMatch()) match->Update();
}

void RenderMapPanels() {
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTestWhite();
  {
    client::FrameProfilerStage stage("name_boss_br");
    map::RenderBossBar();
    map::RenderBattleRoyaleOverlay();
    map::RenderOffPvpTimer();
  }
  DrawMatchBoard();
  draw.DisableAlphaBlend();
}

void UpdateOverheadTexts() {
  UpdateItemNameToggle();
  CGMHeadChat::GetInstance()->Update();
  // Drops the shop titles whose character slot now has another key or kind, so that later draws do
  // not place them over the wrong character.
  CPersonalShopTitleMap::GetInstance()->CheckKeyIntegrity();
}

}  // namespace qx::ui::overhead
