// The party list's HTML rows over the recording host: the model, the pushes
// it saves, folding, and the classic drawing that steps back for it.
#include "html/PartyListDocument.h"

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
#include "tests/ui/KitTestSupport.h"
#include "ui/NewUIManager.h"
#include "ui/social/PartyManager.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qxrml {
namespace party_list_document_test {

// The GL name is the texture number itself, so a test can read the number back out of a texture
// reference, as the "gltex:31576:" check does.
bool FakeRowTextures(int32_t number, uint32_t& glName, float& width, float& height) {
  glName = static_cast<uint32_t>(number);
  width = 128;
  height = 32;
  return true;
}

class PartyListDocumentTest : public qx::ui::kittest::KitFixture {
 protected:
  // The globals used by the list are filled before it is built, and each one changed here is put
  // back or emptied by the destructor.
  PartyListDocumentTest() : document(FakeRowTextures) {
    auto block = qx::client::GetClientCustomData().FeatureBlock();
    savedBlock_ = block;
    block[qx::client::ClientCustomData::kFeatureByteOffset + 16] = 0;
    qx::client::GetClientCustomData().SetFeatureBlock(block);
    savedHero_ = qx::world::Hero;
    qx::world::Hero = qx::world::GetCharacter(0);
    qx::world::Hero->Initialize();
    std::strcpy(qx::world::Hero->Name, "Halvard");
    const char* names[] = {"Halvard", "Brisa"};
    qx::network::g_nPartyCount = 2;
    for (int i = 0; i < 2; ++i) {
      qx::network::PartyMemberEntry& m = qx::network::g_PartyMembers[static_cast<size_t>(i)];
      // The roster is global, so the entry is cleared first and no field of an earlier test
      // survives in it.
      m = qx::network::PartyMemberEntry{};
      std::strcpy(m.name, names[i]);
      m.number = static_cast<uint8_t>(i);
      m.level = 150;
      // Life steps run in tenths: 10 becomes the "100%" bar and 7 the "70%" bar.
      m.lifeLevel = i == 0 ? 10 : 7;
    }
    // Made after the look byte is set: the look is read at construction.
    listOwned_ = std::make_unique<qx::ui::social::CNewUIPartyListWindow>();
    listOwned_->Create(&manager, 500, 60);
    listOwned_->Update();
    // Written after Update(), so these are the positions in place when a test draws its first
    // rows.
    qx::network::g_PartyMembers[0].viewportIndex = qx::ui::social::kMemberIsHero;
    qx::network::g_PartyMembers[1].viewportIndex = qx::ui::social::kMemberFar;
  }
  // One test registers the address of document globally. It must be withdrawn here, because the
  // member is destroyed right after this body.
  ~PartyListDocumentTest() override {
    qx::ui::social::SetPartyListDocument(nullptr);
    qx::network::g_nPartyCount = 0;
    qx::world::Hero = savedHero_;
    qx::client::GetClientCustomData().SetFeatureBlock(savedBlock_);
  }
  // Reads the recorded model on each call. Fetch a row again after another RenderRows() rather
  // than keeping the old reference.
  const Data& Rows() { return host.Value(kPartyListModel, "Rows"); }
  qx::ui::social::CNewUIPartyListWindow& List() { return *listOwned_; }

  qx::test::RecordingPanelDocuments host;
  qx::ui::CNewUIObjManager manager;
  PartyListDocument document;

 private:
  // A pointer, because a plain member would be constructed before the constructor body has written
  // the feature byte. Declared after manager, so the list goes first.
  std::unique_ptr<qx::ui::social::CNewUIPartyListWindow> listOwned_;

