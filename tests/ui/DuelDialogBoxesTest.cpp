// The duel and dialog boxes over the window system, clicked and keyed as a
// player does: the challenge answers with the challenger's key and name
// (accept on OK, refuse on cancel and Esc, nothing on Enter), the result and
// the refusals show their lines, and the dialog box grows with its text
// and closes only on its OK button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/requests/DuelPetRequests.h"
#include "tests/support/TestCaseName.h"
#include "tests/ui/ShopTestSupport.h"
#include "ui/DialogMessageBox.h"
#include "ui/DuelMessageBoxes.h"
#include "ui/ServerImmigrationErrorMsgBox.h"
#include "world/session/DuelState.h"

namespace qx::ui::kittest {
namespace duel_dialog_boxes_test {

// Opens the boxes through their Show functions, drives them with clicks, keys and frames, and
// compares the box's geometry, recorded texts, sounds and outgoing requests. The duel manager
// supplies the challenger, and an answer travels from the box through the installed duel services
// into the request sender, where Sent picks it up. Sent also empties the record, so calling it
// without using the result discards earlier traffic. An input is followed by Frame before the
// number of open boxes is checked. Global texts are set to "t" plus their number, which lets an
// expected line name the text it came from.
constexpr uint8_t kDuelHead = 0xAA;
// The two bytes differ, so a swapped byte order would show in the sent request.
constexpr int kRivalKey = 0x1234;

// The duel answer goes out as the client's own duel services send it.
class SendingDuelServices final : public world::IDuelServices {
 public:
  // Turns the bool into the request's flag, 1 to accept and 0 to refuse, and passes the key and
  // name on unchanged.
  void SendDuelAnswer(bool accept, int key, const std::string& name) override {
    network::SendRequestDuelAnswer(accept ? 1 : 0, key, name);
  }
};

class DuelDialogBoxesTest : public ShopWindowFixture {
 protected:
  // The window system must stand before the rest, and the wrapping ASSERT stops here if it does
  // not. The manager is reset before side 1 is entered, so no earlier duel shows through. The
  // rival's name has eleven letters on purpose, one more than is kept.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    world::SetDuelServices(&duelServices_);
    world::CDuelMgr::Instance().Reset();
    world::CDuelMgr::Instance().SetDuelPlayer(1, kRivalKey, "Rivalhelmut");
    for (int n : {kDuelInviteLineText, kDuelInviteQuestionText, kDuelResultTitleText, kDuelResultClosingText,
                  kDuelCreateErrorText, kDuelCreateErrorSecondText, kDuelWatchErrorTitleText, kDuelWatchErrorText,
                  kDialogBoxOkCaptionText, kServerImmigrationErrorText})
      text::SetGlobalText(n, "t" + std::to_string(n));
    // These two lines need a placeholder for the name, so they get real formats instead of the
    // numbered texts.
    text::SetGlobalText(kDuelResultFirstText, "first %s");
    text::SetGlobalText(kDuelResultSecondText, "second %s");
    // Drops whatever the setup itself sent, so that a test counts just its own requests.
    Sent();
  }
  void TearDown() override {
    DiscardBoxes();
    world::CDuelMgr::Instance().Reset();
    // The manager side holds a pointer to a member of this fixture, which must be withdrawn before
    // the fixture is destroyed.
    world::SetDuelServices(nullptr);
    TearDownShopWindows();
  }
  static void Click(const CNewUIMessageBoxButton& b) { ClickBoxButton(b); }
  static void Escape() { Press(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE); }
  // The texts the top box draws in one pass above its buttons (their captions left out).
  std::vector<TextCall> DrawnTexts(const CNewUIMessageBoxButton& button) {
    text.calls.clear();
    CNewUIMessageBoxMng::GetInstance().GetTopBox()->Render();
    std::vector<TextCall> texts;
    for (const TextCall& t : text.calls)
      if (static_cast<float>(t.y) < button.Y()) texts.push_back(t);
    return texts;
  }

