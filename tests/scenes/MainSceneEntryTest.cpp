// What the client's main-scene services reset when a hero enters the world:
// the chat log starts empty, so a hero entered after "Trocar personagem"
// reads none of the last hero's lines, while the log's tabs and shown line
// count stay as the player set them.
#include <gtest/gtest.h>

#include "scenes/MainScene.h"
#include "scenes/MainSceneWorld.h"
#include "ui/ChatLogWindow.h"
#include "ui/WorldOverlayClearance.h"

namespace qx::scenes {
namespace {

TEST(MainSceneEntry, AnEntryStartsWithAnEmptyChatLogAndKeepsItsSettings) {
  ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow();
  ASSERT_NE(chat, nullptr);
  chat->Clear();
  chat->AddText("Halvard", "ola do primeiro heroi", ui::TYPE_CHAT_MESSAGE, 0, nullptr);
  chat->AddText("", "Voce entrou em Vale das Brumas", ui::TYPE_SYSTEM_MESSAGE, 0, nullptr);
  chat->SetTypeShown(ui::TYPE_GUILD_MESSAGE, false);
  ASSERT_EQ(chat->Lines().size(), 2u);
  GetClientMainSceneServices().ResetForMainScene();
  EXPECT_TRUE(chat->Lines().empty()) << "the last hero's lines are still in the log";
  EXPECT_FALSE(chat->IsTypeShown(ui::TYPE_GUILD_MESSAGE)) << "the player's filter went with the lines";
  chat->AddText("", "Voce entrou em Vale das Brumas", ui::TYPE_SYSTEM_MESSAGE, 0, nullptr);
  EXPECT_EQ(chat->Lines().size(), 1u) << "the new hero's lines come in";
  chat->SetTypeShown(ui::TYPE_GUILD_MESSAGE, true);
  chat->Clear();
}

// The character screen notes its panels each frame and no world frame takes
// them: the first world frame's overlays keep clear of none of them.
TEST(MainSceneEntry, TheCharacterScreensNotedPanelsHoldNoOverlayOfTheFirstWorldFrame) {
  ui::NoteInterfaceArea("Data/UI/CharSelect.rml", {100, 100, 400, 300});
  GetClientMainSceneServices().ResetForMainScene();
  ui::BeginWorldOverlays();
  for (const ui::InterfaceArea& area : ui::WorldOverlayObstacles())
    EXPECT_NE(area.name, "Data/UI/CharSelect.rml") << "a panel of the character screen is an obstacle in the world";
  ui::BeginWorldOverlays();
}

}  // namespace
}  // namespace qx::scenes
