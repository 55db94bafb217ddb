// The sample folder's generated world content as the client reads it: the
// player body, the class parts, the shadow, the monster, the NPC and the
// world objects load through the client's model reader with their bones and
// actions, stand at human height, and their actions move.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "platform/DataFileSystem.h"
#include "tools/writers/GameDataTableWriter.h"
#include "tools/writers/ItemAnswerWriter.h"
#include "tools/writers/ItemModelFixtures.h"
#include "tools/writers/ItemTooltipTableWriter.h"
#include "tools/writers/MonsterModelFixtures.h"
#include "tools/writers/SampleArmourSets.h"
#include "world/PlayerModelLoads.h"
#include "world/StartupLoadTables.h"
#include "assets/ModelIdsBases.h"
#include "assets/ModelManager.h"
#include "tools/demo/DemoHeroGear.h"
#include "tools/writers/DemoServerIni.h"
#include "world/ObjectRecipeTable.h"
#include "world/character/MonsterTypeTable.h"
#include "assets/MeshRenderFlags.h"
#include "tools/writers/StartupAssetFixtures.h"
#include "tests/support/TempGameFolder.h"
#include "tools/sample/SampleWorldContent.h"

namespace qx::sample {
namespace {

// World units of a terrain cell.
constexpr float kCell = 100.0f;

// The bone matrices of one pose.
struct BonePose {
  client::Matrix34 bones[assets::kMaxModelBones];
};

struct Extent {
  float low = 1e9f;
  float high = -1e9f;
  float Height() const { return high - low; }
};

class SampleWorldContentTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new test::TempGameFolder();
    WriteSampleWorldContent(folder_->Path());
    client::data::ClearPathCache();
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }

  // Reads a model of the folder (path with '/') as the client does.
  static std::unique_ptr<assets::BMD> Load(const std::string& path) {
    auto model = std::make_unique<assets::BMD>();
    const size_t slash = path.rfind('/');
    std::string folder = path.substr(0, slash + 1);
    std::replace(folder.begin(), folder.end(), '/', '\\');
    EXPECT_TRUE(model->Open(folder, path.substr(slash + 1))) << path;
    return model;
  }

  // The bones of a model in its action's key (no turn, no scale, at the origin).
  static std::unique_ptr<BonePose> Pose(assets::BMD& model, int action, int key) {
    auto pose = std::make_unique<BonePose>();
    model.CurrentAction = static_cast<uint16_t>(action);
    const float none[3] = {0.0f, 0.0f, 0.0f};
    assets::Animation(model, pose->bones, static_cast<float>(key), static_cast<float>(key),
                      static_cast<uint16_t>(action), none, none, false, false);
    return pose;
  }

  // The heights the model's vertices reach, skinned by the given bones.
  // The height of the meshes a pose puts on the screen (all but skipMesh).
  static Extent SkinnedExtent(assets::BMD& model, const std::unique_ptr<BonePose>& pose, Extent extent = {},
                              int skipMesh = -1) {
    std::vector<bool> shown(static_cast<size_t>(std::max<int>(model.NumMeshs, 0)), true);
    if (skipMesh >= 0 && skipMesh < model.NumMeshs) shown[static_cast<size_t>(skipMesh)] = false;
    return SkinnedExtent(model, pose, shown, extent);
  }
  // The same of the meshes marked shown.
  static Extent SkinnedExtent(assets::BMD& model, const std::unique_ptr<BonePose>& pose,
                              const std::vector<bool>& shown, Extent extent = {}) {
    const float zero[3] = {0.0f, 0.0f, 0.0f};
    assets::OrientedBox box;
    assets::Transform(model, pose->bones, zero, zero, box, false, 0.0f);
    for (int m = 0; m < model.NumMeshs; ++m) {
      if (!shown[static_cast<size_t>(m)]) continue;
      for (int v = 0; v < model.Meshs[static_cast<size_t>(m)].NumVertices; ++v) {
        extent.low = std::min(extent.low, assets::SkinnedPositions[m][v][2]);
        extent.high = std::max(extent.high, assets::SkinnedPositions[m][v][2]);
      }
    }
    return extent;
  }

