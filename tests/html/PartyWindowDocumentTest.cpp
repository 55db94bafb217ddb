// The party window's HTML face over the recording host: the model it builds,
// the pushes it saves, and its clicks carried out as the classic buttons'
// requests.
#include "html/PartyWindowDocument.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "net/SocialState.h"
#include "tests/support/RecordingPanelDocuments.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/KitTestSupport.h"
#include "tests/ui/SentRequestCapture.h"
#include "ui/NewUIManager.h"
#include "ui/social/PartyManager.h"
#include "ui/social/PartyNeighbours.h"
#include "world/CharacterLookup.h"
#include "platform/GamePathResolver.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/PartyIconWriter.h"
#include "ui/social/PartyIcons.h"
#include "world/character/CharacterRecords.h"

namespace qxrml {
namespace party_window_document_test {

using qx::ui::social::CNewUIPartyInfoWindow;

// Every texture number has a GL name of its own and a 256 x 256 size.
bool FakeTextures(int32_t number, uint32_t& glName, float& width, float& height) {
  // With the name equal to the number, the expected references can be built from plain texture
  // numbers.
  glName = static_cast<uint32_t>(number);
  width = height = 256;
  return true;
}

// Rewrites the global roster from entry 0. Entries past the new count keep their old contents, so
// the count alone says which are live. Every member gets the same life values.
void SetRoster(const std::vector<std::string>& names, int life, int maxLife) {
  qx::network::g_nPartyCount = static_cast<int32_t>(names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    qx::network::PartyMemberEntry& m = qx::network::g_PartyMembers[i];
    m = qx::network::PartyMemberEntry{};
    // At most ten bytes are copied, and strncpy adds no terminator when the name fills them all.
    std::strncpy(m.name, names[i].c_str(), 10);
    // The member number equals the roster index here, so "kick:5" and the byte 5 in the request
    // fit either one.
    m.number = static_cast<uint8_t>(i);
    m.life = static_cast<uint32_t>(life);
    m.maxLife = static_cast<uint32_t>(maxLife);
  }
}

class PartyDocumentTest : public ::testing::Test {
 protected:
  PartyDocumentTest() : document(FakeTextures) {
    qx::ui::SetKitDrawLayer(&draw);
    auto block = qx::client::GetClientCustomData().FeatureBlock();
    savedBlock_ = block;
    block[qx::client::ClientCustomData::kFeatureByteOffset + 16] = 0;
    qx::client::GetClientCustomData().SetFeatureBlock(block);
    savedHero_ = qx::world::Hero;
    qx::world::Hero = qx::world::GetCharacter(0);
    qx::world::Hero->Initialize();
    std::strcpy(qx::world::Hero->Name, "Halvard");
    qx::ui::social::ResetPartyNeighbourHooks();
    // Replaces the hook after the reset, so the name of any world is the same fixed text and needs
    // no loaded map data.
    qx::ui::social::GetPartyNeighbourHooks().worldName = [](int) { return std::string("Lorencia"); };
    window.Create(&manager, 834, 0);
    window.Show(true);
  }
  // The draw layer pointer is global and points at the member draw, so it is cleared before the
  // members are destroyed. The hooks, roster count, hero and feature block are restored for the
  // next test.
  ~PartyDocumentTest() override {
    qx::ui::SetKitDrawLayer(nullptr);
    qx::ui::social::ResetPartyNeighbourHooks();
    qx::network::g_nPartyCount = 0;
    qx::world::Hero = savedHero_;
    qx::client::GetClientCustomData().SetFeatureBlock(savedBlock_);
  }
  // One frame of the window: its update, the document's draw and its input.
  void Frame() {
    window.Update();
    // A failed ASSERT returns from Frame() only, not from the test. Callers therefore wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_TRUE(document.RenderDocument(window));
    bool result = true;
    // Input comes after the draw, so a click changes the window in this frame but reaches the
    // model in the next one.
    ASSERT_TRUE(document.UpdateDocumentInput(window, result));
  }
  const Data& Value(const std::string& key) { return host.Value(kPartyWinModel, key); }

  qx::ui::uitest::SentRequestCapture capture;
  qx::ui::kittest::RecordingDrawLayer draw;
  qx::test::RecordingPanelDocuments host;
  qx::ui::CNewUIObjManager manager;
  CNewUIPartyInfoWindow window;
  // Declared last, so it is destroyed first, while the window and the host still exist.
  PartyWindowDocument document;

