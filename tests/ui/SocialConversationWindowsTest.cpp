// The conversation window of a chat room and the trade-offer panel of the
// letter read window, over the recording 2D layer: the window draws its
// room record (title, lines, members) and hands it the typed line, an
// invitation's window waits unlisted; an offer letter asks for its state at
// once, takes only the answer to its latest request, gives up after 8 s of
// the driven clock, and accepts or refuses from the pending state.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "net/requests/FriendLetterRoomRequests.h"
#include "platform/VirtualKeys.h"
#include "tests/support/FakeClockSource.h"
#include "tests/ui/KitTestSupport.h"
#include "tests/ui/SentRequestCapture.h"
#include "ui/UIWindowMgr.h"
#include "ui/kit/KeyStates.h"
#include "ui/social/ChatConversationWindow.h"
#include "ui/social/ChatRoomWindow.h"
#include "ui/social/FriendList.h"
#include "ui/social/FriendWindow.h"
#include "ui/social/LetterButtonHeight.h"
#include "ui/social/LetterOfferExchange.h"
#include "ui/social/LetterReadWindow.h"
#include "ui/social/LetterStore.h"
#include "ui/social/SocialWindowSet.h"

namespace qx::ui {
namespace social_conversation_windows_test {

using Bytes = std::vector<uint8_t>;

// Creates the window manager for each test and takes it down afterwards. The social state is reset
// while the manager still exists, and the two global control ids are zeroed so that no later test
// starts with an owner or capture belonging to a destroyed control.
class SocialConversationWindowsTest : public kittest::KitFixture {
 protected:
  SocialConversationWindowsTest() { CUIWindowMgr::Create(); }
  ~SocialConversationWindowsTest() override {
    social::ResetSocial();
    CUIWindowMgr::Destroy();
    MouseOwnerControlId = 0;
    CapturedControlId = 0;
  }
  static CUIWindowMgr& Manager() { return *CUIWindowMgr::GetInstance(); }
  static social::CUIChatConversationWindow* Conversation(uint32_t id) {
    // The cast yields null when the id belongs to another kind of window, so callers assert on the
    // result before using it.
    return dynamic_cast<social::CUIChatConversationWindow*>(Manager().FindWindow(id));
  }
  static std::vector<int> ListedWindows(social::CUIFriendWindow& friendWindow) {
    std::vector<int> listed;
    for (const WINDOWLIST_TEXT& row : friendWindow.ConversationsTab().WindowList().Rows()) listed.push_back(row.windowId);
    return listed;
  }
};

TEST_F(SocialConversationWindowsTest, TheWindowDrawsItsRoomAndHandsItTheTypedLine) {
  const uint32_t id = Manager().AddWindow(kWindowKindChat, 100, 100, "Conversa", 0, 0);
  social::CUIChatConversationWindow* window = Conversation(id);
  ASSERT_NE(window, nullptr) << "kind 1 makes a conversation window";
  social::CUIChatWindow* room = window->Room();
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->Id(), static_cast<int>(id)) << "its room record shares its id";
  EXPECT_EQ(window->GetWidth(), 250);
  EXPECT_TRUE(window->TextInputHasFocus()) << "a room the hero opened takes the keys";

  room->AddMember("Heroi", 0, 0);
  room->AddMember("Ana", 1, 0);
  room->AddChatLine(1, "oi!", 3);
  // Members and lines are added to the room record, not to the window. The checks on title and
  // rows therefore come after a manager update.
  Manager().Update();
  EXPECT_EQ(window->GetTitle(), room->Title());
  ASSERT_EQ(window->Messages().Rows().size(), 1u);
  EXPECT_STREQ(window->Messages().Rows()[0].name, "Ana");
  EXPECT_STREQ(window->Messages().Rows()[0].text, "oi!");
  // Kept as the base for the next step: the third member must cost exactly 80 units of this width.
  const int twoMemberWidth = window->Messages().GetWidth();

  room->AddMember("Caio", 2, 0);
  Manager().Update();
  EXPECT_EQ(window->MemberList().Rows().size(), 3u);
  EXPECT_EQ(window->Messages().GetWidth(), twoMemberWidth - 80) << "a third member narrows the talk for the member list";

  window->SetTypedText("tudo bem?");
  // Sends the line by a direct call. The offline checks further down go through the Enter key
  // instead, so both routes to the room are covered.
  window->SubmitTyped();
  EXPECT_EQ(room->LastSentText(), "tudo bem?");
  EXPECT_TRUE(window->TypedText().empty()) << "the line empties";