  // How far the bone that moves most travels between two keys of an action.
  static float LargestBoneTravel(assets::BMD& model, int action, int keyA, int keyB) {
    const std::unique_ptr<BonePose> a = Pose(model, action, keyA);
    const std::unique_ptr<BonePose> b = Pose(model, action, keyB);
    float largest = 0.0f;
    for (int i = 0; i < model.NumBones; ++i) {
      float d2 = 0.0f;
      for (int k = 0; k < 3; ++k) {
        const float d = a->bones[i][k][3] - b->bones[i][k][3];
        d2 += d * d;
      }
      largest = std::max(largest, std::sqrt(d2));
    }
    return largest;
  }

  static test::TempGameFolder* folder_;
};

test::TempGameFolder* SampleWorldContentTest::folder_ = nullptr;

TEST_F(SampleWorldContentTest, ThePlayerBodyIsASkeletonWithEveryTunedAction) {
  std::unique_ptr<assets::BMD> body = Load("Data/Player/Player.bmd");
  EXPECT_EQ(body->NumMeshs, 0) << "a body with meshes ends the client";
  EXPECT_EQ(body->NumBones, kHumanBoneCount);
  EXPECT_EQ(body->NumActions, test::kPlayerBodyActions);
  EXPECT_EQ(body->FindBone("Head"), kHead);
  // The client holds a player's weapons on bones 33 and 42.
  EXPECT_EQ(body->FindBone("HandRight"), 33);
  EXPECT_EQ(body->FindBone("HandLeft"), 42);
}

// The client hangs a player's signs (the siege side marks) 120 units along
// the x axis of bone 20 and draws them at that height: over the head, clear
// of it, whatever the body does.
TEST_F(SampleWorldContentTest, TheSignBoneHoldsASignClearOverTheHeadInEveryMotion) {
  std::unique_ptr<assets::BMD> body = Load("Data/Player/Player.bmd");
  EXPECT_EQ(body->FindBone("HeadSign"), 20);
  const float along[3] = {120.0f, 0.0f, 0.0f};
  for (int action : {kPlayerStandActions[0], kPlayerWalkActions[0], kPlayerAttackAction}) {
    for (int key = 0; key < 8; key += 3) {
      SCOPED_TRACE("action " + std::to_string(action) + " key " + std::to_string(key));
      const std::unique_ptr<BonePose> pose = Pose(*body, action, key);
      Extent figure;
      for (int kind = 0; kind < 5; ++kind) {
        std::unique_ptr<assets::BMD> part = Load(SamplePlayerPartFile(kind, 0));
        figure = SkinnedExtent(*part, pose, figure);
      }
      float sign[3];
      assets::TransformPosition(*body, pose->bones[20], along, sign, false);
      // The mark is 64 units high about that point.
      EXPECT_GT(sign[2] - 32.0f, figure.high) << "the head reaches " << figure.high;
      EXPECT_LT(sign[2] - 32.0f, figure.high + 60.0f) << "and the sign stays near it";
    }
  }
}

TEST_F(SampleWorldContentTest, TheAttackTurnsTheRightHandsBladeThroughAWideFlatArc) {
  // Where a held blade's tip lies (120 units along -y of the hand, as the
  // trail is laid), seen from above, at the keys the trail is drawn over.
  std::unique_ptr<assets::BMD> body = Load("Data/Player/Player.bmd");
  float lowest = 1e9f, highest = -1e9f;
  for (int key = 3; key < body->Actions[kPlayerAttackAction].NumKeys; ++key) {
    const std::unique_ptr<BonePose> pose = Pose(*body, kPlayerAttackAction, key);
    const client::Matrix34& hand = pose->bones[kHandRight];
    const float tipX = hand[0][3] - 120.0f * hand[0][1];
    const float tipY = hand[1][3] - 120.0f * hand[1][1];
    const float heading = std::atan2(tipX - hand[0][3], -(tipY - hand[1][3]));
    lowest = std::min(lowest, heading);
    highest = std::max(highest, heading);
  }
  EXPECT_GT(highest - lowest, 1.5f) << "the tip sweeps across the front of the figure";
}

