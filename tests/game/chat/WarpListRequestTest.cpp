// The warp list's click and the chat line's move command leave as the same
// 10-byte warp request, each with the next key of the chain.
#include <gtest/gtest.h>

#include <vector>

#include "app/InputState.h"
#include "assets/CharacterAttribute.h"
#include "game/chat/ChatCommandRegistration.h"
#include "game/chat/ChatCommandServices.h"
#include "net/WarpKeyGenerator.h"
#include "net/requests/FeatureRequests.h"
#include "tests/net/SentRequestCapture.h"
#include "text/GlobalText.h"
#include "ui/ChatNeighbours.h"
#include "ui/kit/KeyStates.h"
#include "ui/NewUIManager.h"
#include "ui/movemap/MoveCommandWindow.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/session/MoveCommandData.h"

namespace qx::game {
namespace {

using network::testing::Bytes;

// The window and the chat hooks work on process-wide pointers and tables. SetUp points them at the
// fixture's own data and TearDown puts the old values back, so nothing global still refers to attr
// once the fixture is gone.
class WarpListRequestTest : public network::testing::SentRequestTest {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    savedAttr_ = assets::CharacterAttr;
    assets::CharacterAttr = &attr;
    attr.level = 100;
    savedHero_ = world::Hero;
    world::Hero = world::GetCharacter(180);
    world::Hero->Initialize();
    world::CMoveCommandData& data = world::CMoveCommandData::GetInstance();
    data.Clear();
    // The levels lie on both sides of the hero's 100, so the third row is refused. Ids and row
    // numbers differ on purpose: row 1 holds id 2, so sending the row instead of the id would show
    // in the frame.
    for (const auto& [id, name, level] : std::vector<std::tuple<int, const char*, int>>{
             {1, "Vale das Brumas", 1}, {2, "Margem Leste", 10}, {7, "Colinas", 400}}) {
      world::MoveCommandRecord r;
      r.id = id;
      r.name = name;
      r.requiredLevel = level;
      data.GetList().push_back(r);
    }
    // A fixed chain start lets a test work out the expected keys itself. Taking the frames
    // afterwards empties the capture, so the first SentWarps sees only what the test sent.
    network::SetWarpKeyChainStart(1000);
    TakeSentFrames();
  }
  void TearDown() override {
    world::CMoveCommandData::GetInstance().Clear();
    assets::CharacterAttr = savedAttr_;
    world::Hero->Initialize();
    world::Hero = savedHero_;
    ui::ResetChatNeighbourHooks();
    ui::SetMoveLevelByClassRule(nullptr);
    SetChatCommandServices(nullptr);
    client::ResetInput();
    ui::GetKeyStateTable()[ui::kKeyLeftButton] = ui::kKeyNone;
    SentRequestTest::TearDown();
  }
  // The plain warp requests sent since the last call.
  std::vector<Bytes> SentWarps() {
    std::vector<Bytes> out;
    for (const test::PeerFrame& frame : TakeSentFrames()) {
      EXPECT_EQ(frame.wire.size(), 10u);
      out.push_back(network::testing::RemoveRequestFilter(frame.body, 3));
    }
    return out;
  }
  // Key and destination are written low byte first: key 1000 (0x3E8) gives E8 03 00 00 and
  // destination 2 gives 02 00.
  static Bytes Warp(uint32_t key, uint16_t destination) {
    return {0x8E, 0x02, static_cast<uint8_t>(key), static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key >> 16),
            static_cast<uint8_t>(key >> 24), static_cast<uint8_t>(destination), static_cast<uint8_t>(destination >> 8)};
  }
  // A press on the row seen by the window's mouse step, then the release
  // over it, which the caller's next step takes.
  void ClickOver(ui::CNewUIMoveCommandWindow& w, int row) {
    // The point lies 30 to the right of the list's edge and 3 below the top of the row, so row 1
    // is hit at ListTop + RowHeight + 3.
    client::PointerX = client::PointerPixelX = static_cast<float>(w.ListLeft() + 30);
    client::PointerY = client::PointerPixelY = static_cast<float>(w.ListTop() + row * w.RowHeight() + 3);
    ui::GetKeyStateTable()[ui::kKeyLeftButton] = ui::kKeyPress;
    w.UpdateMouseEvent();
    ui::GetKeyStateTable()[ui::kKeyLeftButton] = ui::kKeyRelease;
    client::LeftButtonReleased = 1;
  }

  assets::CharacterAttribute attr;
  ui::CNewUIObjManager manager;

 private:
  assets::CharacterAttribute* savedAttr_ = nullptr;
  world::CHARACTER* savedHero_ = nullptr;
};

TEST_F(WarpListRequestTest, AClickOnAUsableRowSendsTheWarpWithTheNextKey) {
  ui::CNewUIMoveCommandWindow window;
  ASSERT_TRUE(window.Create(&manager, 1, 19));
  window.Show(true);
  window.OpeningProcess();

  const uint32_t first = network::CKeyGenerater::Instance().Next(1000);
  ClickOver(window, 1);
  EXPECT_FALSE(window.UpdateMouseEvent()) << "the click is taken";
  EXPECT_EQ(SentWarps(), std::vector<Bytes>{Warp(first, 2)});

  // The hills need level 400: their row sends nothing.
  window.Show(true);
  ClickOver(window, 2);
  window.UpdateMouseEvent();
  EXPECT_TRUE(SentWarps().empty());

  // The chat line's move command goes on along the same chain.
  RegisterChatCommands();
  const ui::ChatNeighbourHooks& hooks = ui::GetChatNeighbourHooks();
  // The lookup ignores case and returns the record's id, 1, not its place in the list, 0.
  const int index = hooks.moveTargetIndex("vale das brumas");
  EXPECT_EQ(index, 1);
  hooks.sendMoveCommand(hooks.moveCheckValue(), index);
  // Each key is made from the one before. Expecting Next(first) here also proves that the refused
  // click on row 2 used up no key.
  EXPECT_EQ(SentWarps(), std::vector<Bytes>{Warp(network::CKeyGenerater::Instance().Next(first), 1)});
}

}  // namespace
}  // namespace qx::game