  SendingDuelServices duelServices_;
};

enum class Answer { kOk, kCancel, kEsc, kEnter };

// One way to answer and what must follow: whether the box closes, and the flag byte of the
// request, 1 or 0, or -1 when no request may go out.
struct ChallengeCase {
  std::string name;
  Answer answer;
  bool closes;
  int sentFlag;  // -1: nothing sent
};

// The parameter comes in through WithParamInterface because the fixture already derives from a
// test class; TestWithParam would bring in a second one.
class DuelChallengeAnswerTest : public DuelDialogBoxesTest, public ::testing::WithParamInterface<ChallengeCase> {};

TEST_P(DuelChallengeAnswerTest, TheAnswerCarriesTheChallengersKeyAndName) {
  const ChallengeCase& c = GetParam();
  ASSERT_TRUE(ShowDuelInviteBox());
  CDuelMsgBox* box = Top<CDuelMsgBox>();
  ASSERT_NE(box, nullptr);
  switch (c.answer) {
    case Answer::kOk: Click(box->OkButton()); break;
    case Answer::kCancel: Click(box->CancelButton()); break;
    case Answer::kEsc: Escape(); break;
    case Answer::kEnter: Enter(); break;
  }
  Frame();
  EXPECT_EQ(OpenBoxCount(), c.closes ? 0u : 1u);
  const std::vector<ChatRequest> sent = Sent();
  // Enter leaves the box open and sends nothing, so there is no request to take apart; the box
  // left over is discarded in TearDown.
  if (c.sentFlag < 0) {
    EXPECT_TRUE(sent.empty());
    return;
  }
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].head, kDuelHead);
  // The layout is subcode, flag, key with the high byte first (0x1234 gives 0x12, 0x34), then the
  // ten bytes of the name. "Rivalhelmut" loses its final t, and no terminator follows.
  const ChatBytes expected{network::kSubDuelAnswer, static_cast<uint8_t>(c.sentFlag), 0x12, 0x34,
                           'R', 'i', 'v', 'a', 'l', 'h', 'e', 'l', 'm', 'u'};
  EXPECT_EQ(sent[0].data, expected);
}

INSTANTIATE_TEST_SUITE_P(Answers, DuelChallengeAnswerTest,
                         ::testing::Values(ChallengeCase{"OkAccepts", Answer::kOk, true, 1},
                                           ChallengeCase{"CancelRefuses", Answer::kCancel, true, 0},
                                           ChallengeCase{"EscRefuses", Answer::kEsc, true, 0},
                                           ChallengeCase{"EnterDoesNothing", Answer::kEnter, false, -1}),
                         test::CaseName());

