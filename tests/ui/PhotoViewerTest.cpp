// The letters' photo viewer: the pose cycle (and its mounted form) with each
// pose's action, the wheel's zoom limits, the drag's turn, dressing from a
// letter's appearance block with the parts whose models are missing left
// off, and from item types with the empty armour slots in the class's own
// body.
#include "ui/social/PhotoViewer.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "app/InputState.h"
#include "assets/ModelIdsBases.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "ui/social/PhotoPoses.h"
#include "world/character/CharacterClasses.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::social {
namespace photo_viewer_test {

// Checks the pose helpers as plain tables, then drives a CUIPhotoViewer through its public calls
// and the global mouse state. Init has to come first, as turning and choosing a class have no
// effect before it. DoMouseAction reads the pointer, buttons and wheel at the moment it is called,
// so a test sets those globals and then calls it once for each simulated frame. Dressing has two
// routes, a packed letter block and a list of item types, and the last test holds them to the same
// result.
TEST(PhotoPoseTest, TheCycleWrapsAndSkipsUnknownPoses) {
  struct Case {
    const char* name;
    int pose;
    int delta;
    bool mounted;
    int expected;
  };
  // The full cycle starts at 122 and ends with 130 and 120, so two steps back from 122 pass 120
  // and land on 130. A pose that is not in the cycle is taken as its last entry, 120, and one step
  // on from there wraps to 122; the mounted cycle 122, 124, 120 treats emote 131 the same way.
  const Case cases[] = {
      {"BackFromTheStandWrapsToTheAttack", 122, -1, false, 120},
      {"OnFromTheAttackWrapsToTheStand", 120, 1, false, 122},
      {"OnFromTheStandIsTheFirstEmote", 122, 1, false, 131},
      {"APoseOutsideTheCycleCountsAsTheLast", 125, 1, false, 122},
      {"TwoBackFromTheStand", 122, -2, false, 130},
      {"AFullTurnComesBack", 139, 24, false, 139},
      {"MountedStandToWalk", 122, 1, true, 124},
      {"MountedWalkToAttack", 124, 1, true, 120},
      {"MountedAttackWrapsToStand", 120, 1, true, 122},
      {"MountedEmoteCountsAsTheLast", 131, 1, true, 122},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StepPhotoPose(c.pose, c.delta, c.mounted), c.expected);
  }
  // The row that steps 139 by 24 relies on this length: with another count a step of 24 would no
  // longer be a full turn.
  EXPECT_EQ(PhotoPoseCycle(false).size(), 24u);
  EXPECT_EQ(PhotoPoseCycle(true).size(), 3u);
}

TEST(PhotoPoseTest, EachEmoteHasItsActionAndTheAlternateStep) {
  struct Case {
    const char* name;
    int pose;
    int plain;
    int alternate;
  };
  // Most rows pair an action with the next one, as 187 and 188 for pose 131, but 128 jumps by two,
  // and 146 and 148 have the same action for both forms. A result of -1 means the pose has no
  // action here, which covers the stand, the attack and unknown poses alike.
  const Case cases[] = {
      {"OneHundredTwentyEightStepsByTwo", 128, 233, 235}, {"FirstEmote", 131, 187, 188},
      {"LastSteppedEmote", 145, 215, 216},                 {"NoStepFor146", 146, 217, 217},
      {"NoStepFor148", 148, 228, 228},                     {"TheStandIsChosenElsewhere", 122, -1, -1},
      {"TheAttackIsChosenElsewhere", 120, -1, -1},         {"NoPose", 125, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PhotoPoseAction(c.pose, false), c.plain);
    EXPECT_EQ(PhotoPoseAction(c.pose, true), c.alternate);
  }
}

class PhotoViewerTest : public test::FreshPool {
 protected:
  void SetUp() override {
    test::FreshPool::SetUp();
    // The input state is global; clearing it here and in TearDown keeps a held button or unread
    // wheel steps from reaching another test.
    client::ResetInput();
    // A recognisable cell, so the test of Init can tell that the viewer's character took its place
    // from the hero.
    world::Hero->PositionX = 120;
    world::Hero->PositionY = 130;
    world::Hero->Object.Scale = 1.0f;
  }
  void TearDown() override {
    client::ResetInput();
    test::FreshPool::TearDown();
  }
  static void MouseAt(float x, float y) {
    client::PointerX = x;
    client::PointerY = y;
  }
  // A packed appearance value of an item type (level and options 0).
  static uint32_t Packed(int itemType) { return static_cast<uint32_t>(itemType) << 19; }
  // Lays the words out as a letter carries them, four bytes each with the lowest byte first: item
  // type 3 packs to 0x00180000 and becomes 00 00 18 00. The 13 words take 52 bytes, and anything
  // after them stays zero.
  static std::array<uint8_t, kPhotoAppearanceBytes> Block(const std::array<uint32_t, 13>& words) {
    std::array<uint8_t, kPhotoAppearanceBytes> block{};
    for (size_t w = 0; w < words.size(); ++w)
      for (int b = 0; b < 4; ++b) block[w * 4 + static_cast<size_t>(b)] = static_cast<uint8_t>(words[w] >> (8 * b));
    return block;
  }

