// The reload bar over recording panel calls and the memory game link: the
// queue lets one "/reload" line leave per frame while the flood counter
// allows, and the two dangerous sets wait for a second click within 4 s.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/admin/AdminReloadBar.h"
#include "html/AdminToolDocuments.h"
#include "net/requests/ChatRequests.h"
#include "tests/net/SentRequestCapture.h"
#include "tests/support/RecordingPanelDocuments.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::game {
namespace {

// A click is recorded by the panel double and handled in the next Frame, which may send a chat
// line through the captured link. Base setup runs first and base teardown last, since the steps
// between them use that link.
class AdminReloadBarTest : public network::testing::SentRequestTest {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    ResetAdminReloadBar();
    network::ResetChatRequestState();
    keptHero_ = world::Hero;
    world::Hero = world::GetCharacter(0);
    world::Hero->Initialize();
    std::strcpy(world::Hero->Name, "Eirik");
    // Frames sent during setup are thrown away so that the first SentTexts call sees the test's
    // own lines.
    TakeSentFrames();
  }
  void TearDown() override {
    ResetAdminReloadBar();
    network::ResetChatRequestState();
    world::Hero->Initialize();
    world::Hero = keptHero_;
    SentRequestTest::TearDown();
  }
  // The chat texts sent since the last call.
  std::vector<std::string> SentTexts() {
    std::vector<std::string> texts;
    for (const test::PeerFrame& frame : TakeSentFrames()) {
      const std::vector<uint8_t> body = network::testing::RemoveRequestFilter(frame.body, 3);
      // Other requests are skipped, and so are bodies too short to hold a text, which begins at
      // byte 11.
      if (body.empty() || body[0] != network::kChatRequestHead || body.size() <= 11) continue;
      const char* text = reinterpret_cast<const char*>(body.data() + 11);
      // The length is bounded by the body, so a text without a closing zero is not read past its
      // end.
      texts.emplace_back(text, strnlen(text, body.size() - 11));
    }
    return texts;
  }
  // A failed assertion here leaves this helper and not the test that called it.
  void Frame(uint32_t now) { ASSERT_TRUE(UpdateAdminReloadDocument(now)); }
  void Click(const std::string& name) { panels_.Click(qxrml::kAdminReloadDocument, name); }
  bool HasCall(const std::string& call) {
    // This looks through every call recorded since the last Take, so an old call can satisfy it.
    // Take the calls first where only a new one should count.
    for (const std::string& c : panels_.calls)
      if (c == call) return true;
    return false;
  }

  test::RecordingPanelDocuments panels_;
  world::CHARACTER* keptHero_ = nullptr;
};

TEST_F(AdminReloadBarTest, QueuedSetsLeaveOnePerFrameOnlyOnceTheFloodCounterIsDown) {
  uint32_t now = 1000;
  Frame(now);
  EXPECT_EQ(panels_.Value(qxrml::kAdminReloadModel, "Hint").string, kReloadDefaultHint);
  // "item" leaves in its own frame and raises the flood counter. "skill" and "shop" have to wait,
  // and the second "skill" finds itself already queued, which leaves two.
  for (const char* name : {"item", "skill", "shop", "skill"}) {
    Click(name);
    Frame(now += 40);
  }
  std::vector<std::string> sent = SentTexts();
  ASSERT_EQ(sent, std::vector<std::string>{"/reload item"}) << "the first leaves at once";
  EXPECT_EQ(GetAdminReloadBar().queue.size(), 2u) << "skill clicked again while queued is not queued twice";
  int frames = 0;
  // The limit of 1000 frames ends the loop if a line never leaves.
  while (sent.size() < 3 && frames < 1000) {
    network::TickChatFloodCounter();
    // The counter is read before the frame, because sending a line raises it again.
    const int counter = network::ChatFloodCounter();
    Frame(now += 40);
    ++frames;
    const std::vector<std::string> more = SentTexts();
    if (!more.empty()) {
      EXPECT_EQ(counter, 0) << "a line leaves only when the counter is down";
      EXPECT_EQ(more.size(), 1u) << "one line a frame";
    }
    sent.insert(sent.end(), more.begin(), more.end());
  }
  EXPECT_EQ(sent, (std::vector<std::string>{"/reload item", "/reload skill", "/reload shop"}));
  EXPECT_EQ(panels_.Value(qxrml::kAdminReloadModel, "Hint").string, "Enviado: /reload shop (sala atual)");
  EXPECT_TRUE(HasCall("class AdminReload ar_shop sent on"));
  // The clock lands exactly 900 ms after the frame that sent "shop", so the mark is already gone
  // at the limit itself.
  Frame(now += 900);
  EXPECT_TRUE(GetAdminReloadBar().sentName.empty()) << "the sent mark lasts 900 ms";
}