TEST_F(DuelDialogBoxesTest, TheChallengeShowsTheNameOnTheDuelPictureWithButtonsInEachHalf) {
  struct Case {
    int look;
    float bw, bh, topFromBottom;
  };
  // Each look has its own button size, but both leave 20 units under the button: 50 - 30 and 38 -
  // 18.
  for (const Case& c : {Case{0, 54, 30, 50}, Case{1, 50, 18, 38}}) {
    SCOPED_TRACE(c.look);
    GetKitNeighbourHooks().hudLook = [look = c.look] { return look; };
    ASSERT_TRUE(ShowDuelInviteBox());
    CDuelMsgBox* box = Top<CDuelMsgBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Width(), 230);
    EXPECT_EQ(box->Height(), 222);
    EXPECT_FLOAT_EQ(box->GetDepth(), 3.0f);
    // The cast makes this an integer division that drops the half: (115 - 54) / 2 is 30 and not
    // 30.5, and (115 - 50) / 2 is 32. Each button is inset by this much in its own half of the 230
    // wide box.
    const float half = 115, inset = static_cast<float>(static_cast<int>(half - c.bw) / 2);
    EXPECT_FLOAT_EQ(box->OkButton().X(), box->X() + inset);
    EXPECT_FLOAT_EQ(box->CancelButton().X(), box->X() + half + inset);
    EXPECT_FLOAT_EQ(box->OkButton().Y(), box->Y() + 222 - c.topFromBottom);
    EXPECT_FLOAT_EQ(box->OkButton().Width(), c.bw);
    EXPECT_FLOAT_EQ(box->OkButton().Height(), c.bh);
    EXPECT_EQ(box->OkButton().Image(), kMsgBoxPictureOk);
    EXPECT_EQ(box->CancelButton().Image(), kMsgBoxPictureCancel);

    draw.calls.clear();
    const std::vector<TextCall> texts = DrawnTexts(box->OkButton());
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "[Rivalhelmu]") << "side 1 keeps ten characters";
    // Yellow: the lowest byte is red, the next green, and blue is 0.
    EXPECT_EQ(texts[0].textColor, 0xFF00FFFFu);
    EXPECT_EQ(texts[0].font, kKitFontBold);
    EXPECT_EQ(texts[1].text, "t910");
    EXPECT_EQ(texts[2].text, "t911");
    for (const TextCall& t : texts) {
      // Each line gets the full width of the box as its area, so its placement within the box
      // comes from the alignment.
      EXPECT_EQ(t.x, box->X());
      EXPECT_EQ(t.w, 230);
      EXPECT_EQ(t.alignment, 3);
    }
    EXPECT_EQ(texts[1].y - box->Y(), 135);
    EXPECT_EQ(texts[2].font, kKitFontNormal);
    // The box of this look must go before the next round opens its own.
    DiscardBoxes();
  }
}

TEST_F(DuelDialogBoxesTest, TheResultShowsBothNamesAndClosesOnOkOrEsc) {
  // Both ways of closing must behave alike: the box is gone after a frame, one sound has played
  // and no request was sent.
  for (bool byEsc : {false, true}) {
    SCOPED_TRACE(byEsc);
    ASSERT_TRUE(ShowDuelResultBox("Winnerlongname", "Loser"));
    CDuelResultMsgBox* box = Top<CDuelResultMsgBox>();
    ASSERT_NE(box, nullptr);
    // Cut to ten characters, and the drawn line below uses the same cut name.
    EXPECT_STREQ(box->FirstName(), "Winnerlong");
    EXPECT_EQ(box->OkButton().X(), box->X() + 115 - 27);
    std::vector<std::string> lines;
    // Joins each text with its height below the box's top, so one comparison covers wording, order
    // and row; "t2694@100" is text 2694 drawn 100 down.
    for (const TextCall& t : DrawnTexts(box->OkButton())) lines.push_back(t.text + "@" + std::to_string(t.y - box->Y()));
    EXPECT_EQ(lines, (std::vector<std::string>{"t2694@100", "first Winnerlong@120", "second Loser@135", "t2697@151"}));
    // Cleared after opening, so the list checked below holds what closing played and nothing from
    // before.
    sounds.Clear();
    if (byEsc)
      Escape();
    else
      Click(box->OkButton());
    Frame();
    EXPECT_EQ(OpenBoxCount(), 0u);
    EXPECT_EQ(sounds.Ids(), std::vector<int>{25});
    EXPECT_TRUE(Sent().empty());
  }
}

