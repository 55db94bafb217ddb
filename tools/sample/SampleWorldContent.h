// The living part of the sample game folder, generated here: the player
// body skeleton with its actions and the five body parts of every class,
// the shadow body, the sample monster and NPC, and a few world objects
// beside the hero's join cell in world 1, each with its palette picture.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/writers/ModelFileWriter.h"
#include "tools/writers/MonsterModelFixtures.h"
#include "tools/writers/TerrainFileWriter.h"

namespace qx::sample {

// Every base class the client draws, 0 to 14, at the first evolution step
// (HelmClass01 .. HelmClass15): the demo account plays 0 to 6.
inline constexpr int kSampleBodyClasses = 15;
// The bones of a humanoid figure (the player body, its parts, the shadow and the NPC).
enum HumanBone : int16_t {
  kHips,
  kSpine,
  kHead,
  kArmLeft,
  kForearmLeft,
  kArmRight,
  kForearmRight,
  kThighLeft,
  kShinLeft,
  kThighRight,
  kShinRight,
  // The bone on the head the client hangs a player's signs from (the siege
  // side marks, 120 units along its x axis): turned so that x points up.
  kHeadSign = 20,
  // The bones the client holds a player's weapons on (the right and the left
  // hand); the ones between them move with the hips and hold nothing.
  kHandRight = 33,
  kHandLeft = 42,
  // The upper back, where the client hangs a player's wings.
  kBack = 47,
  kHumanBoneCount
};
// The bones of the monster, a horned beast on four legs: twelve that move
// it and, last, the brow bone its attacks start from (its type's weapon
// link bone, 42).
inline constexpr int kBeastBrowBone = 42;
inline constexpr int kBeastBoneCount = kBeastBrowBone + 1;

// What a player body action shows.
enum class PlayerMotion { kIdle, kWalk, kAttack, kDeath };
PlayerMotion PlayerMotionOf(int action);
// The actions the client plays for an unarmed player: standing (class 2, class
// 5 and class 6 have their own), walking (the alternative classes' 16),
// running, attacking and dying.
inline constexpr std::array<int, 4> kPlayerStandActions = {1, 2, 3, 283};
inline constexpr std::array<int, 3> kPlayerWalkActions = {15, 16, 25};
inline constexpr int kPlayerAttackAction = 38;
inline constexpr int kPlayerDeathAction = 231;
// Monster and NPC actions: 0 stand, 1 second stand, 2 walk, 3 and 4 attacks,
// 5 hit, 6 death, 7 run.
inline constexpr int kCreatureStand = 0;
inline constexpr int kCreatureWalk = 2;
inline constexpr int kCreatureAttack = 3;
inline constexpr int kCreatureDeath = 6;
inline constexpr int kCreatureActions = 8;

// Data/Player/Player.bmd: the skeleton and actions, no meshes.
test::ModelSpec SamplePlayerBodySpec();
// Data/Player/<Helm|Armor|Pant|Glove|Boot>ClassNN.bmd of kind 0..4 and base
// class 0..6, bound to the body's bones.
test::ModelSpec SamplePlayerPartSpec(int kind, int baseClass);
std::string SamplePlayerPartFile(int kind, int baseClass);
// Data/Player/Shadow01.bmd: a plain silhouette bound to the body's bones.
test::ModelSpec SampleShadowSpec();
// The sample monster and the sample NPC, with their own skeletons and actions.
test::ModelSpec SampleMonsterSpec();
test::ModelSpec SampleNpcSpec();
// The model of one of the sample NPCs (test::kSampleNpcs), in its own colours.
test::ModelSpec SampleNpcModelSpec(const test::SampleNpc& npc);
// The world objects of world 1 around the join cell, and their models
// ("Object01.bmd" ... of world 1's object folder, by type).
std::vector<test::WorldObjectSpec> SampleWorldObjects();
test::ModelSpec SampleWorldObjectSpec(int type);
inline constexpr int kSampleObjectTypes = 5;
// The brazier of world 1, whose flames burn through the map-object ambience.
inline constexpr int kSampleBrazierType = 41;
// The hero's join cell of world 1.
inline constexpr int kJoinCellX = 130;
inline constexpr int kJoinCellY = 120;

// Writes all of the above (models and pictures) under root, over what the
// minimal folder holds at those paths.
void WriteSampleWorldContent(const std::filesystem::path& root);

struct SampleMediaWritten {
  bool music = false;
  bool video = false;
};
// The sample folder of the README's run: the minimal game folder, the living
// world content, and the login music and video when ffmpeg can make them.
SampleMediaWritten WriteSampleGameFolder(const std::filesystem::path& root);

}  // namespace qx::sample