// At every class step the client reads: an evolved hero (the demo's master
// at her second evolution, base class 2 at step 3) wears that step's parts.
TEST_F(SampleWorldContentTest, EveryClassWearsFivePartsOfHumanHeightOnTheBodyBonesAtEachStep) {
  std::unique_ptr<assets::BMD> body = Load("Data/Player/Player.bmd");
  const std::unique_ptr<BonePose> stand = Pose(*body, kPlayerStandActions[0], 0);
  EXPECT_TRUE(folder_->Exists("Data/Player/ArmorClass303.bmd")) << "the master's armour of her step";
  EXPECT_FALSE(folder_->Exists("Data/Player/HelmClass204.bmd")) << "a three-stage class has no second step";
  for (int c = 0; c < kSampleBodyClasses; ++c) {
    for (int step = 1; step <= 4; ++step) {
      if (step == 2 && !world::ClassHasSecondStepParts(c + 1)) continue;
      SCOPED_TRACE("class " + std::to_string(c) + " step " + std::to_string(step));
      Extent figure;
      for (int kind = 0; kind < 5; ++kind) {
        const std::string file = SamplePlayerPartFile(kind, c, step);
        ASSERT_TRUE(folder_->Exists(file)) << file;
        std::unique_ptr<assets::BMD> part = Load(file);
        ASSERT_EQ(part->NumMeshs, 1) << file;
        // The part is drawn with the body's bones when it asks for no more of them.
        EXPECT_LE(part->NumBones, body->NumBones);
        const std::string texture(part->Textures[0].data());
        EXPECT_TRUE(folder_->Exists("Data/Player/" + texture.substr(0, texture.rfind('.')) + ".OZJ")) << texture;
        figure = SkinnedExtent(*part, stand, figure);
      }
      EXPECT_NEAR(figure.low, 0.0f, 2.0f) << "the feet stand on the ground";
      EXPECT_GE(figure.Height(), 150.0f);
      EXPECT_LE(figure.Height(), 210.0f);
    }
  }
}

TEST_F(SampleWorldContentTest, EveryCollectionPieceIsNamedDescribedAndDrawnAsTheBagsArmourIs) {
  const std::vector<test::ItemTableRow> items = test::SampleItemTableRows();
  const std::vector<test::ItemTooltipRow> tooltips = test::SampleItemTooltipRows();
  for (const test::SampleArmourSet& set : test::SampleArmourSets()) {
    for (const test::SampleArmourPiece& piece : set.pieces) {
      const int type = piece.Type(set.index);
      SCOPED_TRACE(piece.name + " (" + std::to_string(type / 512) + "/" + std::to_string(type % 512) + ")");
      const auto row = std::find_if(items.begin(), items.end(), [&](const test::ItemTableRow& r) { return r.type == type; });
      ASSERT_NE(row, items.end()) << "the item table names it";
      EXPECT_EQ(row->name, piece.name);
      EXPECT_EQ(row->defense, piece.defense);
      EXPECT_TRUE(std::any_of(tooltips.begin(), tooltips.end(),
                              [&](const test::ItemTooltipRow& r) { return r.type == type && r.name == piece.name; }))
          << "the tooltip table describes it";
      const std::unique_ptr<assets::BMD> model = Load("Data/Player/" + test::SampleArmourModelFile(piece.kind, set.index));
      const std::unique_ptr<assets::BMD> part = Load(SamplePlayerPartFile(piece.kind, set.lookClass));
      ASSERT_EQ(model->NumMeshs, 1);
      EXPECT_EQ(model->Meshs[0].NumVertices, part->Meshs[0].NumVertices) << "its set's class's own part";
      EXPECT_STREQ(model->Textures[0].data(), part->Textures[0].data()) << "in that class's colours";
    }
  }
}