  // Marked offline, the input line keeps its Enter: nothing goes out until the partner is back.
  room->SetOffline(true);
  window->SetTypedText("ainda ai?");
  // The press is written straight into the key table, and the update that follows lets the input
  // line react to it.
  GetKeyStateTable()[client::platform::VK_RETURN] = kKeyPress;
  Manager().Update();
  EXPECT_EQ(room->LastSentText(), "tudo bem?") << "offline: not sent";
  EXPECT_EQ(window->TypedText(), "ainda ai?") << "the line keeps the text";
  room->SetOffline(false);
  // Written again so that the second update sees a new press, whatever the first one left in the
  // table.
  GetKeyStateTable()[client::platform::VK_RETURN] = kKeyPress;
  Manager().Update();
  EXPECT_EQ(room->LastSentText(), "ainda ai?") << "back online, Enter sends again";
  // The key table is shared state, so Enter is released here before any other step can read it as
  // pressed.
  GetKeyStateTable()[client::platform::VK_RETURN] = kKeyNone;

  // The click takes effect inside this call: the layout and width are checked without an update
  // between. A second click on the same button goes back from 330 to 250.
  window->SendUIMessageDirect(kUIMessageButtonClick, social::kChatPanelButton, 0);
  EXPECT_EQ(window->LayoutMode(), social::kChatTwoPanels);
  EXPECT_EQ(window->GetWidth(), 330) << "the friends panel widens the window by 80";
  window->SendUIMessageDirect(kUIMessageButtonClick, social::kChatPanelButton, 0);
  EXPECT_EQ(window->GetWidth(), 250);

  Manager().CloseWindow(id);
  EXPECT_EQ(social::GetSocialWindows().FindChatWindow(static_cast<int>(id)), nullptr) << "the room goes with its window";
}

TEST_F(SocialConversationWindowsTest, AnInvitationWaitsUnlistedAndUnfocusedUntilItIsShown) {
  // The friend window must exist first, because its conversations tab holds the list that the test
  // reads.
  Manager().ShowSocialWindow(100, 60);
  auto* friendWindow = dynamic_cast<social::CUIFriendWindow*>(Manager().FindWindow(Manager().FriendWindowId()));
  ASSERT_NE(friendWindow, nullptr);
  const uint32_t id = Manager().AddWindow(kWindowKindInvitedChat, 100, 100, "Conversa", 0, 0);
  social::CUIChatConversationWindow* window = Conversation(id);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->TextInputHasFocus()) << "an invitation does not take the keys";
  // Hidden is the state in which the invitation waits. The list is rebuilt explicitly after each
  // state change, so both checks read fresh rows.
  window->SetState(kWindowStateHidden);
  Manager().RefreshWindowList();
  EXPECT_TRUE(ListedWindows(*friendWindow).empty());

  // Opened at the same 100, 100 as the hidden conversation, so an unchanged x shows that the
  // hidden window did not push it aside.
  const uint32_t letter = Manager().AddWindow(kWindowKindPlain, 100, 100, "Carta", 0, 0);
  EXPECT_EQ(Manager().FindWindow(letter)->GetX(), 100) << "the hidden window takes no place on the screen";

  // Minimised already counts as shown for the list; the window need not be open.
  window->SetState(kWindowStateMinimised);
  Manager().RefreshWindowList();
  std::vector<int> listed = ListedWindows(*friendWindow);
  // Looks for the id alone and does not compare the whole list, since the letter window opened
  // above may have a row of its own.
  EXPECT_NE(std::find(listed.begin(), listed.end(), static_cast<int>(id)), listed.end()) << "listed once it is shown";
}

TEST(LetterOfferDetectionTest, SubjectAndTextBothOpenAsAnOffer) {
  struct Case {
    const char* name;
    const char* subject;
    const char* text;
    bool offer;
  };
  // Both starts have to match. The text may continue after its start, but the full stop belongs to
  // it, so the last case fails by that one character. The fourth case fails because its subject
  // lacks the bracketed tag.
  const Case cases[] = {
      {"both starts", "[OFERTA] Espada", "Oferta recebida pelo Discord.", true},
      {"the text goes on after its start", "[OFERTA]", "Oferta recebida pelo Discord. Tiago oferece...", true},
      {"a plain text", "[OFERTA] Espada", "Ola, tudo bem?", false},
      {"a plain subject", "Oferta", "Oferta recebida pelo Discord.", false},
      {"a text cut before the full stop", "[OFERTA]", "Oferta recebida pelo Discord", false},
  };
  for (const Case& c : cases) EXPECT_EQ(social::IsOfferLetter(c.subject, c.text), c.offer) << c.name;
}