TEST_F(DuelDialogBoxesTest, TheRefusalsAreCommonBoxesWithTheirLines) {
  // The three Show functions take no arguments and share a signature, so a function pointer in the
  // table lets one loop open them all. Only the first line's colour and font are compared.
  struct Case {
    const char* name;
    bool (*show)();
    std::vector<std::string> lines;
    uint32_t firstColour;
    uint8_t firstFont;
  };
  const Case cases[] = {
      {"duel refused", &ShowDuelCreateErrorBox, {"t2692", "t2693"}, 0xFFFFFFFFu, 0},
      {"channel full", &ShowDuelWatchErrorBox, {"t2706", " ", "t2707"}, 0xFF80FFFFu, 1},
      {"server move refused", &ShowServerImmigrationErrorBox, {"t401"}, 0xFFFFFFFFu, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.show());
    CNewUICommonMessageBox* box = Top<CNewUICommonMessageBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetType(), kCommonBoxOk);
    EXPECT_FLOAT_EQ(box->GetDepth(), 3.0f);
    std::vector<std::string> lines;
    for (const MsgBoxTextLine& line : box->Lines()) lines.push_back(line.text);
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(box->Lines()[0].color, c.firstColour);
    EXPECT_EQ(box->Lines()[0].font, c.firstFont);
    Escape();
    Frame();
    EXPECT_EQ(OpenBoxCount(), 0u) << "Esc closes";
  }
}

// At 8 units a character, 30 letters break into 22 + 8 and 100 into four lines of 22 and one of
// 12. Five lines are three past the free two, so the height is 117 + 3 * 16 = 165. An empty text
// still counts as one line.
TEST_F(DuelDialogBoxesTest, TheDialogBoxGrowsPastTwoLinesAndMovesItsButtonDown) {
  struct Case {
    const char* name;
    std::string text;
    size_t lines;
    int height;
  };
  // 180 units hold 22 characters of the test renderer; its lines, 12 high,
  // are drawn 16 apart, and each line past two grows the box by that.
  const Case cases[] = {
      {"empty", "", 1, 117},
      {"one line", "short", 1, 117},
      {"two lines", std::string(30, 'a'), 2, 117},
      {"five lines", std::string(100, 'b'), 5, 165},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(ShowDialogMessageBox(c.text));
    CDialogMsgBox* box = Top<CDialogMsgBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Lines().size(), c.lines);
    EXPECT_EQ(box->Width(), 230);
    EXPECT_EQ(box->Height(), c.height);
    // The button keeps its distance of 49 from the bottom: 68 below the box's top at height 117,
    // and 116 at height 165.
    EXPECT_FLOAT_EQ(box->OkButton().Y(), static_cast<float>(box->Y() + 117 - 49 + (c.height - 117)));
    EXPECT_FLOAT_EQ(box->OkButton().X(), box->X() + 115.0f - 32.0f);
    EXPECT_EQ(box->OkButton().Image(), kDialogBoxButtonPicture);
    EXPECT_EQ(box->OkButton().Caption(), "t609");
    DiscardBoxes();
  }
}

TEST_F(DuelDialogBoxesTest, TheDialogBoxClosesOnlyOnItsOkButton) {
  ASSERT_TRUE(ShowDialogMessageBox("a word from the keeper"));
  CDialogMsgBox* box = Top<CDialogMsgBox>();
  ASSERT_NE(box, nullptr);
  const std::vector<TextCall> texts = DrawnTexts(box->OkButton());
  ASSERT_EQ(texts.size(), 1u);
  // The text is centred: 22 characters of 8 are 176 wide, just within the 180 a line holds, so it
  // starts 115 - 88 = 27 from the box's left edge.
  EXPECT_EQ(texts[0].x, box->X() + 115 - static_cast<int>(std::string("a word from the keeper").size()) * 8 / 2);
  EXPECT_EQ(texts[0].y, box->Y() + 35);
  Escape();
  Enter();
  Frame();
  // Comparing the pointer shows that the same box is still on top, which a count of open boxes
  // would not.
  ASSERT_EQ(Top<CDialogMsgBox>(), box) << "neither Esc nor Enter closes it";
  sounds.Clear();
  Click(box->OkButton());
  Frame();
  EXPECT_EQ(OpenBoxCount(), 0u);
  EXPECT_EQ(sounds.Ids(), std::vector<int>{25});
}

}  // namespace duel_dialog_boxes_test
}  // namespace qx::ui::kittest