// What the demo server hands over or keeps for the hero (the gatekeeper's
// ticket, the jewel bank's jewels) is named in the item and tooltip tables
// and has its model, so no row or chat line shows a bare count or a lone
// "no inventário".
TEST_F(SampleWorldContentTest, EveryItemTheDemoHandsOverIsNamedAndModelled) {
  // The item models come with the rest of the sample's game folder.
  test::WriteSampleItemModels(folder_->Path());
  const std::vector<test::ItemTableRow> items = test::SampleItemTableRows();
  const std::vector<test::ItemTooltipRow> tooltips = test::SampleItemTooltipRows();
  const struct {
    int type;
    const char* model;
  } handed[] = {{14 * 512 + 13, "Data/Item/Jewel01.bmd"},
                {test::kSampleSoulJewelItemType, "Data/Item/Jewel02.bmd"},
                {test::kSampleLifeJewelItemType, "Data/Item/Jewel03.bmd"},
                {test::kSampleCastleTicketItemType, "Data/Item/partCharge1/entrancered.bmd"}};
  for (const auto& item : handed) {
    SCOPED_TRACE(std::to_string(item.type / 512) + "/" + std::to_string(item.type % 512));
    const auto row = std::find_if(items.begin(), items.end(), [&](const test::ItemTableRow& r) { return r.type == item.type; });
    ASSERT_NE(row, items.end()) << "the item table names it";
    EXPECT_FALSE(row->name.empty());
    EXPECT_TRUE(std::any_of(tooltips.begin(), tooltips.end(),
                            [&](const test::ItemTooltipRow& r) { return r.type == item.type && r.name == row->name; }))
        << "the tooltip table describes it";
    EXPECT_NE(Load(item.model), nullptr) << item.model;
  }
}

// Every item a demo hero wears as he enters is named in the item table,
// described in the tooltip table under that name (the bag's slot shows no
// tooltip for an item the table lacks) and has the model file the client's
// model table opens for its type (the slot draws nothing without it): the
// bow heroes' bow and quiver met both.
TEST_F(SampleWorldContentTest, EveryItemADemoHeroWearsIsNamedDescribedAndModelled) {
  test::WriteSampleItemModels(folder_->Path());
  client::data::ClearPathCache();
  const std::vector<test::ItemTableRow> items = test::SampleItemTableRows();
  const std::vector<test::ItemTooltipRow> tooltips = test::SampleItemTooltipRows();
  constexpr uint16_t kLastWornPosition = 11;
  for (const test::DemoRosterHero& hero : test::kDemoRoster) {
    for (const test::InventoryRecord& record : demo::DemoHeroInventory(hero.name)) {
      if (record.position > kLastWornPosition) continue;
      const int type = test::ItemTypeOfBytes(record.item);
      SCOPED_TRACE(std::string(hero.name) + " slot " + std::to_string(record.position) + ": " +
                   std::to_string(type / 512) + "/" + std::to_string(type % 512));
      const auto row = std::find_if(items.begin(), items.end(), [&](const test::ItemTableRow& r) { return r.type == type; });
      ASSERT_NE(row, items.end()) << "the item table names it";
      EXPECT_TRUE(std::any_of(tooltips.begin(), tooltips.end(),
                              [&](const test::ItemTooltipRow& r) { return r.type == type && r.name == row->name; }))
          << "the tooltip table describes " << row->name;
      // Weapons and the like are item models; worn armour is a player part.
      const world::ModelLoadRow* model = nullptr;
      for (std::span<const world::ModelLoadRow> table : {world::ItemModelRows(), world::PlayerPartModelRows()})
        for (const world::ModelLoadRow& r : table)
          if (model == nullptr && r.model == assets::MODEL_ITEM + type) model = &r;
      ASSERT_NE(model, nullptr) << "the client opens a model for it";
      std::string folder = model->folder;
      std::replace(folder.begin(), folder.end(), '\\', '/');
      Load(folder + assets::ModelFileName(model->baseName, model->number));
    }
  }
}

