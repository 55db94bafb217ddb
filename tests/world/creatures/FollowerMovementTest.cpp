/*
 * Drives the per-frame movement of followers and checks what they take from their owner. Mounts
 * are placed under the rider, copy his angle, choose their action and speed from his, and fade to
 * 0 where they may not show; the walking pet keeps its own position and chooses by distance and
 * time. Tests spawn through the manager, set the owner's state, advance the clock and then call
 * MoveFollower directly, or MoveFollowers where the owner's death matters. World, cells and the
 * fake clock are shared state that each case sets as it needs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/world/creatures/CreatureScene.h"
#include "world/CustomFollowers.h"
#include "world/character/CharacterModelIds.h"

namespace qx::world {
namespace follower_movement_test {

class FollowerMovementTest : public testing::CreatureScene {
 protected:
  // Returns the first record of the slot, which is the new follower only if the slot was empty.
  // The loops below therefore remove the owner's followers before each spawn.
  CreatureRecord& Spawn(int model, int slot = 0) {
    GetGoboidManager()->SpawnForOwner(model, owner_.Position, &owner_, 0, slot);
    return GetGoboidManager()->Record(slot, 0);
  }
  OBJECT& owner_ = hero_.Object;
};

TEST_F(FollowerMovementTest, TheMountGateHidesMountsOnSafeCellsOutOfTheirRideAndOnFreshRiders) {
  struct Case {
    const char* name;
    int model;
    int ownerAction;
    bool safeCell;
    bool forced;
    bool fresh;
    float alpha;
  } cases[] = {
      {"a fenrir rider at full gallop", 502, 110, false, false, false, 1.0f},
      {"on a safe cell", 502, 110, true, false, false, 0.0f},
      {"on a safe cell in a preview window", 502, 110, true, true, false, 1.0f},
      {"standing, not riding", 502, 1, false, false, false, 0.0f},
      {"a horse rider in action 83", 344, 83, false, false, false, 0.0f},
      {"a unicorn rider walking", 351, 36, false, false, false, 1.0f},
      {"a player object just made", 351, 36, false, false, true, 0.0f},
  };
  for (const Case& c : cases) {
    GetGoboidManager()->RemoveOwner(&owner_, -1);
    CreatureRecord& r = Spawn(c.model);
    owner_.CurrentAction = static_cast<uint16_t>(c.ownerAction);
    // The fake clock starts at 100000 ms, so a time of 0 is well past the two seconds of hiding,
    // while the current time falls inside them.
    owner_.LastSkillTime = c.fresh ? SteadyClockNow() : 0;
    SetCells(c.safeCell ? kTerrainSafeZone : 0);
    // Starting halfway makes both outcomes visible: a shown mount must go up to 1 and a hidden one
    // down to 0.
    r.Alpha = 0.5f;
    Frame();
    MoveFollower(r, c.forced);
    EXPECT_FLOAT_EQ(r.Alpha, c.alpha) << c.name;
    if (c.alpha > 0.0f) {
      EXPECT_FLOAT_EQ(r.Position[0], owner_.Position[0]) << c.name << ": carried under the rider";
    }
  }
}

TEST_F(FollowerMovementTest, MountsTakeTheirActionAndPlaceFromTheRider) {
  struct Case {
    const char* name;
    int world;
    int model;
    int ownerAction;
    int action;
    float speed;
    // Compared with the rider's height minus the mount's, so 30 means the mount is placed 30 units
    // lower than he is.
    float below;  // how far under the rider
  } cases[] = {
      {"fenrir run", 1, 502, 126, 1, 1.0f, 0.0f},
      {"fenrir walk", 1, 502, 110, 2, 0.6f, 0.0f},
      {"fenrir attack", 1, 502, 163, 3, 0.4f, 0.0f},
      {"horse charge", 1, 344, 87, 3, 0.34f, 0.0f},
      {"horse skill", 1, 344, 88, 5, 1.0f, 0.0f},
      {"unicorn walk", 1, 351, 36, 2, 0.34f, 0.0f},
      {"pegasus walking on the ground", 1, 441, 36, 2, 0.34f, 30.0f},
      {"pegasus flying in world 10", 10, 441, 36, 3, 0.34f, 10.0f},
      {"pegasus idle in the air", 10, 441, 13, 1, 0.34f, 10.0f},
  };
  for (const Case& c : cases) {
    SetWorld(c.world);
    GetGoboidManager()->RemoveOwner(&owner_, -1);
    CreatureRecord& r = Spawn(c.model);
    owner_.CurrentAction = static_cast<uint16_t>(c.ownerAction);
    owner_.Angle[2] = 45.0f;
    Frame();
    MoveFollower(r, false);
    EXPECT_EQ(r.CurrentAction, c.action) << c.name;
    EXPECT_FLOAT_EQ(r.AnimationSpeed, c.speed) << c.name;
    EXPECT_FLOAT_EQ(owner_.Position[2] - r.Position[2], c.below) << c.name;
    EXPECT_FLOAT_EQ(r.Angle[2], 45.0f) << c.name;
  }
}

TEST_F(FollowerMovementTest, AFollowerDiesWithItsOwnerInTheMainSceneExceptInTheDuelWorlds) {
  // In world 1 the follower goes with its owner, in world 66 it stays. The owner is made live
  // again before each spawn and dies after it.
  for (const auto& [world, stays] : {std::pair{1, false}, std::pair{66, true}}) {
    SetWorld(world);
    GetGoboidManager()->RemoveOwner(&owner_, -1);
    owner_.Live = 1;
    CreatureRecord& r = Spawn(7960);
    owner_.Live = 0;
    GetGoboidManager()->MoveFollowers();
    EXPECT_EQ(r.Live != 0, stays) << "world " << world;
  }
  owner_.Live = 1;
}

// The charging mount's dust trail while its rider charges belongs to the
// rider, not to the hero, and its stomp strikes once the counter passes 20.
TEST_F(FollowerMovementTest, TheChargingMountsTrailIsItsRidersAndItsStompRestartsAfterTheStrike) {
  // A character other than the hero is used on purpose: with the hero as rider, a trail wrongly
  // credited to the hero would pass unnoticed.
  CHARACTER& rider = *GetCharacter(7);
  rider.Object.Type = MODEL_PLAYER;
  rider.Object.Live = 1;
  rider.Object.Kind = 1;
  rider.Object.LastSkillTime = 0;
  PlaceAtCell(rider.Object, 120, 120);
  rider.Object.CurrentAction = 87;
  GetGoboidManager()->SpawnForOwner(344, rider.Object.Position, &rider.Object, 0, 0);
  CreatureRecord& horse = GetGoboidManager()->Record(0, 0);
  Frame();
  MoveFollower(horse, false);
  ASSERT_EQ(horse.CurrentAction, 3);
  // Without this check the loop below would pass on an empty list and prove nothing.
  ASSERT_FALSE(blurs_.points.empty());
  for (const test::BlurRecord& p : blurs_.points) EXPECT_EQ(p.owner, &rider) << "the trail is the rider's";

  // The stomp outside frames 8..9.5: the counter climbs by the tick factor,
  // the strike falls once it passes 20 and the count starts again at -3.
  horse.StepCounter = {0.0, 0.0};
  horse.AnimationFrame = 2.0f;
  auto strikes = [&] {
    int n = 0;
    for (const test::SpawnRecord& s : effects_.records) n += s.what == test::SpawnRecord::kEffect && s.type == 419;
    return n;
  };
  effects_.records.clear();
  // From 0, nineteen calls bring no strike. The twentieth strikes and leaves the counter at -3,
  // and the one after it brings it to -2 without a second strike.
  for (int i = 0; i < 19; ++i) MountStompEffect(&horse, assets::GetModel(344));
  EXPECT_EQ(strikes(), 0);
  MountStompEffect(&horse, assets::GetModel(344));
  EXPECT_EQ(strikes(), 1);
  EXPECT_EQ(horse.StepCounter.current, -3.0);
  // The byte counter holds the same -3 as an unsigned byte, 256 - 3 = 253.
  EXPECT_EQ(horse.ByteCounter, 253);
  MountStompEffect(&horse, assets::GetModel(344));
  EXPECT_EQ(strikes(), 1);
  EXPECT_EQ(horse.StepCounter.current, -2.0);
  // This character comes from the shared character table and not from the fixture, so the test
  // takes it out of play itself.
  rider.Object.Live = 0;
  GetGoboidManager()->RemoveOwner(&rider.Object, -1);
}

TEST_F(FollowerMovementTest, TheWalkingPetRunsRestsAndJumpsAfterItsOwner) {
  RegisterCustomFollower(6657, 7961, 13, 1.0f);
  GetGoboidManager()->SpawnForItem(6657, owner_.Position, &owner_, 0, 1);
  CreatureRecord& pet = GetGoboidManager()->Record(1, 0);
  ASSERT_EQ(pet.MountKind, 13);
  // The type is changed after the spawn, so the record keeps kind 13 from the custom entry but no
  // longer counts as the guardian model.
  pet.Type = 300;  // a pet model without the guardian's flight

  // Beyond 150 it runs toward the owner; exactly in line on x it stands.
  pet.Position[0] = owner_.Position[0] - 400.0f;
  pet.Position[1] = owner_.Position[1] - 400.0f;
  Frame();
  MoveFollower(pet, false);
  EXPECT_GT(pet.Position[0], owner_.Position[0] - 400.0f);
  EXPECT_GT(pet.Position[1], owner_.Position[1] - 400.0f);
  EXPECT_EQ(pet.CurrentAction, 2);
  EXPECT_FLOAT_EQ(pet.AnimationSpeed, 0.89f);
  pet.Position[0] = owner_.Position[0];
  pet.Position[1] = owner_.Position[1] - 400.0f;
  MoveFollower(pet, false);
  EXPECT_FLOAT_EQ(pet.Position[1], owner_.Position[1] - 400.0f) << "in line with the owner it does not move";

  // Between 70 and 150: 800 ms of action 1 and the rest of 12 s of action 0.
  pet.Position[0] = owner_.Position[0] - 100.0f;
  pet.Position[1] = owner_.Position[1];
  clock_.Set(20000.0);
  // An action of -1 marks the moments when a cycle starts and the action must be left alone. The
  // first cycle starts at 20000, plays action 1 until 20800 and action 0 until 32000; the call at
  // 32100 starts the next one.
  struct Step {
    double at;
    int action;
  } steps[] = {{20000.0, -1}, {20100.0, 1}, {20700.0, 1}, {20900.0, 0}, {31900.0, 0}, {32100.0, -1}, {32200.0, 1}};
  for (const Step& s : steps) {
    clock_.Set(s.at);
    // 9 is an action the pet does not choose here, so reading it back means that the call wrote
    // none.
    pet.CurrentAction = 9;
    pet.Position[0] = owner_.Position[0] - 100.0f;
    MoveFollower(pet, false);
    if (s.action >= 0) EXPECT_EQ(pet.CurrentAction, s.action) << s.at;
    else EXPECT_EQ(pet.CurrentAction, 9) << s.at << ": a new cycle starts";
  }

  // 900 or more away, it jumps most of the way in one frame.
  pet.Position[0] = owner_.Position[0] - 2000.0f;
  pet.Position[1] = owner_.Position[1] - 10.0f;
  MoveFollower(pet, false);
  // From about 2000 units away, a single call must bring it within 600 on x.
  EXPECT_LT(std::abs(pet.Position[0] - owner_.Position[0]), 600.0f);
  EXPECT_FLOAT_EQ(pet.Position[2], owner_.Position[2]) << "it walks at its owner's height";
}

}  // namespace follower_movement_test
}  // namespace qx::world
