// The event result boards over the window system, raised by their matches'
// result operations (the step the 0x93 answer takes) and clicked and keyed
// as a player does: each board's size and OK button in the classic and
// compact skins, Esc and Enter dropped, OK closing with the click, the
// results drawn by the current match or, after a world change, the retired
// one at the board's own position, and the devil square's ranking kept
// within its frame.
#include "ui/boxes/EventResultBoards.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "tests/ui/ShopTestSupport.h"
#include "text/GlobalText.h"
#include "ui/MessageBoxManager.h"
#include "ui/events/CastleMatches.h"
#include "ui/events/DevilSquareMatch.h"
#include "ui/events/MatchFactory.h"
#include "ui/kit/PanelFrames.h"
#include "world/maps/MapManager.h"

namespace qx::ui::kittest {
namespace event_result_boards_test {

using events::CSBaseMatch;
using Bytes = std::vector<uint8_t>;

// The world numbers handed to CreateMatchForWorld. The first three each give a current match; the
// town gives none, which is how a test sends a running match into retirement.
constexpr int kBloodCastleWorld = 11;
constexpr int kChaosCastleWorld = 18;
constexpr int kDevilSquareWorld = 9;
constexpr int kTownWorld = 0;

// The result lines a castle match draws, with their height on the screen.
class LineRecordingCastle final : public events::ICastleMatchServices {
 public:
  // A castle match asks its services to show its result, so this double has to raise the real
  // board itself. It has no such call for the devil square, whose board comes up without it.
  void ShowBloodCastleResult() override { RaiseEventResultBoard(EventResultBoard::kBloodCastle); }
  void ShowChaosCastleResult() override { RaiseEventResultBoard(EventResultBoard::kChaosCastle); }
  // Keeps only the text and its height, joined as "t857@140" for text t857 drawn at y 140; the x,
  // the colours and the other arguments are dropped.
  void DrawResultLine(int, int y, const std::string& line, bool, int, int, int) override {
    lines.push_back(line + "@" + std::to_string(y));
  }
  std::vector<std::string> lines;
};

// Builds result rows as the matches read them: the name from byte 0 and 10 + i in byte 12, the
// rest zero so that the name ends. Row 2 has "Player2" at byte 48 and 12 at byte 60. The writes
// step by 24, so kMatchResultRowBytes has to agree with that. Zero rows give an empty vector.
Bytes ResultRows(int rows) {
  Bytes bytes(static_cast<size_t>(rows) * events::kMatchResultRowBytes, 0);
  for (int i = 0; i < rows; ++i) {
    const std::string name = "Player" + std::to_string(i);
    for (size_t c = 0; c < name.size(); ++c) bytes[static_cast<size_t>(i) * 24 + c] = static_cast<uint8_t>(name[c]);
    bytes[static_cast<size_t>(i) * 24 + 12] = static_cast<uint8_t>(10 + i);
  }
  return bytes;
}

class EventResultBoardsTest : public ShopWindowFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    // Taken before any SetStyle call, so that TearDown can put back the bytes a test changed.
    savedBlock_ = client::GetClientCustomData().FeatureBlock();
    events::ClearMatches();
    events::SetCastleMatchServices(&castle_);
    // Each text names its own number, so a recorded line tells which text was drawn; the second
    // group also carries a place for a number.
    for (int n : {857, 858, 859, 860, 1151, 1152, 1153}) text::SetGlobalText(n, "t" + std::to_string(n));
    for (int n : {861, 862, 863, 1162, 1163}) text::SetGlobalText(n, "t" + std::to_string(n) + " %d");
  }
  void TearDown() override {
    // The boards go before the matches they pass their position to. The services pointer is
    // cleared as well, because castle_ is destroyed with the fixture and the matches' code would
    // otherwise keep a dangling address.
    DiscardBoxes();
    events::ClearMatches();
    events::SetCastleMatchServices(nullptr);
    client::GetClientCustomData().SetFeatureBlock(savedBlock_);
    TearDownShopWindows();
  }
  static void SetStyle(int style) {
    // Changes one byte in a copy of the whole block, so the other feature settings stay as they
    // were.
    auto block = client::GetClientCustomData().FeatureBlock();
    block[client::ClientCustomData::kFeatureByteOffset + 16] = static_cast<uint8_t>(style);
    client::GetClientCustomData().SetFeatureBlock(block);
  }
  // The world's match, sent its final result as the 0x93 answer hands it on.
  static CSBaseMatch* FinishMatchIn(int world) {
    events::CreateMatchForWorld(world::GetMapManager(), world);
    CSBaseMatch* match = events::CurrentMatch();
    if (match == nullptr) return nullptr;
    // These bytes are freed on return while tests render the board later, so a match must take
    // what it needs inside SetMatchResult.
    const Bytes rows = ResultRows(3);
    switch (match->Kind()) {
      // The castles get a marker (255 or 254) in place of a row count, and only the first 24
      // bytes, one row; the devil square gets a count of 3 with all three rows.
      case events::MatchKind::kBloodCastle: match->SetMatchResult(255, 1, rows.data(), 24, 1); break;
      case events::MatchKind::kChaosCastle: match->SetMatchResult(254, 1, rows.data(), 24, 1); break;
      default: match->SetMatchResult(3, 2, rows.data(), static_cast<int>(rows.size()), 2); break;
    }
    return match;
  }
  static void Escape() { Press(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE); }