TEST_F(SampleWorldContentTest, ThePlayedPlayerActionsMoveTheBody) {
  std::unique_ptr<assets::BMD> body = Load("Data/Player/Player.bmd");
  std::vector<int> actions(kPlayerStandActions.begin(), kPlayerStandActions.end());
  actions.insert(actions.end(), kPlayerWalkActions.begin(), kPlayerWalkActions.end());
  actions.push_back(kPlayerAttackAction);
  actions.push_back(kPlayerDeathAction);
  for (int action : actions) {
    SCOPED_TRACE("action " + std::to_string(action));
    ASSERT_GE(body->Actions[static_cast<size_t>(action)].NumKeys, 4);
    EXPECT_GT(LargestBoneTravel(*body, action, 0, 2), 4.0f);
  }
  EXPECT_EQ(PlayerMotionOf(kPlayerDeathAction), PlayerMotion::kDeath);
  EXPECT_EQ(PlayerMotionOf(kPlayerAttackAction), PlayerMotion::kAttack);
  // The last key of the death lies on the ground.
  const int last = body->Actions[kPlayerDeathAction].NumKeys - 1;
  EXPECT_LT(Pose(*body, kPlayerDeathAction, last)->bones[kHead][2][3], 40.0f);
}

TEST_F(SampleWorldContentTest, TheShadowHasMeshesOnTheBodyBones) {
  std::unique_ptr<assets::BMD> shadow = Load("Data/Player/Shadow01.bmd");
  EXPECT_GE(shadow->NumMeshs, 1);
  EXPECT_EQ(shadow->NumBones, kHumanBoneCount);
  std::unique_ptr<assets::BMD> body = Load("Data/Player/Player.bmd");
  EXPECT_GE(SkinnedExtent(*shadow, Pose(*body, 1, 0)).Height(), 150.0f);
}

struct CreatureCase {
  const char* name;
  std::string file;
  int bones;
  float worldScale;  // the object scale the client gives it
  int hiddenMesh;    // the mesh the type's own look hides, -1 none
};

TEST_F(SampleWorldContentTest, TheMonsterAndTheNpcStandAtHumanHeightAndTheirActionsMove) {
  const CreatureCase cases[] = {
      {"monster", test::MonsterModelPath(test::kSampleMonsterType), kBeastBoneCount, 0.8f,
       world::FindMonsterTypeRow(test::kSampleMonsterType)->hiddenMesh},
      {"npc", test::kSampleNpcModelFile, kHumanBoneCount, 1.0f, -1},
  };
  for (const CreatureCase& creature : cases) {
    SCOPED_TRACE(creature.name);
    std::unique_ptr<assets::BMD> model = Load(creature.file);
    EXPECT_EQ(model->NumBones, creature.bones);
    EXPECT_EQ(model->NumActions, kCreatureActions);
    ASSERT_GE(model->NumMeshs, 1);
    // What the client shows of it stands at human height.
    const Extent standing = SkinnedExtent(*model, Pose(*model, kCreatureStand, 0), {}, creature.hiddenMesh);
    EXPECT_NEAR(standing.low, 0.0f, 2.0f);
    EXPECT_GE(standing.Height() * creature.worldScale, 150.0f);
    EXPECT_LE(standing.Height() * creature.worldScale, 200.0f);
    for (int action : {kCreatureStand, kCreatureWalk, kCreatureAttack, kCreatureDeath}) {
      SCOPED_TRACE("action " + std::to_string(action));
      EXPECT_GT(LargestBoneTravel(*model, action, 0, 3), 4.0f);
    }
    const int last = model->Actions[kCreatureDeath].NumKeys - 1;
    EXPECT_LT(SkinnedExtent(*model, Pose(*model, kCreatureDeath, last), {}, creature.hiddenMesh).high,
              0.6f * standing.high)
        << "the death ends on the ground";
  }
}