  std::array<uint8_t, qx::client::ClientCustomData::kFeatureBlockSize> savedBlock_{};
  qx::world::CHARACTER* savedHero_ = nullptr;
};

TEST_F(PartyListDocumentTest, TheRowsCarryNamesTintsAndLifeSteps) {
  ASSERT_TRUE(document.RenderRows(List()));
  EXPECT_EQ(host.opens, 1);
  EXPECT_EQ(host.Value(kPartyListModel, "L").string, "500px");
  EXPECT_EQ(host.Value(kPartyListModel, "W").string, "77px");
  EXPECT_EQ(host.Value(kPartyListModel, "Gap").string, "1em") << "rows 24 apart, pictures 23 high";
  ASSERT_EQ(Rows().array.size(), 2u);
  const Data& leader = Rows().array[0];
  EXPECT_TRUE(leader.object.at("Lead").boolValue);
  EXPECT_TRUE(leader.object.at("X").boolValue);
  EXPECT_EQ(leader.object.at("Lv").string, "Lv 150");
  EXPECT_EQ(leader.object.at("HpW").string, "100%");
  const Data& friendRow = Rows().array[1];
  EXPECT_EQ(friendRow.object.at("Tint").string, "far");
  EXPECT_EQ(friendRow.object.at("HpW").string, "70%");
  // rfind with position 0 matches only at the start, so this asks for the prefix and leaves the
  // rest of the reference open.
  EXPECT_EQ(friendRow.object.at("HpTex").string.rfind("gltex:31576:", 0), 0u);
  EXPECT_TRUE(friendRow.object.at("X").boolValue) << "the leader may expel";
  // Both values drop to zero at once; the two fields must then be empty strings, not "Lv 0" or a
  // fill of no width.
  qx::network::g_PartyMembers[1].lifeLevel = 0;
  qx::network::g_PartyMembers[1].level = 0;
  ASSERT_TRUE(document.RenderRows(List()));
  EXPECT_EQ(Rows().array[1].object.at("HpTex").string, "") << "no fill without a life step";
  EXPECT_EQ(Rows().array[1].object.at("Lv").string, "") << "no level sent, no level shown";
}

TEST_F(PartyListDocumentTest, AnUnchangedListPushesNothingAndFoldingLeavesTheLeader) {
  ASSERT_TRUE(document.RenderRows(List()));
  const int pushes = host.pushes;
  ASSERT_TRUE(document.RenderRows(List()));
  EXPECT_EQ(host.pushes, pushes);
  // The fold arrow left of the first row.
  MoveMouse(500 - 8, 66);
  LeftFrame(true);
  // The click is taken although the call returns false: the next line finds the list folded by it.
  EXPECT_FALSE(List().UpdateMouseEvent());
  ASSERT_FALSE(List().IsExpanded());
  ASSERT_TRUE(document.RenderRows(List()));
  // Folding costs exactly one push, and the row that remains is the leader's.
  EXPECT_EQ(host.pushes, pushes + 1);
  EXPECT_EQ(Rows().array.size(), 1u);
}

TEST_F(PartyListDocumentTest, TheClassicListDrawsOnlyItsMarksOverTheDocument) {
  qx::ui::social::SetPartyListDocument(&document);
  // Drops whatever was recorded before, so the loop sees only the quads of this Render().
  draw.calls.clear();
  List().Render();
  // Starts false because the loop's own checks would also pass if nothing at all were drawn.
  bool flag = false;
  for (const qx::ui::kittest::DrawCall& quad : draw.Quads()) {
    EXPECT_NE(quad.texture, 31575) << "the document drew the row pictures";
    EXPECT_NE(quad.texture, 31576) << "and the life bars";
    flag = flag || quad.texture == 31571;
  }
  EXPECT_TRUE(flag) << "the leader's flag is the list's own";
  EXPECT_EQ(host.calls.back(), "draw PartyList");
}

TEST_F(PartyListDocumentTest, AMissingRowPictureOrAFailedOpenFallsBack) {
  // The loader reports success but gives name 0, so it is the zero name that marks the picture as
  // missing.
  PartyListDocument bare([](int32_t, uint32_t& glName, float&, float&) {
    glName = 0;
    return true;
  });
  EXPECT_FALSE(bare.RenderRows(List()));
  // A missing picture does not count as a failure, whereas the refused open below is remembered.
  EXPECT_FALSE(bare.Failed());
  host.openSucceeds = false;
  EXPECT_FALSE(document.RenderRows(List()));
  EXPECT_TRUE(document.Failed());
  host.openSucceeds = true;
  EXPECT_FALSE(document.RenderRows(List())) << "never tried again";
}

}  // namespace party_list_document_test
}  // namespace qxrml
