// The notice board's HTML face over recorded panel calls: the first frame
// opens and shows "MonsterDieNotice" and writes each slot's text and class,
// newest first; a quiet board writes nothing; the classes follow the
// lines' ages and tones, the texts are escaped; a sixth recent line sends
// the fifth's text to "line_out" and snaps the first slot for a frame; a
// pass after a frame that did not draw the board hides the document; a
// panel switched off or a document that does not open leaves the board to
// the classic drawing until it opens.
#include "game/NoticeDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "game/Notices.h"
#include "tests/game/NoticeBoardFixture.h"
#include "tests/support/RecordingPanelDocuments.h"

namespace qx::game {
namespace notice_document_test {

using Calls = std::vector<std::string>;

std::string Inner(int slot, const std::string& text) {
  return "inner MonsterDieNotice line" + std::to_string(slot) + " " + text;
}
std::string Class(int slot, const std::string& cls) {
  return "attribute MonsterDieNotice line" + std::to_string(slot) + " class=" + cls;
}

class NoticeDocumentTest : public NoticeBoardFixture {
 protected:
  // One frame of the board and the pass after it.
  Calls Frame() {
    EXPECT_TRUE(face.Render(Now()));
    face.HideIfStale();
    ++calls.passes;
    return calls.Take();
  }
  // A notice a second after the last (so it never waits in the queue).
  void Add(const std::string& text, int style = 0) {
    clock.Advance(1000);
    CreateNotice(text.c_str(), style);
  }
  uint32_t Now() { return static_cast<uint32_t>(clock.NowMs()); }