TEST_F(AdminReloadBarTest, DangerousSetsWaitForASecondClickWithinFourSeconds) {
  uint32_t now = 5000;
  Frame(now);
  Click("all");
  Frame(now += 40);
  EXPECT_TRUE(HasCall("inner AdminReload ar_all confirmar?"));
  EXPECT_EQ(panels_.Value(qxrml::kAdminReloadModel, "Hint").string, "Clique de novo para confirmar: /reload all");
  EXPECT_TRUE(GetAdminReloadBar().queue.empty());
  // The recorded calls are dropped so that the label check below can only be met by the frame that
  // ends the wait.
  panels_.Take();
  // The wait began at 5040 and this frame is at 9040, so exactly 4000 ms is already too late to
  // confirm.
  Frame(now += 4000);
  EXPECT_TRUE(HasCall("inner AdminReload ar_all all")) << "the label comes back after 4 s";
  EXPECT_EQ(panels_.Value(qxrml::kAdminReloadModel, "Hint").string, kReloadDefaultHint);

  Click("all");
  Frame(now += 40);
  Click("monster");
  Frame(now += 40);
  EXPECT_EQ(GetAdminReloadBar().confirmName, "monster") << "the first confirmation is cancelled";
  EXPECT_TRUE(SentTexts().empty());
  Click("monster");
  // The second click is handled 3000 ms after the first, inside the four seconds. Nothing was sent
  // before it, so the flood counter does not hold the line back.
  Frame(now += 3000);
  EXPECT_EQ(SentTexts(), std::vector<std::string>{"/reload monster"});
}

TEST_F(AdminReloadBarTest, HidingClearsEveryMarkAndTheHint) {
  uint32_t now = 1000;
  Frame(now);
  // The three clicks leave one mark of each kind: "item" has just been sent, "quest" waits in the
  // queue, and "all" waits for its confirmation. Hiding must clear all three.
  Click("item");
  Frame(now += 40);
  Click("quest");
  Frame(now += 40);
  Click("all");
  Frame(now += 40);
  HideAdminReloadBar();
  const AdminReloadBar& bar = GetAdminReloadBar();
  EXPECT_TRUE(bar.queue.empty());
  EXPECT_TRUE(bar.confirmName.empty());
  EXPECT_TRUE(bar.sentName.empty());
  EXPECT_EQ(bar.hint, kReloadDefaultHint);
  EXPECT_FALSE(panels_.visible[qxrml::kAdminReloadDocument]);
  EXPECT_TRUE(HasCall("class AdminReload ar_quest wait off"));
  // The next frame shows the bar again by itself, but the document was only hidden, so the count
  // of opens stays at one.
  Frame(now += 40);
  EXPECT_TRUE(panels_.visible[qxrml::kAdminReloadDocument]) << "shown again, not opened again";
  EXPECT_EQ(panels_.opens, 1);
}

TEST_F(AdminReloadBarTest, TheBarDocumentHoldsOneButtonPerSet) {
  const std::string& rml = qxrml::AdminReloadRml();
  for (const std::string& name : qxrml::AdminReloadSets())
    EXPECT_NE(rml.find("id=\"ar_" + name + "\""), std::string::npos) << name;
  // A set that needs confirmation carries the extra "danger" class; "all" is checked as the
  // example.
  EXPECT_NE(rml.find("class=\"ar-b danger\" ar-act=\"all\""), std::string::npos);
  EXPECT_EQ(qxrml::AdminReloadSets().size(), 18u);
}

}  // namespace
}  // namespace qx::game
