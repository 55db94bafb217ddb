// Attached part objects: which primary part a part kind makes, the
// administrator switch, when parts are drawn and how they follow the owner.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "assets/AttachedParts.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsWorld.h"

namespace qx::assets {
namespace {

// A test double for the client services: the public flags are the answers it gives, while drawn
// and sprites record what was requested. Both lists grow through a whole test, so the checks
// compare totals and not just the latest call.
class RecordingPartServices final : public IPartServices {
 public:
  bool HasBuff(const PartCarrier&, int buff) override { return buffs.count(buff) != 0; }
  bool IsSiegeBattleOn() override { return siege; }
  bool IsAllianceMaster(const PartCarrier&) override { return allianceMaster; }
  bool BonePosition(const PartCarrier&, int bone, const float* offset, float* out) override {
    // Without an owner model the call fails and leaves out untouched.
    if (!ownerModel) return false;
    // Each bone shifts the offset by 1000, so a coordinate tells which bone was used: 20070 stands
    // for bone 20 with an offset of 70.
    for (int i = 0; i < 3; ++i) out[i] = offset[i] + static_cast<float>(bone) * 1000.0f;
    return true;
  }
  bool AnimateAndRender(PartObject& part) override {
    // Keeps a copy, so the record shows the part as it was when drawn, whatever happens to it
    // later.
    drawn.push_back(part);
    return true;
  }
  void SpawnSprite(int type, const float* position, float, const float*, int subType) override {
    sprites.push_back({type, subType, position[2]});
  }

  struct Sprite {
    int type, frame;
    float z;
  };
  std::set<int> buffs;
  bool siege = false;
  bool allianceMaster = false;
  bool ownerModel = true;
  std::vector<PartObject> drawn;
  std::vector<Sprite> sprites;
};

class AttachedPartsTest : public ::testing::Test {
 protected:
  PartCarrier character_;
  RecordingPartServices services_;
};

TEST_F(AttachedPartsTest, AdministratorWithSiegeMarkGetsTheAdminMarkInOneUpdate) {
  character_.PartKind = 7;
  UpdateCharacterPartObject(character_, services_);
  ASSERT_NE(dynamic_cast<CSParts2D*>(character_.Primary.get()), nullptr);
  EXPECT_EQ(character_.Primary->Object.SubType, 1);
  // A second part is attached so that the switch below has something to remove besides the primary
  // part.
  character_.Second = MakeSecondPart(&character_);

  character_.ControlCode = 32;
  // One update both drops the old mark and builds the new one: the kind goes from 7 to 5, the
  // primary changes class and the second part is gone.
  UpdateCharacterPartObject(character_, services_);
  EXPECT_EQ(character_.PartKind, 5);
  ASSERT_NE(dynamic_cast<CSParts*>(character_.Primary.get()), nullptr);
  EXPECT_EQ(character_.Primary->Object.Type, assets::MODEL_HALVOR_MARK);
  EXPECT_EQ(character_.Second, nullptr);
}

TEST_F(AttachedPartsTest, OtherKindChangeWaitsForDelete) {
  character_.PartKind = 6;
  UpdateCharacterPartObject(character_, services_);
  character_.PartKind = 9;
  // While a primary part exists, a new kind does not rebuild it. SubType 0 belongs to kind 6,
  // where kind 7 has 1.
  UpdateCharacterPartObject(character_, services_);
  EXPECT_EQ(character_.Primary->Object.SubType, 0) << "the old part stays";
  DeleteCharacterParts(character_);
  EXPECT_EQ(character_.PartKind, 0);
  EXPECT_EQ(character_.Primary, nullptr);

  character_.PartKind = 3;
  // Deleting resets the kind only together with a primary part, so a kind that was set but not yet
  // built survives.
  DeleteCharacterParts(character_);
  EXPECT_EQ(character_.PartKind, 3) << "no primary part: the kind stays";
}

TEST_F(AttachedPartsTest, SiegeMarksDrawOnlyDuringASiegeAndBuff18HidesEverything) {
  character_.PartKind = 6;
  UpdateCharacterPartObject(character_, services_);
  RenderCharacterParts(character_, services_);
  EXPECT_TRUE(services_.sprites.empty());
  services_.siege = true;
  character_.GuildStatus = 0x80;
  services_.allianceMaster = true;
  RenderCharacterParts(character_, services_);
  ASSERT_EQ(services_.sprites.size(), 1u);
  // Kind 6 has frame 0, so the alliance master's mark is 0 + 3 = 3.
  EXPECT_EQ(services_.sprites[0].frame, 3) << "alliance master of kind 6 shows frame + 3";
  EXPECT_FLOAT_EQ(services_.sprites[0].z, 20000.0f);

  PartCarrier admin;
  admin.ControlCode = 8;
  UpdateCharacterPartObject(admin, services_);
  services_.siege = false;
  RenderCharacterParts(admin, services_);
  EXPECT_EQ(services_.drawn.size(), 1u) << "the admin mark draws outside a siege";
  services_.buffs.insert(kHidePartsBuff);
  RenderCharacterParts(admin, services_);
  // The count is still 1 from the draw before, so the buff kept this call from adding a part.
  EXPECT_EQ(services_.drawn.size(), 1u);
}

TEST_F(AttachedPartsTest, AdminMarkKeepsItsAngleAndSecondPartFollowsTheOwnerLessYawCorrection) {
  character_.ControlCode = 8;
  character_.Angle[2] = 90.0f;
  character_.YawCorrection = 10.0f;
  character_.Scale = 2.0f;
  UpdateCharacterPartObject(character_, services_);
  character_.Second = MakeSecondPart(&character_);
  RenderCharacterParts(character_, services_);
  // The second part is recorded first and the administrator's mark after it.
  ASSERT_EQ(services_.drawn.size(), 2u);
  EXPECT_EQ(services_.drawn[0].Type, assets::MODEL_XMAS_EVENT_EARRING);
  // The owner's angle of 90 less the yaw correction of 10.
  EXPECT_FLOAT_EQ(services_.drawn[0].Angle[2], 80.0f);
  EXPECT_FLOAT_EQ(services_.drawn[0].AnimationSpeed, 0.25f);
  // The mark keeps its own 45 degrees although the owner stands at 90, while its scale equals the
  // owner's 2.
  EXPECT_FLOAT_EQ(services_.drawn[1].Angle[2], 45.0f);
  EXPECT_FLOAT_EQ(services_.drawn[1].Scale, 2.0f);
  EXPECT_FLOAT_EQ(services_.drawn[1].Position[0], 20070.0f);

  services_.ownerModel = false;
  RenderCharacterParts(character_, services_);
  EXPECT_EQ(services_.drawn.size(), 2u) << "no owner model: nothing drawn";
}

}  // namespace
}  // namespace qx::assets