// The meshes of a creature's model that the client draws lit in their own
// picture's colours: those its model's recipe names without the bright
// (added) flag, or every mesh but its type's blend mesh where no recipe draws it.
std::vector<bool> LitMeshes(int type, int meshes) {
  const world::MonsterTypeRow* row = world::FindMonsterTypeRow(type);
  std::vector<bool> lit(static_cast<size_t>(meshes), false);
  const world::ObjectRecipe* recipe =
      row ? world::FindObjectRecipeAfterHooks(world::MonsterRowModel(*row, type), 0) : nullptr;
  if (!recipe) {
    for (int m = 0; m < meshes; ++m) lit[static_cast<size_t>(m)] = !row || m != row->blendMesh;
    return lit;
  }
  for (const world::RecipeStep& step : recipe->steps) {
    if ((step.flags & assets::RenderFlag::Bright) != 0) continue;
    if (step.op == world::RecipeStep::kBody) std::fill(lit.begin(), lit.end(), true);
    if (step.op == world::RecipeStep::kMesh && step.mesh >= 0 && step.mesh < meshes)
      lit[static_cast<size_t>(step.mesh)] = true;
  }
  return lit;
}

// Every NPC shows his body in his picture's colours: a model whose own look
// draws mesh 0 as an added glow (the duel keeper's) that held his whole body
// on mesh 0 drew him almost white.
TEST_F(SampleWorldContentTest, EveryNpcsBodyIsOnTheMeshesHisLookDrawsLit) {
  for (const test::SampleNpc& npc : test::kSampleNpcs) {
    if (std::string(npc.modelFile).empty()) continue;
    SCOPED_TRACE(npc.modelFile);
    std::unique_ptr<assets::BMD> model = Load(npc.modelFile);
    const Extent lit = SkinnedExtent(*model, Pose(*model, kCreatureStand, 0), LitMeshes(npc.type, model->NumMeshs));
    EXPECT_GE(lit.Height(), 150.0f) << "the lit meshes hold no whole body";
  }
}

TEST_F(SampleWorldContentTest, WorldObjectsStandOnTheGroundAroundTheJoinCell) {
  const std::vector<test::WorldObjectSpec> objects = SampleWorldObjects();
  ASSERT_GE(objects.size(), 4u);
  for (const test::WorldObjectSpec& object : objects) {
    SCOPED_TRACE("type " + std::to_string(object.type));
    const float dx = object.position[0] / kCell - (kJoinCellX + 0.5f);
    const float dy = object.position[1] / kCell - (kJoinCellY + 0.5f);
    EXPECT_LE(std::hypot(dx, dy), 7.0f) << "on screen beside the hero";
    EXPECT_GE(std::hypot(dx, dy), 1.0f) << "not on the hero's own cell";
    const int cellX = static_cast<int>(object.position[0] / kCell);
    const int cellY = static_cast<int>(object.position[1] / kCell);
    EXPECT_FLOAT_EQ(object.position[2], test::SampleWorldGroundHeight(cellX, cellY));
    char model[48];
    std::snprintf(model, sizeof(model), "Data/Object2/Object%02d.bmd", object.type + 1);
    std::unique_ptr<assets::BMD> loaded = Load(model);
    EXPECT_GE(loaded->NumMeshs, 1);
    EXPECT_GE(SkinnedExtent(*loaded, Pose(*loaded, 0, 0)).Height(), 60.0f);
  }
  EXPECT_TRUE(folder_->Exists("Data/World2/EncTerrain2.obj"));
}

}  // namespace
}  // namespace qx::sample