// Adds letters, a driven clock and a capture of sent requests to the conversation fixture. Tests
// open a letter, collect the requests it caused, and answer them by hand with the serial they read
// from the request.
class LetterOfferPanelTest : public SocialConversationWindowsTest {
 protected:
  // Registers the letter, fills its record, and then opens and shows the window. Subject and body
  // decide whether the letter is an offer, so both are set before the window is shown. The result
  // is null if no letter read window is found for the id.
  social::CUILetterReadWindow* OpenLetter(uint16_t id, const std::string& subject, const std::string& body) {
    social::GetLetterList().AddLetter({id, "Mercador", subject, "2026-12-19", "09:30:00", 0});
    social::LetterReadWindow& record = social::GetSocialWindows().OpenLetterWindow(id);
    // The lookup result is dereferenced without a check, which relies on the letter having been
    // added two lines above.
    record.header = *social::GetLetterList().FindLetter(id);
    record.title = subject;
    record.text = body;
    record.noPhoto = true;
    Manager().OpenLetter(id);
    social::ShowLetterReadWindow(record);
    return dynamic_cast<social::CUILetterReadWindow*>(Manager().FindWindow(Manager().FindLetterWindow(id)));
  }
  // The offer requests sent since the last call: (letter id, action, serial).
  std::vector<std::vector<uint32_t>> TakeOfferRequests() {
    std::vector<std::vector<uint32_t>> out;
    const std::vector<Bytes> sent = capture_.Sent();
    // `seen_` marks how much of the capture earlier calls have consumed. An empty result therefore
    // means that nothing was sent since the last call, not since the test began.
    for (size_t i = seen_; i < sent.size(); ++i) {
      const Bytes& body = sent[i];
      // The captured body has nine bytes, two fewer than the whole frame. A shorter body, or one
      // with another head, is left out of the result before its fields are read.
      EXPECT_EQ(body.size(), 9u) << "an 11-byte frame";
      if (body.size() < 9 || body[0] != network::kLetterOfferHead) continue;
      EXPECT_EQ(body[1], network::kLetterOfferRequestCode);
      // Id and serial are stored low byte first: bytes 9 and 0 give letter 9. The top serial byte
      // is widened to unsigned before the shift by 24, because a value of 128 or more would
      // otherwise reach the sign bit of an int.
      out.push_back({static_cast<uint32_t>(body[2] | body[3] << 8), body[4],
                     static_cast<uint32_t>(body[5] | body[6] << 8 | body[7] << 16 | static_cast<uint32_t>(body[8]) << 24)});
    }
    seen_ = sent.size();
    return out;
  }
  static void RenderFrame() { Manager().RenderAll(); }
  bool TextShown(const std::string& line) const {
    // Compares whole strings, so a line that was drawn cut or split does not count as shown.
    return std::any_of(text.calls.begin(), text.calls.end(), [&](const kittest::TextCall& call) { return call.text == line; });
  }

  // Time moves just when a test calls `Advance`, which makes the 8-second limit exact to the
  // millisecond.
  test::FakeClockSource clock_{5000.0};
  uitest::SentRequestCapture capture_;
  size_t seen_ = 0;
};

TEST_F(LetterOfferPanelTest, TheQueryTakesOnlyItsOwnAnswerAndGivesUpAfterEightSeconds) {
  social::CUILetterReadWindow* window =
      OpenLetter(9, "[OFERTA] Espada curta", "Oferta recebida pelo Discord.\r\nTiago oferece tres pocoes.");
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->Offer().IsOffer());
  std::vector<std::vector<uint32_t>> sent = TakeOfferRequests();
  ASSERT_EQ(sent.size(), 1u) << "an offer letter asks at once";
  EXPECT_EQ(sent[0][0], 9u);
  EXPECT_EQ(sent[0][1], network::kLetterOfferQuery);
  // Answers are matched by serial, so the test has to return the number that the window itself
  // chose.
  const uint32_t query = sent[0][2];
  EXPECT_EQ(window->Offer().StatusLine(), "Consultando oferta...");
  // The panel and the buttons under it take 82 units with 14-unit buttons,
  // and what the buttons grow for the font.
  EXPECT_EQ(window->TextList().GetHeight(), window->GetClientHeight() - 82 - (social::LetterButtonHeight() - 14))
      << "the text makes room for the panel";

  EXPECT_FALSE(window->ApplyOfferAnswer(query + 1, 1, "Aceitar", "x")) << "a stale serial is ignored";
  EXPECT_TRUE(window->Offer().Pending());
  ASSERT_TRUE(window->ApplyOfferAnswer(query, 1, "Aceitar", "Oferta pendente. A troca será combinada no jogo."));
  EXPECT_FALSE(window->Offer().Pending());
  EXPECT_EQ(window->Offer().State(), social::kOfferStatePending);
  EXPECT_TRUE(window->Offer().RefuseEnabled());
  // The status line reaches the text recorder when it is drawn, so a frame has to be rendered
  // before looking for it.
  RenderFrame();
  EXPECT_TRUE(TextShown("Oferta pendente. A troca será combinada no jogo.")) << "the status line shows";
  EXPECT_TRUE(TextShown("Recusar"));

  // Accept from the pending state; no answer comes within 8 s.
  window->SendUIMessageDirect(kUIMessageButtonClick, social::kLetterOfferMainButton, 0);
  sent = TakeOfferRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][1], network::kLetterOfferAccept);
  EXPECT_EQ(sent[0][2], query + 1) << "each request takes the next serial";
  EXPECT_EQ(window->Offer().StatusLine(), "Registrando resposta...");
  window->SendUIMessageDirect(kUIMessageButtonClick, social::kLetterOfferMainButton, 0);
  EXPECT_TRUE(TakeOfferRequests().empty()) << "nothing more while one is pending";
  // The accept went out at the clock's current time, so this makes its age exactly 8000 ms, and
  // the next step makes it 8001. A frame is rendered after each advance to give the window its
  // chance to compare the clock.
  clock_.Advance(8000);
  RenderFrame();
  EXPECT_TRUE(window->Offer().Pending()) << "8000 ms is not yet more than 8000";
  clock_.Advance(1);
  RenderFrame();
  EXPECT_FALSE(window->Offer().Pending());
  // Giving up also drops the earlier pending state, so the main button turns from accepting into
  // asking again. The serial is not advanced by this, which is why a late answer with `query + 1`
  // still matches.
  EXPECT_EQ(window->Offer().State(), social::kOfferStateNone);
  EXPECT_EQ(window->Offer().MainCaption(), "Verificar");
  EXPECT_EQ(window->Offer().StatusLine(), "Sem resposta. Clique em Verificar para consultar a oferta.");

  // The late answer to the latest request still counts; a final state hides the buttons.
  ASSERT_TRUE(window->ApplyOfferAnswer(query + 1, 2, "Aceitar", "Oferta aceita. Combine a troca com o ofertante."));
  EXPECT_FALSE(window->Offer().ButtonsShown());
}

