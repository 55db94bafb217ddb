// The ground of the NPC, shop, trade, personal-shop, mix and jewel-bank
// answer tests: the game link over a memory socket (to read what goes out),
// the window system with its stand-in windows, recording fakes of the item
// and NPC windows sharing one list of calls, recorded sounds, a hero with
// money, and numbered texts that read as "t<number>".
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "assets/CharacterAttribute.h"
#include "answers/GamePacketDispatcher.h"
#include "net/requests/ItemRequests.h"
#include "net/requests/NpcTradeRequests.h"
#include "answers/InventoryAnswers.h"
#include "tests/answers/RecordingItemWindows.h"
#include "tests/answers/RecordingNpcWindows.h"
#include "tests/net/SentRequestCapture.h"
#include "tests/support/RecordingSounds.h"
#include "text/GlobalText.h"
#include "ui/ChatLogWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUISystem.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::network::testing {

inline constexpr uint16_t kNpcTestHeroKey = 0x0123;

class NpcAnswerTest : public SentRequestTest {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    // After the link's set-up: the recorder makes a folder of its own the working directory.
    sounds_ = std::make_unique<qx::test::RecordingSounds>();
    SetGamePacketHandler(nullptr);
    ui::CNewUISystem::Destroy();
    ui::CNewUISystem::Create();
    ASSERT_TRUE(ui::CNewUISystem::GetInstance()->LoadMainSceneInterface());
    ui::GetChatLogWindow()->Clear();
    for (int n = 0; n < 4000; ++n) text::SetGlobalText(n, "t" + std::to_string(n));
    hero_.Init();
    assets::CharacterAttr = &hero_;
    keptHero_ = world::Hero;
    world::Hero = world::GetCharacter(0);
    world::Hero->Initialize();
    std::strncpy(world::Hero->Name, "Hero", sizeof(world::Hero->Name) - 1);
    world::Hero->Key = kNpcTestHeroKey;
    world::Hero->Object.Live = 1;
    keptWidth_ = client::WindowPixelWidth;
    client::WindowPixelWidth = 1280;
    g_iBuyWait = 0;
    g_bItemMoveWait = 0;
    g_bTradeExitDeferred = 0;
    Lines().clear();
  }
  void TearDown() override {
    g_iBuyWait = 0;
    g_bItemMoveWait = 0;
    g_bTradeExitDeferred = 0;
    client::WindowPixelWidth = keptWidth_;
    world::Hero->Initialize();
    world::Hero = keptHero_;
    assets::CharacterAttr = nullptr;
    ui::CNewUIMessageBoxMng::GetInstance().Release();
    ui::GetChatLogWindow()->Clear();
    ui::CNewUISystem::Destroy();
    text::ClearGlobalTexts();
    sounds_.reset();
    SentRequestTest::TearDown();
  }

  int Dispatch(const Bytes& frame, bool enciphered = false) {
    const int head = frame[0] == 0xC2 ? frame[3] : frame[2];
    return DispatchGamePacket(head, frame.data(), static_cast<int>(frame.size()), enciphered);
  }
  std::vector<std::string>& Lines() { return items_.lines; }
  // The calls since the last take.
  std::vector<std::string> TakeLines() {
    std::vector<std::string> lines = items_.lines;
    items_.lines.clear();
    return lines;
  }
  // The chat log as "name|text|type" lines.
  static std::vector<std::string> ChatLines() {
    std::vector<std::string> out;
    for (const ui::ChatLogLine& line : ui::GetChatLogWindow()->Lines())
      out.push_back(line.name + "|" + line.text + "|" + std::to_string(line.type));
    ui::GetChatLogWindow()->Clear();
    return out;
  }
  // Heads and bodies (filter removed) of what went out since the last call.
  std::vector<Bytes> SentBodies() {
    std::vector<Bytes> out;
    for (const qx::test::PeerFrame& frame : TakeSentFrames()) out.push_back(RemoveRequestFilter(frame.body, 3));
    return out;
  }
  static ui::CNewUISystem& Windows() { return *ui::CNewUISystem::GetInstance(); }

  // The sounds played since the last take.
  std::vector<int> TakeSounds() {
    std::vector<int> ids = sounds_->Ids();
    sounds_->Clear();
    return ids;
  }

  std::unique_ptr<qx::test::RecordingSounds> sounds_;
  RecordingItemWindows items_;
  RecordingNpcWindows npc_{items_.lines};
  assets::CharacterAttribute hero_;

 private:
  world::CHARACTER* keptHero_ = nullptr;
  unsigned keptWidth_ = 0;
};

}  // namespace qx::network::testing