 private:
  std::array<uint8_t, qx::client::ClientCustomData::kFeatureBlockSize> savedBlock_{};
  qx::world::CHARACTER* savedHero_ = nullptr;
};

TEST_F(PartyDocumentTest, SixMembersMakeTwoPagesAndTheKickOfPageTwoSendsTheClassicRequest) {
  // Five rows fit on a page, so six members give page one with five and page two with Eva alone.
  SetRoster({"Halvard", "Ana", "Bea", "Cid", "Dia", "Eva"}, 100, 100);
  ASSERT_NO_FATAL_FAILURE(Frame());
  EXPECT_EQ(host.inlineSources.count(kPartyWinDocument), 1u) << "the built-in RML is registered";
  EXPECT_EQ(host.opens, 1);
  EXPECT_EQ(Value("PageText").string, "1 / 2");
  EXPECT_TRUE(Value("Pager").boolValue);
  EXPECT_EQ(Value("Count").string, "(6)");
  ASSERT_EQ(Value("Members").array.size(), 5u);
  EXPECT_TRUE(Value("Members").array[0].object.at("Lead").boolValue);
  EXPECT_EQ(Value("Members").array[4].object.at("BuffId").string, "pw_buf4");
  ASSERT_TRUE(host.Click(kPartyWinDocument, "page:1"));
  ASSERT_NO_FATAL_FAILURE(Frame());
  EXPECT_EQ(window.Page(), 1);
  // The first frame only turned the page after its model was built; this second one builds the
  // model of page two.
  ASSERT_NO_FATAL_FAILURE(Frame());
  ASSERT_EQ(Value("Members").array.size(), 1u);
  EXPECT_EQ(Value("Members").array[0].object.at("Name").string, "Eva");
  // The action carries the place in the whole roster, 5, and not the row on the page, which would
  // be 0.
  EXPECT_EQ(Value("Members").array[0].object.at("KAct").string, "kick:5");
  ASSERT_TRUE(host.Click(kPartyWinDocument, "kick:5"));
  ASSERT_NO_FATAL_FAILURE(Frame());
  // The whole capture is compared, so this also proves that turning the page sent no request.
  EXPECT_EQ(capture.Sent(), (std::vector<std::vector<uint8_t>>{{0x43, 5}}));
}

TEST_F(PartyDocumentTest, AnUnchangedFramePushesNoModel) {
  SetRoster({"Halvard", "Ana"}, 100, 100);
  ASSERT_NO_FATAL_FAILURE(Frame());
  // Taken after the first frame, since that one has to push the model once.
  const int pushes = host.pushes;
  ASSERT_NO_FATAL_FAILURE(Frame());
  ASSERT_NO_FATAL_FAILURE(Frame());
  EXPECT_EQ(host.pushes, pushes);
  qx::network::g_PartyMembers[1].life = 40;
  ASSERT_NO_FATAL_FAILURE(Frame());
  EXPECT_EQ(host.pushes, pushes + 1) << "a changed life is pushed once";
  EXPECT_EQ(host.opens, 1);
}

TEST_F(PartyDocumentTest, TheModelOfAnEmptyRosterAndOfAMemberWithoutMaximumLife) {
  SetRoster({}, 0, 0);
  ASSERT_NO_FATAL_FAILURE(Frame());
  EXPECT_TRUE(Value("Empty").boolValue);
  // The empty window shows seven text lines in place of member rows.
  EXPECT_EQ(Value("Lines").array.size(), 7u);
  EXPECT_TRUE(Value("Members").array.empty());
  // The count is left blank for an empty roster instead of reading "(0)".
  EXPECT_EQ(Value("Count").string, "");
  EXPECT_FALSE(Value("CanLeave").boolValue);
  // A life of 12345678 with a maximum of 0 has no ratio, so the bar must fall back to "0.0%" and
  // the text to "--", whatever the life is.
  SetRoster({"Halvard", "Ana"}, 12345678, 0);
  ASSERT_NO_FATAL_FAILURE(Frame());
  // The reference points into the recorded model, so it is read before another frame can push a
  // new one.
  const Data& ana = Value("Members").array.at(1);
  EXPECT_EQ(ana.object.at("HpW").string, "0.0%");
  EXPECT_EQ(ana.object.at("Hp").string, "--");
  EXPECT_TRUE(ana.object.at("Kick").boolValue) << "the leader may expel";
  EXPECT_TRUE(ana.object.at("Follow").boolValue);
}

// A member's life line groups its thousands with a comma, where most windows
// group theirs with a full stop: a change that moved this line to their
// grouping would look like a fix and is not one.
TEST_F(PartyDocumentTest, AMembersLifeLineGroupsItsThousandsWithACommaUnlikeTheOtherWindows) {
  struct Case {
    int life, maxLife;
    // The cases cover no comma, one comma and two. 999 against 1,068 shows that grouping starts
    // with the fourth digit, for life and maximum alike.
    const char* text;
  } const cases[] = {{0, 999, "0 / 999"}, {999, 1068, "999 / 1,068"}, {1068, 1234567, "1,068 / 1,234,567"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SetRoster({"Halvard", "Ana"}, c.life, c.maxLife);
    ASSERT_NO_FATAL_FAILURE(Frame());
    // Stops this test before the index below could reach past a short list.
    ASSERT_EQ(Value("Members").array.size(), 2u);
    EXPECT_EQ(Value("Members").array[1].object.at("Hp").string, c.text);
  }
}

// The follow and kick images are the party list's icons when the folder has
// them, at their texel rectangles; the classic pictures otherwise.
TEST_F(PartyDocumentTest, TheFollowAndKickImagesAreThePartyIconsWhenTheFolderHasThem) {
  // The folder starts without icons, so the first frame has to use the classic pictures.
  qx::test::TempGameFolder folder;
  qx::ui::social::ResetPartyIcons();
  SetRoster({"Halvard", "Ana"}, 1, 1);
  ASSERT_NO_FATAL_FAILURE(Frame());
  EXPECT_EQ(Value("FollowImg").string, MakeGlTextureRef(FakeTextures, 31574, 0, 0, 17, 18));
  EXPECT_EQ(Value("KickImg").string, MakeGlTextureRef(FakeTextures, 31572, 0, 0, 11, 11));
  qx::ui::social::ResetPartyIcons();
  // The first frame has already looked for the icons in vain. Both the icon state and the path
  // cache are cleared, so that earlier result does not hide the files written here.
  qx::test::WritePartyIcons(folder.Path());
  qx::client::data::ClearPathCache();
  ASSERT_NO_FATAL_FAILURE(Frame());
  const int32_t follow = qx::ui::social::GetPartyIcon(qx::ui::social::kPartyIconFollow);
  const int32_t kick = qx::ui::social::GetPartyIcon(qx::ui::social::kPartyIconX);
  // Makes sure a real icon texture was found before the references are compared. Otherwise both
  // sides could be built from the same useless number.
  ASSERT_GE(follow, qx::ui::social::kPartyIconFirstTexture);
  // The icon rectangles begin half a texel in, while the classic pictures begin at 0.
  EXPECT_EQ(Value("FollowImg").string, MakeGlTextureRef(FakeTextures, follow, 0.5f, 0.5f, 26, 26));
  EXPECT_EQ(Value("KickImg").string, MakeGlTextureRef(FakeTextures, kick, 0.5f, 0.5f, 9, 9));
  // Leaves no icon from this folder behind for later tests.
  qx::ui::social::ResetPartyIcons();
}

TEST_F(PartyDocumentTest, AMissingImageDrawsTheClassicWay) {
  PartyWindowDocument bare([](int32_t, uint32_t& glName, float&, float&) {
    glName = 0;
    return true;
  });
  SetRoster({"Halvard"}, 1, 1);
  // Frame() cannot be used here, as it asserts that the document draws.
  window.Update();
  EXPECT_FALSE(bare.RenderDocument(window));
  EXPECT_FALSE(bare.Failed()) << "an image not loaded yet is tried again next frame";
  // The images are checked before the document is opened, so a missing one costs no open.
  EXPECT_EQ(host.opens, 0);
}

TEST_F(PartyDocumentTest, AFailedOpenSwitchesToTheClassicFaceForGood) {
  host.openSucceeds = false;
  SetRoster({"Halvard"}, 1, 1);
  window.Update();
  EXPECT_FALSE(document.RenderDocument(window));
  EXPECT_TRUE(document.Failed());
  host.openSucceeds = true;
  EXPECT_FALSE(document.RenderDocument(window));
  // Still one: the second call gave up without asking the host, although the open would now
  // succeed.
  EXPECT_EQ(host.opens, 1);
}

// Needs no fixture, because both functions work on their arguments alone.
TEST(PartyDocumentTexts, CommaNumbersAndSignatures) {
  // INT64_MIN is the edge case: its magnitude, 9,223,372,036,854,775,808, is one more than int64_t
  // can hold, so simply negating the value would overflow. In -4500 the sign stays outside the
  // grouping.
  struct Case {
    int64_t value;
    const char* text;
  } const cases[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {12345678, "12,345,678"}, {-4500, "-4,500"},
                     {INT64_MIN, "-9,223,372,036,854,775,808"}};
  for (const Case& c : cases) EXPECT_EQ(FormatCommaNumber(c.value), c.text) << c.value;
  // The keys are added out of order on purpose. The signature lists them sorted, so equal models
  // give equal text however they were filled.
  Data data;
  data["b"] = true;
  data["a"] = 7;
  data["s"] = "x";
  data["l"].Append() = false;
  data["d"] = 1.5;
  // Booleans become T or F, a list stands in brackets, and a string is closed by the byte 0x1F,
  // which marks where its text ends.
  EXPECT_EQ(SerializeDataSignature(data), "{a:7b:Td:0l:[F]s:x\x1F}");
}

}  // namespace party_window_document_test
}  // namespace qxrml