TEST_F(LetterOfferPanelTest, RefuseOnlyFromThePendingStateAndAPlainLetterAsksNothing) {
  // The subject alone looks like an offer. The body does not, and that is enough to keep the
  // letter plain.
  social::CUILetterReadWindow* plain = OpenLetter(3, "[OFERTA] Espada", "Ola, tudo bem?");
  ASSERT_NE(plain, nullptr);
  EXPECT_FALSE(plain->Offer().IsOffer());
  EXPECT_TRUE(TakeOfferRequests().empty());
  // A plain letter gives up 36 units where an offer letter gives up 82, so the offer panel
  // accounts for 46. The correction for taller buttons is the same in both.
  EXPECT_EQ(plain->TextList().GetHeight(), plain->GetClientHeight() - 36 - (social::LetterButtonHeight() - 14));
  // Uses the letter's own current serial, so the refusal comes from its not being an offer and not
  // from a serial mismatch.
  EXPECT_FALSE(plain->ApplyOfferAnswer(plain->Offer().Serial(), 1, "Aceitar", "x")) << "no offer, no answer";

  social::CUILetterReadWindow* window = OpenLetter(4, "[OFERTA] Arco", "Oferta recebida pelo Discord.");
  ASSERT_NE(window, nullptr);
  // `at` throws if no request was sent, which fails the test where an index would read past the
  // end.
  const uint32_t query = TakeOfferRequests().at(0)[2];
  window->SendUIMessageDirect(kUIMessageButtonClick, social::kLetterOfferRefuseButton, 0);
  EXPECT_TRUE(TakeOfferRequests().empty()) << "no refusal while the query is pending";
  // State 0 ends the wait without making the offer pending. The next refusal is thus stopped by
  // the state, while the one before it was stopped by the outstanding query.
  ASSERT_TRUE(window->ApplyOfferAnswer(query, 0, "Verificar", "Esta carta não possui uma oferta pendente."));
  window->SendUIMessageDirect(kUIMessageButtonClick, social::kLetterOfferRefuseButton, 0);
  EXPECT_TRUE(TakeOfferRequests().empty()) << "nor from state 0";
  window->SendUIMessageDirect(kUIMessageButtonClick, social::kLetterOfferMainButton, 0);
  std::vector<std::vector<uint32_t>> sent = TakeOfferRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][1], network::kLetterOfferQuery) << "from state 0 the main button asks again";
  // The second query carries its own serial, and its answer must use that one. State 1 then lets
  // the same refuse button send a request at last.
  ASSERT_TRUE(window->ApplyOfferAnswer(sent[0][2], 1, "Aceitar", "Oferta pendente. A troca será combinada no jogo."));
  window->SendUIMessageDirect(kUIMessageButtonClick, social::kLetterOfferRefuseButton, 0);
  sent = TakeOfferRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][1], network::kLetterOfferRefuse);
}

}  // namespace social_conversation_windows_test
}  // namespace qx::ui