  test::RecordingPanelDocuments calls;
  NoticeDocument face;
};

TEST_F(NoticeDocumentTest, SlotsHoldTheRecentLinesNewestFirstAndAQuietBoardWritesNothing) {
  Add("Bem-vindo ao Vale");
  Add("Guerra de guildas", 1);
  EXPECT_EQ(Frame(), (Calls{"open MonsterDieNotice", "show MonsterDieNotice",
                            Inner(1, "Guerra de guildas"), Class(1, "notice-line stage-in tone-guild"),
                            Inner(2, "Bem-vindo ao Vale"), Class(2, "notice-line stage-2"),
                            Class(3, "notice-line empty"), Class(4, "notice-line empty"),
                            Class(5, "notice-line empty")}));
  EXPECT_TRUE(face.Shown());
  EXPECT_EQ(Frame(), Calls{}) << "nothing changed";
  clock.Advance(500);
  EXPECT_EQ(Frame(), Calls{}) << "still young";
  // The older line turns 10 s old (added 1 s before the newer one).
  clock.Set(5000 + 1000 + kNoticeStageMs);
  EXPECT_EQ(Frame(), (Calls{Class(2, "notice-line stage-out")}));
  clock.Set(5000 + 2000 + kNoticeStageMs);
  EXPECT_EQ(Frame(), (Calls{Class(1, "notice-line stage-out tone-guild")}));
  // Past the recent window the lines leave their slots, the newest last.
  clock.Set(5000 + 1000 + kNoticeRecentMs);
  EXPECT_EQ(Frame(), (Calls{Inner(2, ""), Class(2, "notice-line empty")}));
  clock.Set(5000 + 2000 + kNoticeRecentMs);
  EXPECT_EQ(Frame(), (Calls{Inner(1, ""), Class(1, "notice-line empty")}));
  EXPECT_EQ(Frame(), Calls{});
}

// A board that stands empty is kept as it is, with nothing written, until a
// line comes, after which the frame writes it; it is not kept before it is
// shown, after the host hid its document, while the column stands beside a
// window, or while it holds a line; a line past the recent window, still on
// the list, keeps it empty.
TEST_F(NoticeDocumentTest, AnEmptyBoardIsKeptWithoutWritingUntilALineComes) {
  EXPECT_FALSE(face.KeepEmptyBoard(Now())) << "not shown yet";
  EXPECT_EQ(calls.Take(), Calls{});
  const Calls first = Frame();
  ASSERT_GE(first.size(), 2u);
  EXPECT_EQ(first[1], "show MonsterDieNotice");
  EXPECT_TRUE(face.KeepEmptyBoard(Now()));
  face.HideIfStale();
  ++calls.passes;
  EXPECT_EQ(calls.Take(), Calls{}) << "kept: neither written nor hidden as stale";
  EXPECT_TRUE(face.Shown());
  calls.visible["MonsterDieNotice"] = false;
  EXPECT_FALSE(face.KeepEmptyBoard(Now())) << "the host hid its document";
  calls.visible["MonsterDieNotice"] = true;
  face.PlaceBoard("120px", "200px");
  EXPECT_FALSE(face.KeepEmptyBoard(Now())) << "the column stands beside a window";
  face.PlaceBoard("", "");
  EXPECT_TRUE(face.KeepEmptyBoard(Now())) << "back where its sheet puts it";
  calls.Take();
  Add("Bem-vindo ao Vale");
  EXPECT_FALSE(face.KeepEmptyBoard(Now())) << "a line came";
  EXPECT_EQ(Frame(), (Calls{Inner(1, "Bem-vindo ao Vale"), Class(1, "notice-line stage-in")}));
  EXPECT_FALSE(face.KeepEmptyBoard(Now())) << "the board holds it";
  // Past the recent window the line leaves the board but stays on the list.
  clock.Advance(kNoticeRecentMs);
  EXPECT_FALSE(PendingNotices().empty());
  EXPECT_EQ(Frame(), (Calls{Inner(1, ""), Class(1, "notice-line empty")}));
  EXPECT_TRUE(face.KeepEmptyBoard(Now())) << "the line on the list is not shown";
}

TEST_F(NoticeDocumentTest, TextsAreEscapedSoTheyShowAsSent) {
  EXPECT_EQ(EscapeNoticeText("<b>Ouro & Prata</b> > 5"), "&lt;b&gt;Ouro &amp; Prata&lt;/b&gt; &gt; 5");
  EXPECT_EQ(EscapeNoticeText("&amp;"), "&amp;amp;");
  Add("[Evento] <Boss> & amigos");
  const Calls frame = Frame();
  EXPECT_NE(std::find(frame.begin(), frame.end(), Inner(1, "[Evento] &lt;Boss&gt; &amp; amigos")), frame.end());
}

TEST_F(NoticeDocumentTest, ASixthRecentLineSendsTheFifthToLineOutAndSnapsTheFirstSlot) {
  for (int i = 1; i <= 5; ++i) {
    Add("n" + std::to_string(i));
    Frame();
  }
  Add("n6");
  EXPECT_EQ(Frame(), (Calls{"inner MonsterDieNotice line_out n1",
                            "attribute MonsterDieNotice line_out class=notice-line stage-out",
                            Inner(1, "n6"), Class(1, "notice-line prep snap"),
                            Inner(2, "n5"), Inner(3, "n4"), Inner(4, "n3"), Inner(5, "n2")}));
  // The next frame the first slot takes its stage again; nothing else moves.
  EXPECT_EQ(Frame(), (Calls{Class(1, "notice-line stage-in")}));
  // A seventh pushes the oldest off the board: the fifth slot's line goes out again.
  Add("n7");
  EXPECT_EQ(Frame(), (Calls{"inner MonsterDieNotice line_out n2", Inner(1, "n7"),
                            Class(1, "notice-line prep snap"), Inner(2, "n6"), Inner(3, "n5"), Inner(4, "n4"),
                            Inner(5, "n3")}));
}

// A column that holds only two lines whole shows the two newest: the
// slots past them stay empty and a line pushed off leaves without a fading
// copy, which would take a third line's place; with room again it all comes back.
TEST_F(NoticeDocumentTest, AShortColumnShowsTheNewestLinesItHoldsWhole) {
  for (int i = 1; i <= 4; ++i) {
    Add("n" + std::to_string(i));
    Frame();
  }
  face.SetRoom(2);
  EXPECT_EQ(Frame(), (Calls{Inner(3, ""), Class(3, "notice-line empty"), Inner(4, ""), Class(4, "notice-line empty")}));
  Add("n5");
  EXPECT_EQ(Frame(), (Calls{Inner(1, "n5"), Inner(2, "n4")}))
      << "n3 leaves without going to line_out";
  face.SetRoom(0);
  EXPECT_EQ(Frame(), (Calls{Inner(1, ""), Class(1, "notice-line empty"), Inner(2, ""), Class(2, "notice-line empty")}));
  face.SetRoom(-1);
  const Calls back = Frame();
  EXPECT_NE(std::find(back.begin(), back.end(), Inner(5, "n1")), back.end()) << "the sheet's column shows all five";
}

TEST_F(NoticeDocumentTest, APassAfterAFrameWithoutTheBoardHidesTheDocumentAndTheNextFrameShowsItAgain) {
  Add("Bem-vindo");
  Frame();
  // A frame without the board (the shop is open), then the pass.
  face.HideIfStale();
  ++calls.passes;
  EXPECT_EQ(calls.Take(), (Calls{"hide MonsterDieNotice"}));
  EXPECT_FALSE(face.Shown());
  face.HideIfStale();
  EXPECT_EQ(calls.Take(), Calls{}) << "hidden once";
  // Drawn again: opened (shown) and every slot written anew.
  const Calls again = Frame();
  ASSERT_GE(again.size(), 3u);
  EXPECT_EQ(again[0], "open MonsterDieNotice");
  EXPECT_EQ(again[1], "show MonsterDieNotice");
  EXPECT_EQ(again[2], Inner(1, "Bem-vindo"));
  EXPECT_TRUE(face.Shown());
}

TEST_F(NoticeDocumentTest, APanelSwitchedOffOrADocumentThatDoesNotOpenLeavesTheClassicBoard) {
  Add("Bem-vindo");
  calls.panelsOn = false;
  EXPECT_FALSE(face.Render(Now()));
  EXPECT_EQ(calls.Take(), Calls{}) << "the document is not asked for";
  calls.panelsOn = true;
  calls.openSucceeds = false;
  EXPECT_FALSE(face.Render(Now()));
  EXPECT_FALSE(face.Render(Now()));
  EXPECT_TRUE(face.Failed());
  EXPECT_FALSE(face.Shown());
  EXPECT_EQ(calls.Take(), (Calls{"open MonsterDieNotice", "open MonsterDieNotice"})) << "nothing is written";
  // A host that opens it later gets the board.
  calls.openSucceeds = true;
  EXPECT_TRUE(face.Render(Now()));
  EXPECT_TRUE(face.Shown());
}

}  // namespace notice_document_test
}  // namespace qx::game