  test::ScopedModel player_{assets::MODEL_PLAYER, 300, 4};
  test::RecordingNeighbours neighbours_;
};

TEST_F(PhotoViewerTest, NothingIsDressedOrTurnedBeforeInit) {
  CUIPhotoViewer viewer;
  viewer.SetAngle(45.0f);
  viewer.SetClass(3);
  viewer.Init(-1);
  EXPECT_FALSE(viewer.Initialised()) << "a negative flag does nothing";
  EXPECT_EQ(viewer.Angle(), 0.0f);
  EXPECT_NE(viewer.GetCharacter().Class, 3);
  viewer.Init(0);
  ASSERT_TRUE(viewer.Initialised());
  EXPECT_EQ(viewer.GetCharacter().Object.Type, assets::MODEL_PLAYER);
  EXPECT_EQ(viewer.GetCharacter().PositionX, 120) << "set up at the hero's cell";
  EXPECT_EQ(viewer.GetCharacter().Object.Position[0], -300.0f) << "and kept out of the world";
  EXPECT_NE(world::GetCharacter(1)->Object.Live, 1) << "no pool slot is taken";
}

TEST_F(PhotoViewerTest, StepPosePlaysEachPoseAndLocksIt) {
  CUIPhotoViewer viewer;
  viewer.Init(0);
  viewer.SetClass(0);
  viewer.SetPose(122);
  // Each step starts from the pose the previous one reached: 122 back to 120, on to 122, then on
  // to the first emote, 131.
  EXPECT_EQ(viewer.StepPose(-1), 120);
  EXPECT_EQ(viewer.StepPose(1), 122);
  EXPECT_EQ(viewer.StepPose(1), 131);
  EXPECT_EQ(viewer.GetCharacter().Object.CurrentAction, 187) << "the emote's action for a plain class";
  // The class decides between an emote's two actions. They run in pairs from 187 for pose 131, so
  // pose 133 has 191 and 192, and class 2 gets the second.
  viewer.SetClass(2);
  viewer.SetPose(133);
  EXPECT_EQ(viewer.GetCharacter().Object.CurrentAction, 192) << "class 2 plays the alternate one";
  EXPECT_FALSE(viewer.Mounted());
}

TEST_F(PhotoViewerTest, TheWheelZoomsWithinItsLimitsAndTheRightButtonResets) {
  CUIPhotoViewer viewer;
  viewer.Init(0);
  viewer.SetPosition(100, 100);
  viewer.SetSize(120, 140);
  // The zoom and angle set here are also what the right button brings back near the end of the
  // test.
  viewer.SetZoom(0.8f);
  viewer.SetAngle(90.0f);
  MouseAt(150, 150);
  // Five steps take the zoom from 0.8 to 0.9, which is 0.02 a step.
  client::WheelSteps = 5;
  viewer.DoMouseAction();
  EXPECT_FLOAT_EQ(viewer.Zoom(), 0.9f);
  EXPECT_EQ(client::WheelSteps, 0) << "the wheel is taken";
  // The second push shows that the zoom stays at the limit when more steps arrive.
  for (const int steps : {100, 100}) {
    client::WheelSteps = steps;
    viewer.DoMouseAction();
  }
  EXPECT_FLOAT_EQ(viewer.Zoom(), kPhotoZoomMax);
  client::WheelSteps = -1000;
  viewer.DoMouseAction();
  EXPECT_FLOAT_EQ(viewer.Zoom(), kPhotoZoomMin);

  // A drag turns by the mouse's way across; releasing ends it.
  client::LeftButtonPressed = 1;
  // The press starts the drag and the held button keeps it going, so both are set for the first
  // frame and just the press is cleared for the next.
  client::LeftButtonDown = 1;
  viewer.DoMouseAction();
  client::LeftButtonPressed = 0;
  MouseAt(180, 150);
  viewer.DoMouseAction();
  // The pointer went from 150 to 180 while held, so the angle grew by 30 from 90.
  EXPECT_FLOAT_EQ(viewer.Angle(), 120.0f);
  client::LeftButtonDown = 0;
  // The viewer has to see the released button in a frame of its own before the pointer moves on;
  // that frame ends the drag.
  viewer.DoMouseAction();
  MouseAt(100, 150);
  viewer.DoMouseAction();
  EXPECT_FLOAT_EQ(viewer.Angle(), 120.0f) << "released: no more turning";

  client::RightButtonPressed = 1;
  viewer.DoMouseAction();
  EXPECT_FLOAT_EQ(viewer.Zoom(), 0.8f);
  EXPECT_FLOAT_EQ(viewer.Angle(), 90.0f);

  // The wheel outside the rectangle belongs to someone else.
  client::RightButtonPressed = 0;
  // The rectangle covers 100 to 220 across and 100 to 240 down, so this point is outside it and
  // the wheel steps must be left for another reader.
  MouseAt(10, 10);
  client::WheelSteps = 3;
  viewer.DoMouseAction();
  EXPECT_EQ(client::WheelSteps, 3);
}