  LineRecordingCastle castle_;

 private:
  std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> savedBlock_{};
};

struct BoardCase {
  const char* name;
  int world;
  EventResultBoard board;
  int height;
  int buttonKind;
};
const BoardCase kBoards[] = {
    {"blood castle", kBloodCastleWorld, EventResultBoard::kBloodCastle, 207, 1},
    {"chaos castle", kChaosCastleWorld, EventResultBoard::kChaosCastle, 207, 1},
    {"devil square", kDevilSquareWorld, EventResultBoard::kDevilSquare, 348, 0},
};

TEST_F(EventResultBoardsTest, EachResultRaisesItsBoardWithTheOkButtonOfTheSkin) {
  struct Skin {
    int style;
    int fromCentre, fromBottom, width, height;
  };
  // Offsets of the button's top left corner from the board's middle and bottom. Half the width
  // centres it (54 / 2 = 27, 50 / 2 = 25), and both sizes leave 20 under it (50 - 30, 38 - 18). On
  // a 207 high board the classic button starts at y 157, the compact one at 169.
  for (const Skin& skin : {Skin{0, 27, 50, 54, 30}, Skin{1, 25, 38, 50, 18}, Skin{2, 25, 38, 50, 18}}) {
    SetStyle(skin.style);
    for (const BoardCase& c : kBoards) {
      SCOPED_TRACE(std::string(c.name) + " style " + std::to_string(skin.style));
      ASSERT_NE(FinishMatchIn(c.world), nullptr);
      auto* box = Top<CEventResultMsgBox>();
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->Board(), c.board);
      EXPECT_EQ(box->Width(), 230);
      EXPECT_EQ(box->Height(), c.height);
      const CNewUIMessageBoxButton& ok = box->OkButton();
      EXPECT_EQ(ok.X(), static_cast<float>(box->X() + 115 - skin.fromCentre));
      EXPECT_EQ(ok.Y(), static_cast<float>(box->Y() + c.height - skin.fromBottom));
      EXPECT_EQ(ok.Width(), static_cast<float>(skin.width));
      EXPECT_EQ(ok.Height(), static_cast<float>(skin.height));
      EXPECT_EQ(ok.Kind(), c.buttonKind);
      EXPECT_EQ(ok.Image(), kMsgBoxPictureOk);
      EXPECT_FALSE(box->IsMousePassThrough());
      // Without this the next round's Top could find this round's board.
      DiscardBoxes();
    }
  }
}

TEST_F(EventResultBoardsTest, OnlyTheOkButtonClosesABoardWithTheClick) {
  for (const BoardCase& c : kBoards) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(FinishMatchIn(c.world), nullptr);
    auto* box = Top<CEventResultMsgBox>();
    ASSERT_NE(box, nullptr);
    Escape();
    Enter();
    MoveMouse(static_cast<float>(box->X() + 10), static_cast<float>(box->Y() + 10));
    // Pointer at rest, press, release and one more frame: a complete click on the board's corner,
    // well left of the button.
    for (bool down : {false, true, false, false}) MouseFrame(down);
    ASSERT_EQ(Top<CEventResultMsgBox>(), box) << "Esc, Enter and a click beside the button leave it open";
    // Drops whatever the earlier keys and click played, so the list checked below holds the OK
    // click's sound alone, once.
    sounds.Clear();
    ClickBoxButton(box->OkButton());
    EXPECT_EQ(OpenBoxCount(), 0u);
    EXPECT_EQ(sounds.Ids(), std::vector<int>{25});
  }
}

