// The guild window, its actions and boxes, the guild creation window with
// the mark editor, the faction ranking window and the ellipsis fitting, over
// the window system with the recording kit layers and the fake game link
// that reads the requests back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/ui/ShopTestSupport.h"
#include "text/GlobalText.h"
#include "ui/TextInputBox.h"
#include "ui/TextInputMsgBox.h"
#include "ui/TextRowWrap.h"
#include "ui/hud/HotKeyNeighbours.h"
#include "ui/kit/GuildMarks.h"
#include "ui/social/GensRankingWindow.h"
#include "ui/social/GuildActions.h"
#include "ui/social/GuildInfoWindow.h"
#include "ui/social/GuildMakeWindow.h"
#include "ui/social/GuildPartyBoxes.h"
#include "ui/social/GuildPasswordBox.h"
#include "ui/social/GuildSelection.h"
#include "ui/social/GuildWindowRegistration.h"
#include "world/CharacterLookup.h"

namespace qx::ui::kittest {
namespace guild_windows_test {

using Bytes = std::vector<uint8_t>;
using social::CNewUIGuildInfoWindow;

// The number by which the hero's GuildMarkIndex and FindGuildMark reach the same guild record.
// SetUp fills that record and TearDown blanks it, so a test may write a union name into it without
// restoring it.
constexpr int kGuildRecord = 7;
// Head bytes as Heads reads them from the recorded requests. The alliance and ranking requests are
// compared with literals in their own tests.
constexpr uint8_t kMemberText = 0x53, kMemberList = 0x52, kCreationMode = 0x54, kCreateGuild = 0x55;

// Builds a fixed-width request field: the text, then zeros up to the width. Field("Brisa", 10) is
// five letters and five zeros. A text longer than the width is cut and gets no terminator.
Bytes Field(const char* text, size_t width) {
  Bytes field(width, 0);
  std::memcpy(field.data(), text, std::min(width, std::strlen(text)));
  return field;
}

// Each test starts with the hero Halvard as the master of the guild Aurora and with an empty
// request log. Tests then change the hero, the mark record or the window directly and read the
// effect from the button positions, the top message box, the chat texts and Sent(). Sent() hands
// over the requests since its last call, so every call also empties the log for the next check.
class GuildWindowsTest : public ShopWindowFixture {
 protected:
  void SetUp() override {
    social::RegisterGuildWindows();
    // A fatal assertion inside a helper only returns from that helper. The wrapper ends SetUp as
    // well, so nothing below runs on windows that were not set up.
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    // Each text becomes "t" and its own number, so an expectation such as "t390" shows which text
    // the code picked.
    for (int n : {188, 189, 1361, 1363, 1364, 1365, 1366, 1369, 390, 391, 426, 427, 428, 401})
      text::SetGlobalText(n, "t" + std::to_string(n));
    // This one keeps a %s because the expel box puts the member's name into it, which gives "expel
    // Brisa".
    text::SetGlobalText(1367, "expel %s");
    social::GetGuildBoxHooks().raiseBreakPassword = [] { social::RaiseGuildBreakPasswordBox(); };
    social::GetGuildSelection() = social::GuildSelection{};
    GuildMarkRecord& record = *FindGuildMark(kGuildRecord);
    record = GuildMarkRecord{};
    std::strcpy(record.guildName, "Aurora");
    world::Hero->GuildMarkIndex = kGuildRecord;
    world::Hero->GuildStatus = social::kGuildStatusMaster;
    std::strcpy(world::Hero->Name, "Halvard");
    // The member capacity is a tenth of this level, hence the 15 in the "3 / 15" expectations.
    hero_.level = 150;
    ASSERT_NE(Window(), nullptr);
    // Drops whatever the setup has sent, so that the first Sent() in a test holds that test's own
    // requests.
    Sent();
  }
  // The hooks, the selection, the mark record and the window makers are global and would carry
  // over into the next test. Open boxes go first, while the window system still stands, and the
  // makers are cleared once the windows are down.
  void TearDown() override {
    DiscardBoxes();
    social::GetGuildBoxHooks() = social::GuildBoxHooks{};
    social::GetGuildSelection() = social::GuildSelection{};
    *FindGuildMark(kGuildRecord) = GuildMarkRecord{};
    TearDownShopWindows();
    for (unsigned id : {social::kGuildInfoWindowId, social::kGuildMakeWindowId, social::kGensRankingWindowId, 128u})
      SetWindowMaker(id, nullptr);
  }
  static CNewUIGuildInfoWindow* Window() { return social::GetGuildInfoWindow(); }
  static CNewUIMessageBoxBase* Top() { return CNewUIMessageBoxMng::GetInstance().GetTopBox(); }
  // Clears the list first, so the positions are fixed: Halvard the master, Brisa the plain member
  // and Caio the assistant, at indexes 0, 1 and 2. Halvard is also the hero's name, so the
  // master's row is the hero's own.
  static void FillMembers() {
    Window()->ClearMembers();
    Window()->AddMember("Halvard", 0, 1, social::kGuildStatusMaster);
    Window()->AddMember("Brisa", 1, 1, 0);
    Window()->AddMember("Caio", 2, 0xFF, social::kGuildStatusAssistant);
    Window()->SetMemberCount(3);
  }
  // Clicks the middle of the button where it currently stands. The button must be shown on the
  // current tab, since the layout keeps hidden ones at a negative x.
  static void ClickButton(const CNewUIButton& b) { ClickAt(b.GetX() + b.GetWidth() / 2, b.GetY() + b.GetHeight() / 2); }
};

// ---- The guild window ---------------------------------------------------------------------

TEST_F(GuildWindowsTest, ButtonsFollowTheTabAndTheHerosOffice) {
  struct Case {
    const char* why;
    int tab;
    // The office as the hero carries it: 128 master, 64 assistant, 32 battle master, 0 plain
    // member, 255 no guild.
    uint8_t status;
    bool alliance;
    // Button indexes from left to right, which need not be ascending: the master's guild tab shows
    // 6 before 0.
    std::vector<int> shown;
  };
  const Case cases[] = {
      {"master, guild tab: emblem, disband, refresh", social::kGuildTabGuild, 128, false, {6, 0, 7}},
      {"member, guild tab: leave, refresh", social::kGuildTabGuild, 0, false, {0, 7}},
      {"master, members tab: promote, demote, expel", social::kGuildTabMembers, 128, false, {1, 2, 3}},
      {"assistant, members tab: refresh only", social::kGuildTabMembers, 64, false, {7}},
      {"master with an alliance: expel, leave, refresh", social::kGuildTabAlliance, 128, true, {4, 5, 7}},
      {"master without an alliance: refresh only", social::kGuildTabAlliance, 128, false, {7}},
      {"battle master with an alliance: refresh only", social::kGuildTabAlliance, 32, true, {7}},
      {"no guild: nothing", social::kGuildTabGuild, 255, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    world::Hero->GuildStatus = c.status;
    // The record's union name decides whether the hero's guild counts as allied, so the flag is
    // applied here, before the layout reads it.
    std::strcpy(FindGuildMark(kGuildRecord)->unionName, c.alliance ? "Aurora" : "");
    Window()->SetTab(c.tab);
    Window()->LayoutButtons();
    // A positive x marks a button as shown. The scan runs by index, so this list comes out
    // ascending.
    std::vector<int> placed;
    for (int i = 0; i < social::kGuildInfoButtons; ++i)
      if (Window()->Button(i).GetX() > 0) placed.push_back(i);
    // Only a copy is sorted, to compare which buttons are shown. The unsorted list is still needed
    // below to check their order.
    std::vector<int> sorted = c.shown;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(placed, sorted);
    // Left to right from x + (394 - 86 n) / 2, 86 apart, at y + 336.
    const int n = static_cast<int>(c.shown.size());
    for (int k = 0; k < n; ++k) {
      const CNewUIButton& b = Window()->Button(c.shown[static_cast<size_t>(k)]);
      // Three buttons start at (394 - 258) / 2 = 68 and stand at 68, 154 and 240; a single one
      // stands at 154. The division never loses a half, as both terms are even.
      EXPECT_EQ(b.GetX(), Window()->X() + (394 - 86 * n) / 2 + 86 * k);
      EXPECT_EQ(b.GetY(), Window()->Y() + 336);
    }
  }
  // The last case left no button placed. Button 0 is back after SetTab alone, without a call to
  // LayoutButtons.
  world::Hero->GuildStatus = 128;
  Window()->SetTab(social::kGuildTabGuild);
  EXPECT_EQ(Window()->Button(0).GetX() > 0, true);
}

TEST_F(GuildWindowsTest, TheGuildPageCountsMembersAndWaitsForTheTotals) {
  FillMembers();
  Window()->SetGuildScore(42);
  ASSERT_EQ(Window()->Members().Rows().size(), 3u);
  EXPECT_STREQ(Window()->Members().Rows()[1].name, "Brisa");
  using Rows = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(Window()->GuildFactRows(), (Rows{{"Cargo:", "Guild Master"},
                                             {"Pontos:", "42"},
                                             {"Membros:", "3 / 15"},
                                             {"Aliança:", "t1361"},
                                             {"Hostil:", "t1361"},
                                             {"Força total:", "..."},
                                             {"Resets:", "..."},
                                             {"M. Resets:", "..."}}))
      << "the master sees the capacity (level 150 / 10); the totals read ... until they arrive";
  // The first total is above 4294967295, so row 5 would show another number if the value were
  // narrowed to 32 bits on the way.
  Window()->SetGuildTotals(5000000000ull, 12, 3);
  Window()->SetHostileGuild("Corvos");
  world::Hero->GuildStatus = social::kGuildStatusAssistant;
  // The rows are built anew on each call from the hero's present office, so the change of status
  // needs no refresh of the window.
  const Rows rows = Window()->GuildFactRows();
  EXPECT_EQ(rows[0].second, "Assistente");
  EXPECT_EQ(rows[2].second, "3") << "no capacity for anyone but the master";
  EXPECT_EQ(rows[4].second, "Corvos");
  EXPECT_EQ(rows[5].second, "5000000000");
  EXPECT_EQ(rows[7].second, "3");
  EXPECT_EQ(social::FormatGuildMemberCount(3), "Membros: 3");
  world::Hero->GuildStatus = social::kGuildStatusMaster;
  EXPECT_EQ(social::FormatGuildMemberCount(3), "Membros: 3 / 15");
}

TEST_F(GuildWindowsTest, OpeningAsksForTheMembersAndTheAllianceTabAsksOnceUntilAnswered) {
  System().Show(social::kGuildInfoWindowId);
  EXPECT_EQ(Heads(Sent()), Bytes{kMemberList});
  EXPECT_EQ(Window()->Tab(), social::kGuildTabGuild);
  std::strcpy(FindGuildMark(kGuildRecord)->unionName, "Aurora");
  // A tab click at the alliance tab: the alliance list once; a second click waits for the answer.
  ClickAt(Window()->X() + 12 + 110 + 20, Window()->Y() + 80);
  EXPECT_EQ(Window()->Tab(), social::kGuildTabAlliance);
  EXPECT_EQ(Heads(Sent()), Bytes{0xE9});
  // Goes through SetTab instead of a click; choosing the tab again must not repeat the request
  // while the first is unanswered.
  Window()->SetTab(social::kGuildTabAlliance);
  EXPECT_TRUE(Sent().empty()) << "still pending";
  const uint8_t mark[64] = {};
  Window()->AddUnionGuild(mark, "Aurora", 3);
  Window()->SetTab(social::kGuildTabAlliance);
  EXPECT_EQ(Heads(Sent()), Bytes{0xE9}) << "an answer row ends the pending request";
  // The request from the last SetTab is still unanswered here, so it is the closing that clears
  // the pending flag, and the next opening can ask afresh.
  System().Hide(social::kGuildInfoWindowId);
  EXPECT_FALSE(Window()->AllianceAsked());
}

// The master expels: the member row, Expulsar, the expel box, the password
// box; the password goes out with the member's name, an empty one writes
// text 401 and sends nothing.
TEST_F(GuildWindowsTest, ExpellingAsksTwiceAndSendsTheNameWithThePassword) {
  FillMembers();
  System().Show(social::kGuildInfoWindowId);
  Window()->SetTab(social::kGuildTabMembers);
  // Drops the member list request that the opening sent, so that the loop sees only what expelling
  // sends.
  Sent();
  for (const char* password : {"abc", ""}) {
    SCOPED_TRACE(password);
    Window()->Members().SetSelectedLine(2);
    ASSERT_STREQ(Window()->Members().GetSelectedRow()->name, "Brisa");
    EXPECT_EQ(Window()->SelectedMemberLine(), "Brisa  -  Membro  -  Online");
    ClickButton(Window()->Button(3));
    // The cast gives null for a box of another class as well as for no box, so the check below
    // covers both.
    auto* expel = dynamic_cast<CNewUICommonMessageBox*>(Top());
    ASSERT_NE(expel, nullptr) << "Expulsar raises the expel box";
    ASSERT_FALSE(expel->Lines().empty());
    EXPECT_EQ(expel->Lines()[0].text, "expel Brisa");
    // The event is only posted here. The frames that follow let the box manager deliver it, close
    // the expel box and raise the password box.
    CNewUIMessageBoxMng::GetInstance().PostMsg(expel, kMsgBoxEventOk);
    for (int i = 0; i < 4; ++i) Frame();
    auto* prompt = dynamic_cast<CNewUITextInputMsgBox*>(Top());
    ASSERT_NE(prompt, nullptr) << "then the password box";
    prompt->Input()->SetText(password);
    // The callback is called directly, so its result can be checked. It reports the event as
    // handled for both passwords, and one frame later no box is open, even when nothing was sent.
    EXPECT_EQ(prompt->FindCallback(kMsgBoxEventOk)(prompt, nullptr), kMsgBoxHandled);
    Frame();
    EXPECT_EQ(OpenBoxCount(), 0u);
    // Kept in a variable because a second call to Sent() would come back empty.
    const std::vector<ChatRequest> sent = Sent();
    if (password[0] != '\0') {
      ASSERT_EQ(Heads(sent), Bytes{kMemberText});
      // The body is 30 bytes: the name in 10 and the password in 20, both padded with zeros. The
      // head byte is not part of the data.
      Bytes expected = Field("Brisa", 10);
      const Bytes secret = Field("abc", 20);
      expected.insert(expected.end(), secret.begin(), secret.end());
      EXPECT_EQ(sent[0].data, expected);
    } else {
      EXPECT_TRUE(sent.empty());
      ASSERT_FALSE(ChatTexts().empty());
      EXPECT_EQ(ChatTexts().back(), "t401|4");
    }
  }
}

TEST_F(GuildWindowsTest, TheActionsRefuseWhatTheHerosOfficeOrTheMemberDoesNotAllow) {
  FillMembers();
  struct Case {
    const char* why;
    uint8_t heroStatus;
    // A plain function pointer is enough, as the lambdas capture nothing. The result tells whether
    // a box was raised.
    bool (*ask)();
    bool opens;
  };
  const Case cases[] = {
      {"the master cannot expel the master", 128, [] { return social::GuildAskKick("Halvard"); }, false},
      {"an unknown member is not expelled", 128, [] { return social::GuildAskKick("Nobody"); }, false},
      {"a member cannot expel", 0, [] { return social::GuildAskKick("Brisa"); }, false},
      {"a plain member keeps no office to take", 128, [] { return social::GuildAskCancelPosition("Brisa"); }, false},
      {"an assistant's office can be taken", 128, [] { return social::GuildAskCancelPosition("Caio"); }, true},
      {"the hero's own guild is not kicked from the alliance", 128,
       [] { return social::GuildAskUnionBreak("Aurora"); }, false},
      {"a member's leave goes straight to the password", 0, [] { return social::GuildAskLeave(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    world::Hero->GuildStatus = c.heroStatus;
    EXPECT_EQ(c.ask(), c.opens);
    // The return value and the box count must agree: a refused action leaves no box behind.
    EXPECT_EQ(OpenBoxCount(), c.opens ? 1u : 0u);
    // Without this the box of an accepted case would be counted in the next one.
    DiscardBoxes();
  }
  // The master of an alliance head: the leave and the alliance leave only tell, and send nothing.
  world::Hero->GuildStatus = 128;
  // A union name equal to the guild's own name makes the hero's guild the head of the alliance;
  // "Lobos" further down makes it an ordinary member of one.
  std::strcpy(FindGuildMark(kGuildRecord)->unionName, "Aurora");
  // Every lambda has a type of its own. The unary plus turns both into the same function pointer
  // type, which the braced list needs.
  for (bool (*ask)() : {+[] { return social::GuildAskLeave(); }, +[] { return social::GuildAskUnionOut(); }}) {
    ASSERT_TRUE(ask());
    auto* box = dynamic_cast<CNewUICommonMessageBox*>(Top());
    ASSERT_NE(box, nullptr);
    // A box with only an OK button: confirming it closes the notice and leads to no request.
    EXPECT_EQ(box->GetType(), kCommonBoxOk);
    CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventOk);
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_TRUE(Sent().empty());
  }
  // Inside another guild's alliance the alliance leave goes out at once.
  std::strcpy(FindGuildMark(kGuildRecord)->unionName, "Lobos");
  // The two bytes of the key differ, so the expected body shows their order: 0x12 goes out before
  // 0x34.
  world::Hero->Key = 0x1234;
  EXPECT_TRUE(social::GuildAskUnionOut());
  EXPECT_EQ(OpenBoxCount(), 0u);
  const std::vector<ChatRequest> sent = Sent();
  ASSERT_EQ(Heads(sent), Bytes{0xE5});
  EXPECT_EQ(sent[0].data, (Bytes{1, 2, 0x12, 0x34}));
}

// The guild entry opens the guild manager (128); the guild window keeps its
// own id, which the guild panel's script toggles.
TEST_F(GuildWindowsTest, TheGuildWindowStillOpensOnItsOwnIdBesideTheGuildManager) {
  // A null stub means that a real window is registered under 128, so the guild window cannot be
  // what stands there.
  EXPECT_EQ(System().GetStubWindow(128), nullptr) << "the guild manager is a window of its own";
  EXPECT_EQ(hud::kGuildEntryWindowId, 128u);
  hud::IHotKeyNeighbours entry;
  entry.Toggle(social::kGuildInfoWindowId);
  EXPECT_TRUE(System().IsVisible(social::kGuildInfoWindowId));
  EXPECT_EQ(Heads(Sent()), Bytes{kMemberList}) << "opening asks for the members";
}

TEST_F(GuildWindowsTest, WithoutAGuildOnlyTheHowToPageAndTheCloseButtonShow) {
  world::Hero->GuildStatus = social::kGuildStatusNone;
  System().Show(social::kGuildInfoWindowId);
  Window()->Render();
  bool sawHint = false;
  // Here text is the fixture's recording layer, while text:: elsewhere in these tests is the
  // namespace; a name before :: is never looked up as an object.
  for (const TextCall& call : text.calls) {
    if (call.text == "Você não faz parte de uma guild.") sawHint = true;
    EXPECT_NE(call.text, "Membros") << "no tab is drawn";
  }
  EXPECT_TRUE(sawHint);
  for (int i = 0; i < social::kGuildInfoButtons; ++i) EXPECT_LT(Window()->Button(i).GetX(), 0) << i;
}

// ---- The guild creation window ---------------------------------------------------------

TEST_F(GuildWindowsTest, TheEntryCheckNamesTheReasonOfARefusal) {
  uint8_t painted[64] = {};
  // One painted cell is enough for the mark to count as painted.
  painted[10] = 4;
  const uint8_t blank[64] = {};
  struct Case {
    const char* why;
    std::u16string name;
    const uint8_t* mark;
    // The number of the text that explains the refusal, or 0 when the entry is accepted.
    int refusal;
  };
  const Case cases[] = {
      {"a blank inside the name", u"Ab cd", painted, social::kGuildNameInvalidText},
      {"punctuation", u"Abcd!", painted, social::kGuildNameInvalidText},
      {"three bytes are too short", u"Abc", painted, social::kGuildNameShortText},
      {"four bytes pass", u"Abcd", painted, 0},
      {"an unpainted mark", u"Aurora", blank, social::kGuildMarkEmptyText},
      {"ideographs are allowed", u"\u4e00\u4e01\u4e02\u4e03", painted, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The check takes both forms of the name. The narrow one is made by the same fitting as in the
    // window, and the minimum of four is counted in its bytes.
    const std::string narrow = social::FitGuildName(c.name);
    EXPECT_EQ(social::CheckGuildEntry(c.name, narrow, c.mark), c.refusal);
  }
}

TEST_F(GuildWindowsTest, AWideNameIsCutToItsFieldOnACharacterBoundary) {
  // Nine ASCII letters keep eight; wide characters never leave half a character behind.
  EXPECT_EQ(social::FitGuildName(u"Abcdefghi"), "Abcdefgh");
  // The byte width of this letter depends on the narrow encoding, so only the limit of 8 bytes is
  // fixed here.
  const std::string cut = social::FitGuildName(u"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9");
  EXPECT_LE(cut.size(), 8u);
  std::string again;
  // Rebuilds the expected cut from letters converted one at a time. At two bytes each, four
  // letters fill the 8 bytes and the fifth ends the loop, so the check holds for any width.
  for (char16_t c : std::u16string(u"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9")) {
    const std::string one = social::FitGuildName(std::u16string(1, c));
    if (again.size() + one.size() > 8) break;
    again += one;
  }
  EXPECT_EQ(cut, again) << "whole characters only";
}

TEST_F(GuildWindowsTest, CreatingSendsTheModeTheGuildWithItsPackedMarkAndTheModeOff) {
  social::CNewUIGuildMakeWindow* make = social::GetGuildMakeWindow();
  ASSERT_NE(make, nullptr);
  // The window edits its mark in this record of the shared table, so the test paints by writing
  // the cells directly.
  GuildMarkRecord& scratch = GuildMarkTable()[kGuildMarkScratchRecord];
  scratch = GuildMarkRecord{};
  System().Show(social::kGuildMakeWindowId);
  make->StartCreating();
  EXPECT_EQ(make->Step(), social::kGuildMakeStepEditor);
  ASSERT_NE(make->NameBox(), nullptr);
  // Refused entries: the reason's box, and the editor stays.
  struct Refusal {
    const char* name;
    // The cell to paint before the check; -1 leaves the mark blank.
    int paintedCell;
    std::string box;
  };
  // Each entry breaks a single rule: "Ab cd" is long enough but has a blank, "Abc" is only short,
  // and "Aurora" is a good name without a mark.
  for (const Refusal& r : {Refusal{"Ab cd", 0, "t391"}, Refusal{"Abc", 0, "t390"}, Refusal{"Aurora", -1, "t426"}}) {
    SCOPED_TRACE(r.name);
    // The paint of the previous round would otherwise stay, and "Aurora" would no longer be
    // refused for its blank mark.
    std::memset(scratch.mark, 0, sizeof scratch.mark);
    if (r.paintedCell >= 0) scratch.mark[r.paintedCell] = 3;
    make->NameBox()->SetText(r.name);
    EXPECT_FALSE(make->CheckEntry());
    auto* box = dynamic_cast<CNewUICommonMessageBox*>(Top());
    ASSERT_NE(box, nullptr);
    ASSERT_FALSE(box->Lines().empty());
    EXPECT_EQ(box->Lines()[0].text, r.box);
    EXPECT_EQ(make->Step(), social::kGuildMakeStepEditor);
    DiscardBoxes();
  }
  std::memset(scratch.mark, 0, sizeof scratch.mark);
  // Cells 0 and 1 share the first packed byte, and cell 63 is the low half of the last one. Two
  // different values in the first pair show which half each cell goes to.
  scratch.mark[0] = 0x0A;
  scratch.mark[1] = 0x03;
  scratch.mark[63] = 0x0F;
  make->NameBox()->SetText("Aurora");
  ASSERT_TRUE(make->CheckEntry());
  EXPECT_EQ(make->Step(), social::kGuildMakeStepConfirm);
  // A passed check also stores the name in the scratch record, beside the mark.
  EXPECT_STREQ(scratch.guildName, "Aurora");
  make->Confirm();
  const std::vector<ChatRequest> sent = Sent();
  // Nothing has read the log since the window was shown, so these three requests are all that was
  // sent: the refused entries added none.
  ASSERT_EQ(Heads(sent), (Bytes{kCreationMode, kCreateGuild, kCreationMode}));
  EXPECT_EQ(sent[0].data, Bytes{1});
  // The body is 41 bytes: a zero, the name in 8 bytes and the mark in 32, as 64 cells of four bits
  // pack two to a byte.
  Bytes guild{0};
  const Bytes name = Field("Aurora", 8);
  guild.insert(guild.end(), name.begin(), name.end());
  Bytes packed(32, 0);
  packed[0] = 0xA3;  // the first cell of a pair in the high four bits
  packed[31] = 0x0F;
  guild.insert(guild.end(), packed.begin(), packed.end());
  EXPECT_EQ(sent[1].data, guild);
  EXPECT_EQ(sent[2].data, Bytes{0}) << "closing leaves the creation mode";
  EXPECT_EQ(make->Step(), social::kGuildMakeStepInfo);
  // TearDown blanks only the hero's guild record, so the scratch record is cleaned here.
  scratch = GuildMarkRecord{};
}

// ---- The faction ranking window --------------------------------------------------------

TEST_F(GuildWindowsTest, TheRankingShowsADashAndNeverANegativeContribution) {
  social::CNewUIGensRanking* gens = social::GetGensRankingWindow();
  ASSERT_NE(gens, nullptr);
  // The result tells whether there is a ranking to show: zero and negative values give false, and
  // zero reads as a dash.
  EXPECT_FALSE(gens->SetRanking(0));
  EXPECT_STREQ(gens->RankingText(), "-");
  EXPECT_FALSE(gens->SetRanking(-3));
  // Ten digits go in and the last one is dropped from the text, yet the ranking still counts as
  // valid.
  EXPECT_TRUE(gens->SetRanking(1234567890));
  EXPECT_STREQ(gens->RankingText(), "123456789") << "nine digits fit the field";
  gens->SetContribution(-5);
  EXPECT_EQ(gens->Contribution(), 0);
  // The lower bound differs from that of the contribution: a negative value becomes -1 here, not
  // 0.
  gens->SetNextRankValue(-2);
  EXPECT_EQ(gens->NextRankValue(), -1);
}

TEST_F(GuildWindowsTest, OpeningTakesTheFactionFromTheHeroAndAsksForTheFigures) {
  // These texts are not among those SetUp fills. Both faction names are set, so picking the wrong
  // one would show up as "Duprian".
  text::SetGlobalText(3092, "Duprian");
  text::SetGlobalText(3093, "Vanert");
  text::SetGlobalText(3094, "t3094");
  social::CNewUIGensRanking* gens = social::GetGensRankingWindow();
  world::Hero->GensFamily = 2;
  System().Show(social::kGensRankingWindowId);
  EXPECT_EQ(gens->Faction(), 2);
  EXPECT_STREQ(gens->FactionName(), "Vanert");
  const std::vector<ChatRequest> sent = Sent();
  ASSERT_EQ(Heads(sent), Bytes{0xF8});
  // The faction is taken on opening, so the window must be closed before the second Show can pick
  // up the changed hero.
  System().Hide(social::kGensRankingWindowId);
  world::Hero->GensFamily = 0;
  System().Show(social::kGensRankingWindowId);
  EXPECT_EQ(gens->Faction(), 0) << "a hero without a faction shows no mark";
  EXPECT_EQ(ChatTexts().back(), "t3094|3");
}

TEST_F(GuildWindowsTest, MarksPickTheirCellByRankLevel) {
  struct Case {
    int level;
    float u, v;
  };
  // A 250 x 207 atlas: 5 columns of 50, rows of 69, level 14 first.
  for (const Case& c : {Case{14, 0, 0}, Case{13, 50, 0}, Case{10, 200, 0}, Case{9, 0, 69}, Case{1, 150, 138},
                        Case{0, 0, 0}, Case{20, 0, 0}}) {
    SCOPED_TRACE(c.level);
    // The cell index is 14 - level, with the column its remainder and the row its quotient by 5.
    // Level 1 gives 13, column 3 and row 2, so the corner is (150, 138). Levels 0 and 20 lie
    // outside the range and fall back to the first cell.
    const social::GensMarkCell cell = social::GensMarkCellOf(c.level, 250, 207);
    EXPECT_FLOAT_EQ(cell.u, c.u / 250);
    EXPECT_FLOAT_EQ(cell.v, c.v / 207);
    EXPECT_FLOAT_EQ(cell.uw, 50.0f / 250);
    EXPECT_FLOAT_EQ(cell.vh, 69.0f / 207);
  }
  social::CNewUIGensRanking* gens = social::GetGensRankingWindow();
  // Drops earlier draws, so that the counts below cover only these marks.
  draw.calls.clear();
  gens->RenderGensMark(100, 40, 0, 5, 0, 0);
  EXPECT_TRUE(draw.OfKind("bitmap").empty()) << "no faction, no mark";
  // Drawn at half size, 25 by 34.5. It starts at x = 76 and ends at 101, and its top is 40 + (60 -
  // 34.5) / 2 = 52.75.
  gens->RenderGensMark(100, 40, 1, 5, 1, 100);
  gens->RenderGensMark(100, 40, 2, 5, 0, 0);
  const std::vector<DrawCall> marks = draw.OfKind("bitmap");
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0].texture, social::kGensMarkAtlasFirst);
  EXPECT_FLOAT_EQ(marks[0].w, 25);
  EXPECT_FLOAT_EQ(marks[0].x, 100 - 25 + 1) << "right-aligned to x + 1";
  EXPECT_FLOAT_EQ(marks[0].y, 40 + (100 - 40 - 34.5f) / 2) << "centred between y and bottom";
  EXPECT_EQ(marks[1].texture, social::kGensMarkAtlasSecond);
  // The other variant keeps the full cell width of 50 and starts at the given x.
  EXPECT_FLOAT_EQ(marks[1].w, 50);
  EXPECT_FLOAT_EQ(marks[1].x, 100);
}

// ---- Fitting a text to a width ---------------------------------------------------------

TEST(FitTextWithEllipsis, ShortensAWideTextWithThreeDots) {
  // Every character 5 units wide; the cutter keeps the characters that fit.
  SetTextWidthMeasurer([](const char* text) { return 5.0f * static_cast<float>(std::strlen(text)); });
  // Stands in for the real cutter with the same 5 units per character, and leaves one byte of the
  // row for the terminator.
  SetTextRowCutter([](const char* text, char* rows, int width, int maxRows, int rowSize) {
    const size_t keep = std::min<size_t>({std::strlen(text), static_cast<size_t>(width / 5),
                                          static_cast<size_t>(rowSize - 1)});
    std::memcpy(rows, text, keep);
    rows[keep] = '\0';
    return maxRows > 0 ? 1 : 0;
  });
  struct Case {
    const char* why;
    const char* text;
    int width;
    size_t outSize;
    std::string shown;
  };
  // In the second case 11 letters measure 55, over 50; the remaining 44 units hold 8 letters
  // before the dots. In the third the buffer decides: 4 letters, 3 dots and the terminator fill
  // its 8 bytes. The last text fits its width, so it is cut to the buffer without dots.
  const Case cases[] = {
      {"exactly as wide as the width: copied", "abcdefghij", 50, 32, "abcdefghij"},
      {"wider: cut to width - 6 and dotted", "abcdefghijk", 50, 32, "abcdefgh..."},
      {"a small buffer keeps room for the dots", "abcdefghijklmnop", 50, 8, "abcd..."},
      {"a narrow text in a small buffer is cut", "abcdefghij", 100, 5, "abcd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Filled with 'x' rather than zeros, so the comparison depends on the terminator the function
    // writes.
    std::vector<char> out(c.outSize, 'x');
    FitTextWithEllipsis(out.data(), out.size(), c.text, c.width);
    EXPECT_EQ(std::string(out.data()), c.shown);
  }
  // Measurer and cutter are global, so both are taken out again for the tests that follow.
  SetTextWidthMeasurer(nullptr);
  SetTextRowCutter(nullptr);
}

TEST(WrapTextToRows, SkipsEmptyPiecesAndRefusesANarrowWidth) {
  // This cutter makes one row of any piece and ignores the width, so every further row in the
  // results comes from a separator.
  SetTextRowCutter([](const char* text, char* rows, int, int maxRows, int rowSize) {
    if (maxRows < 1) return 0;
    std::strncpy(rows, text, static_cast<size_t>(rowSize - 1));
    return 1;
  });
  char rows[4][16] = {};
  // The pieces are "one", an empty one and "two". The empty one takes up no row, and each of the
  // others gets a leading space as its indent.
  EXPECT_EQ(WrapTextToRows("one##two", &rows[0][0], 4, 16, 100, true, '#'), 2) << "two separators make one break";
  EXPECT_STREQ(rows[0], " one");
  EXPECT_STREQ(rows[1], " two");
  // A piece that already starts with a space is left as it is.
  EXPECT_EQ(WrapTextToRows(" one", &rows[0][0], 4, 16, 100, true, '#'), 1);
  EXPECT_STREQ(rows[0], " one") << "no second indent";
  EXPECT_EQ(WrapTextToRows("one", &rows[0][0], 4, 16, 15, true, '#'), 0) << "width 15";
  SetTextRowCutter(nullptr);
}

}  // namespace guild_windows_test
}  // namespace qx::ui::kittest
