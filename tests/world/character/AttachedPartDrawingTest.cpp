// A character's attached parts as the character drawing draws them: an
// administrator's siege mark gives way to the administrator mark, the
// siege marks show only while a siege runs (with the alliance master's
// frame), buff 18 hides them, and removed parts are rebuilt from the mark.
#include <gtest/gtest.h>

#include <string>

#include "assets/AttachedParts.h"
#include "assets/BitmapIdsParticles.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsBases.h"
#include "tests/support/EffectBench.h"
#include "world/character/AttachedPartDrawing.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterRecords.h"
#include "world/fx/SpritePool.h"
#include "world/maps/SiegeState.h"

namespace qx::world {
namespace {

// Answers for guild 3 alone and gives the same text for both names. The siege test relies on this
// answer to get the alliance master's frame.
bool AllianceLookup(int guildIndex, SiegeGuildNames& names) {
  if (guildIndex != 3) return false;
  names = {"Coroa", "Coroa"};
  return true;
}

// Holds one player character outside the character pool, backed by a fake model. The siege flag,
// guild lookup and sprite pool are shared state, so TearDown puts them back for the next test.
class AttachedPartDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::InstallFakeEffectModel(assets::MODEL_PLAYER, 30);
    // Comes before the assignments below, so that they are made on an initialized record.
    c_.Initialize();
    c_.Object.Type = assets::MODEL_PLAYER;
    c_.Object.Live = 1;
    c_.Object.AllocateBoneTransform(30);
    fx::ClearSprites();
  }
  void TearDown() override {
    // The parts go first, while the fake model they hang from is still installed.
    DeleteCharacterParts(c_);
    SetSiegeBattleState(false);
    SetSiegeGuildLookup(nullptr);
    fx::ClearSprites();
    test::ReleaseFakeEffectModel(assets::MODEL_PLAYER);
  }
  // The frames of the live siege-mark sprites.
  static std::string MarkFrames() {
    // Every match adds its SubType and a space, so the string checks number and frame at once: one
    // mark of frame 1 gives "1 ", and two of them would give "1 1 ".
    std::string frames;
    for (int i = 0; i < fx::kMaxSprites; ++i) {
      const fx::SpriteRecord& s = fx::Sprite(i);
      if (s.Live && s.Type == assets::BITMAP_FORMATION_MARK) frames += std::to_string(s.SubType) + " ";
    }
    return frames;
  }

  CHARACTER c_;
};

TEST_F(AttachedPartDrawingTest, AnAdministratorsSiegeMarkGivesWayToTheAdministratorMark) {
  c_.CostumeKind = 7;
  DrawAttachedParts(c_);
  ASSERT_NE(c_.OverheadParts().Primary, nullptr);
  EXPECT_EQ(c_.OverheadParts().Primary->Object.Type, assets::BITMAP_FORMATION_MARK);
  // Control code 32 makes the character an administrator. The next draw must replace the existing
  // sign, not merely pick the right one when none is there yet.
  c_.CtlCode = 32;
  DrawAttachedParts(c_);
  EXPECT_EQ(c_.CostumeKind, 5) << "the record keeps the administrator's kind";
  ASSERT_NE(c_.OverheadParts().Primary, nullptr);
  EXPECT_EQ(c_.OverheadParts().Primary->Object.Type, assets::MODEL_HALVOR_MARK);
  // Removes the sign so the next draw has to build a new one. The kind is set to 6 as well,
  // because the administrator draw left 5 in the record.
  DeleteCharacterParts(c_);
  c_.CtlCode = 0;
  c_.CostumeKind = 6;
  DrawAttachedParts(c_);
  ASSERT_NE(c_.OverheadParts().Primary, nullptr) << "the sign is rebuilt from the character's mark";
  EXPECT_EQ(c_.OverheadParts().Primary->Object.Type, assets::BITMAP_FORMATION_MARK);
}

TEST_F(AttachedPartDrawingTest, SiegeMarksShowOnlyDuringASiegeAndBuff18HidesThem) {
  SetSiegeGuildLookup(&AllianceLookup);
  c_.CostumeKind = 7;
  DrawAttachedParts(c_);
  EXPECT_EQ(MarkFrames(), "") << "no siege running";
  SetSiegeBattleState(true);
  DrawAttachedParts(c_);
  EXPECT_EQ(MarkFrames(), "1 ");
  // Sprites from the previous draw stay live, so the pool is emptied before each new expectation;
  // otherwise the old frame would be reported as well.
  fx::ClearSprites();
  c_.GuildStatus = 0x80;
  c_.GuildMarkIndex = 3;
  DrawAttachedParts(c_);
  // Costume kind 7 draws frame 1, and the alliance master's frame is 1 + 3 = 4.
  EXPECT_EQ(MarkFrames(), "4 ") << "the alliance master's mark is three frames on";
  fx::ClearSprites();
  c_.Object.Buffs.RegisterBuff(assets::kHidePartsBuff);
  DrawAttachedParts(c_);
  EXPECT_EQ(MarkFrames(), "");
}

}  // namespace
}  // namespace qx::world