// The blood castle's texts start 40 below the board's top: the board hands
// its position to the match, which may already be the retired one.
TEST_F(EventResultBoardsTest, TheRetiredMatchDrawsItsResultsAtTheBoardAfterAWorldChange) {
  events::CreateMatchForWorld(world::GetMapManager(), kBloodCastleWorld);
  CSBaseMatch* blood = events::CurrentMatch();
  ASSERT_NE(blood, nullptr);
  // Moving to a world without a match retires the blood castle's match but keeps the object alive,
  // so the pointer stays usable and its late result still raises the board.
  events::CreateMatchForWorld(world::GetMapManager(), kTownWorld);
  ASSERT_EQ(events::CurrentMatch(), nullptr);
  ASSERT_EQ(events::RetiredMatch(), blood);
  const Bytes rows = ResultRows(1);
  blood->SetMatchResult(255, 1, rows.data(), static_cast<int>(rows.size()), 1);
  auto* box = Top<CBloodCastleResultMsgBox>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(blood->BoardY(), box->Y()) << "the board's first frame already has its position";
  // Wipes the position set when the board was raised; the checks below can then pass only if
  // Update hands it over again.
  blood->SetResultBoardPos(0, 0);
  box->Update();
  EXPECT_EQ(blood->BoardX(), box->X());
  EXPECT_EQ(blood->BoardY(), box->Y());
  castle_.lines.clear();
  draw.calls.clear();
  box->Render();
  ASSERT_FALSE(castle_.lines.empty());
  EXPECT_EQ(castle_.lines.front(), "t857@" + std::to_string(box->Y() + 40));
  ASSERT_FALSE(draw.OfKind("additive").empty()) << "the results are drawn additively";

  // Without any match the board shows its frame and button only.
  DiscardBoxes();
  events::ClearMatches();
  // Raised directly, since no match is left to ask for it.
  ASSERT_TRUE(RaiseEventResultBoard(EventResultBoard::kChaosCastle));
  castle_.lines.clear();
  Top<CEventResultMsgBox>()->Update();
  Top<CEventResultMsgBox>()->Render();
  EXPECT_TRUE(castle_.lines.empty());
}

// The devil square's own frame is 348 high (67 + 11 x 15 + 21 + 3 x 15 + 50);
// the panel skin leaves the frame to the ranking's panel.
TEST_F(EventResultBoardsTest, TheRankBoardDrawsItsOwnFrameExceptInThePanelSkin) {
  for (int style : {0, 6}) {
    SCOPED_TRACE(style);
    SetStyle(style);
    ASSERT_NE(FinishMatchIn(kDevilSquareWorld), nullptr);
    auto* box = Top<CDevilSquareRankMsgBox>();
    ASSERT_NE(box, nullptr);
    draw.calls.clear();
    box->Render();
    int top = 0, bottom = 0, middles = 0, separators = 0;
    for (const DrawCall& c : draw.OfKind("bitmap")) {
      if (c.texture == kMsgBoxTopTexture) top = static_cast<int>(c.y) - box->Y();
      // Measured to the picture's lower edge, so a whole frame gives 348; it stays 0 when no
      // bottom picture is drawn, as the panel skin expects.
      if (c.texture == kMsgBoxBottomTexture) bottom = static_cast<int>(c.y + c.h) - box->Y();
      if (c.texture == kMsgBoxMiddleTexture) ++middles;
      if (c.texture == 31340) ++separators;
    }
    if (style == 6) {
      EXPECT_EQ(middles, 0);
      EXPECT_EQ(bottom, 0);
    } else {
      EXPECT_EQ(top, 0);
      EXPECT_EQ(bottom, 348);
      // One middle piece for each 15 high step: 11 + 3.
      EXPECT_EQ(middles, 14);
      EXPECT_EQ(separators, 4);
    }
    DiscardBoxes();
  }
}

// The rows kept are the smallest of the count named, the rows really in the frame and eleven: 5
// named with 2 present keeps 2, 15 with 15 keeps 11. An empty ranking still raises the board.
TEST_F(EventResultBoardsTest, TheDevilSquareKeepsAtMostElevenRowsAndNeverReadsPastTheFrame) {
  struct Case {
    const char* name;
    int count;
    int rowsInFrame;
    bool board;
    int kept;
  };
  const Case cases[] = {
      {"three rows", 3, 3, true, 3},
      {"more rows named than the frame holds", 5, 2, true, 2},
      {"more than eleven", 15, 15, true, 11},
      {"no rows", 0, 0, true, 0},
      {"200 is no ranking", 200, 11, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events::CreateMatchForWorld(world::GetMapManager(), kDevilSquareWorld);
    CSBaseMatch* match = events::CurrentMatch();
    ASSERT_NE(match, nullptr);
    const Bytes rows = ResultRows(c.rowsInFrame);
    match->SetMatchResult(c.count, 4, rows.empty() ? nullptr : rows.data(), static_cast<int>(rows.size()), 4);
    EXPECT_EQ(Top<CDevilSquareRankMsgBox>() != nullptr, c.board);
    EXPECT_EQ(match->ResultCount(), c.kept);
    if (c.board) {
      EXPECT_EQ(match->ResultValue(), 4) << "the hero's own rank";
      if (c.kept > 1) {
        EXPECT_STREQ(match->ResultRows()[1].name, "Player1");
      }
      // With a full table there is no row after the last kept one to look at, so the index must
      // stay below the limit.
      if (c.kept < events::kMatchResultRows) {
        EXPECT_STREQ(match->ResultRows()[static_cast<size_t>(c.kept)].name, "") << "nothing past the kept rows";
      }
    }
    DiscardBoxes();
  }
}

}  // namespace event_result_boards_test
}  // namespace qx::ui::kittest