// The appearance block comes from another player's letter: an item whose
// model the game folder lacks is left off instead of drawn.
TEST_F(PhotoViewerTest, ALetterBlockDressesOnlyPartsWhoseModelsExist) {
  const int sword = 3;
  const int missingShield = 6 * 512 + 2;
  test::ScopedModel swordModel{assets::MODEL_ITEM + sword, 1, 1};
  assets::BMD& model = swordModel.Model();
  // The mesh count is set by hand and goes back to 0 at the end of the test, while swordModel
  // still holds the model.
  model.NumMeshs = 1;
  CUIPhotoViewer viewer;
  // A block that arrives before Init must be harmless; the dressing that is checked comes from the
  // later call.
  viewer.SetAppearance(Block({}));
  viewer.Init(0);
  std::array<uint32_t, 13> words;
  // A word with all bits set stands for an empty slot, so the two words written next are the sole
  // items in the block.
  words.fill(0xFFFFFFFFu);
  words[0] = Packed(sword);
  words[1] = Packed(missingShield);
  viewer.SetAppearance(Block(words));
  EXPECT_EQ(viewer.GetCharacter().Weapon[0].Type, assets::MODEL_ITEM + sword);
  EXPECT_EQ(viewer.GetCharacter().Weapon[1].Type, -1) << "no model: left off";
  EXPECT_EQ(viewer.Pose(), 122);
  EXPECT_EQ(viewer.FollowerModel(), 0);
  EXPECT_EQ(neighbours_.pets.size(), 0u) << "the photo makes no pets in the world";
  // A short block (a peer's short packet) dresses nothing past its end.
  viewer.SetAppearance(std::span<const uint8_t>(Block(words).data(), 3));
  // Three bytes do not complete even the first four-byte word, so the sword put on by the full
  // block has to come off again and not linger.
  EXPECT_EQ(viewer.GetCharacter().Weapon[0].Type, -1);
  model.NumMeshs = 0;
}

// Item types of -1 in the armour slots dress the character as the world
// dresses a player whose slots are empty (the letter's empty packed values):
// in its class's own body parts, the helm to the boots.
TEST_F(PhotoViewerTest, EmptyArmourSlotsWearTheClassBodyAsTheWorldDressesThem) {
  const int armourItem = 8 * 512 + 1;
  test::ScopedModel armour{assets::MODEL_ITEM + armourItem, 1, 1};
  armour.Model().NumMeshs = 1;
  struct Case {
    const char* name;
    int classCode;
  };
  for (const Case& c : {Case{"FirstClass", 0}, Case{"SecondClass", 0x20}}) {
    SCOPED_TRACE(c.name);
    const int index = world::CCharacterManager::GetClassTableIndex(c.classCode);
    std::vector<std::unique_ptr<test::ScopedModel>> bodies;
    for (int slot = 2; slot <= 6; ++slot) {
      // The class bodies are spaced 60 ids per slot with the class index added: slot 2 is 9684 +
      // index, slot 3 is 9744 + index and slot 6 is 9924 + index.
      bodies.push_back(std::make_unique<test::ScopedModel>(9564 + 60 * slot + index, 1, 1));
      bodies.back()->Model().NumMeshs = 1;
    }
    CUIPhotoViewer letter;
    letter.Init(0);
    letter.SetClass(c.classCode);
    std::array<uint32_t, 13> words;
    words.fill(0xFFFFFFFFu);
    // Word 3 here and entry 3 of the item types below name the same slot, so both viewers wear the
    // same armour and are empty elsewhere.
    words[3] = Packed(armourItem);
    letter.SetAppearance(Block(words));
    CUIPhotoViewer items;
    items.Init(0);
    items.SetClass(c.classCode);
    // Choosing a class is enough to dress the body. Parts count from one lower than slots, hence
    // the part + 1: part 1 is the model of slot 2.
    for (int part = 1; part <= 5; ++part)
      EXPECT_EQ(items.GetCharacter().BodyPart[part].Type, 9564 + 60 * (part + 1) + index) << "the class alone, part " << part;
    std::vector<int> types(13, -1);
    types[3] = armourItem;
    items.SetEquipmentItems(types);
    for (int part = 1; part <= 5; ++part)
      EXPECT_EQ(items.GetCharacter().BodyPart[part].Type, letter.GetCharacter().BodyPart[part].Type) << "part " << part;
    // The loop above would also pass if both routes were wrong in the same way, so these two lines
    // pin the worn armour and one class part to fixed ids.
    EXPECT_EQ(items.GetCharacter().BodyPart[2].Type, assets::MODEL_ITEM + armourItem);
    EXPECT_EQ(items.GetCharacter().BodyPart[1].Type, 9684 + index);
    // The counts go back to 0 before the bodies are destroyed at the end of this pass; the armour
    // is used by both passes and is reset after the loop.
    for (auto& body : bodies) body->Model().NumMeshs = 0;
  }
  armour.Model().NumMeshs = 0;
}

}  // namespace photo_viewer_test
}  // namespace qx::ui::social
