// The later steps of a character's frame: the glows of the monster models,
// the world modules' chain for the other models, the custom bone effects and
// the periodic mark effect, the dark-spirit companion and the summoner's
// book, through the spawn recorder and the type-effect services' recorder.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/world/SingleMapProcess.h"
#include "tests/world/character/TypeEffectTestSupport.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterTypeEffects.h"
#include "world/character/ItemAttributes.h"
#include "world/character/MonsterBoneGlows.h"

namespace qx::test {
namespace character_type_effects_test {

using world::CHARACTER;
using world::OBJECT;
using Kind = SpawnRecord::Kind;

// Adds two helpers to the scene it derives from. The tests follow one pattern: place a character,
// call a single render step, then read what the spawn recorder holds. The records pile up, so a
// test that draws several times clears them in between.
class CharacterTypeEffectsTest : public TypeEffectScene {
 protected:
  // Sprite counts by type.
  std::map<int, int> Sprites() const {
    // Only types that were drawn get an entry, so comparing the whole map also catches a sprite
    // type nobody expected.
    std::map<int, int> n;
    for (const SpawnRecord& r : spawner_.records)
      if (r.what == Kind::kSprite) ++n[r.type];
    return n;
  }
  // A hook that logs its name and answers as told.
  world::MonsterHook Hook(const std::string& name, bool answer) {
    // The closure holds a pointer to this fixture and appends to asked_, so it must not be called
    // once the test has ended.
    return [this, name, answer](CHARACTER&, OBJECT&, assets::BMD&) {
      asked_.push_back(name);
      return answer;
    };
  }
  std::vector<std::string> asked_;
};

TEST_F(CharacterTypeEffectsTest, MonsterModelsSpawnTheirGlowsAndNeverAskTheWorldModules) {
  struct Case {
    const char* why;
    int model;
    int lookVariant;
    std::map<int, int> sprites;
  };
  const Case cases[] = {
      {"777 in its plain look has no eyes", 777, 0, {}},
      {"777 in look 1 has an eye pair", 777, 1, {{32116, 2}}},
      {"807 always has the eye pair", 807, 0, {{32116, 2}}},
      {"810 two glows at bone 9", 810, 0, {{32048, 1}, {32115, 1}}},
      {"811 three glows at each of two bones", 811, 0, {{32066, 2}, {32048, 2}, {32115, 2}}},
      {"813 eyes and two glows at four bones", 813, 0, {{32116, 2}, {32048, 4}, {32115, 4}}},
      {"814 two glows at bone 63", 814, 0, {{32066, 1}, {32115, 1}}},
      {"829 eye pair", 829, 0, {{32116, 2}}},
      {"1191 one glow", 1191, 0, {{32002, 1}}},
      {"1192 two turning sprites", 1192, 0, {{32066, 2}}},
      {"1217 one glow", 1217, 0, {{32002, 1}}},
      {"1252 two lights at two bones", 1252, 0, {{32002, 2}, {32302, 2}}},
      {"1264 head light", 1264, 0, {{32131, 1}}},
      {"1265 two hand lights", 1265, 0, {{32229, 2}}},
  };
  // This hook would log itself if the chain were walked, so an empty asked_ proves that these
  // models are handled before the chain.
  world::GetMonsterHookChains().render.push_back(Hook("module", false));
  for (const Case& k : cases) {
    SCOPED_TRACE(k.why);
    spawner_.records.clear();
    asked_.clear();
    // Eighty bones reach past the highest bone the glows use, such as bone 63 of model 814, so no
    // glow is dropped for want of a bone.
    CHARACTER& c = Place(1, k.model, 80);
    c.LookVariant = static_cast<int16_t>(k.lookVariant);
    world::RenderCharacterTypeEffects(c, c.Object, false);
    EXPECT_EQ(Sprites(), k.sprites);
    EXPECT_TRUE(asked_.empty());
    // True for 777 in its plain look as well, though nothing was drawn: the answer goes by the
    // model number and not by the look.
    EXPECT_TRUE(world::HasMonsterModelEffects(k.model));
  }
}

TEST_F(CharacterTypeEffectsTest, ModelsWithTooFewBonesSkipTheirFixedBoneGlows) {
  // The same models as in the table above, now with bones 0 and 1 only, so their fixed bones lie
  // outside the skeleton and must be skipped instead of read.
  for (int model : {777, 807, 810, 811, 813, 814, 829, 1191, 1192, 1217, 1252, 1264, 1265}) {
    SCOPED_TRACE(model);
    spawner_.records.clear();
    CHARACTER& c = Place(1, model, 2);
    // Look 1 matters for 777: in its plain look it draws nothing anyway, and the check would pass
    // without testing the bone limit.
    c.LookVariant = 1;
    world::RenderCharacterTypeEffects(c, c.Object, false);
    EXPECT_TRUE(spawner_.records.empty());
  }
  // 813's glows at bones 26 and 31 still show when the skeleton ends before bone 36.
  spawner_.records.clear();
  // With 33 bones the last one is 32. Two of the four glow bones remain, each with one sprite of
  // both types, hence 2 and 2 in place of 4 and 4. The eye pair is missing too.
  CHARACTER& c = Place(1, 813, 33);
  world::RenderCharacterTypeEffects(c, c.Object, false);
  EXPECT_EQ(Sprites(), (std::map<int, int>{{32048, 2}, {32115, 2}}));
}

TEST_F(CharacterTypeEffectsTest, BoneGlowColoursOwnersAndTheEyeAnchor) {
  // The flicker takes the sine of the time in ms times 0.002. At 500 ms that makes v about 0.952
  // for the single glow and d about 1.052 for the eye pair.
  client::WorldTimeMs = 500.0;  // sin(1) of the flicker
  const float v = std::sin(1.0f) * 0.3f + 0.7f;
  const float d = std::sin(1.0f) * 0.3f + 0.8f;
  CHARACTER& c = Place(1, 829, 30);
  world::RenderBoneGlow(c.Object, 32048, 4.0f, 9, 0, 0, 5);
  world::RenderBoneGlowPair(c.Object, 26, 27, 2.0f);
  ASSERT_EQ(spawner_.records.size(), 3u);
  const SpawnRecord& glow = spawner_.records[0];
  EXPECT_EQ(glow.owner, &c.Object);
  // Bone 9 sits at x = 9 in this scene, and the offset (0, 0, 5) is added to it.
  EXPECT_EQ(glow.position, (std::array<float, 3>{9, 0, 5}));
  EXPECT_FLOAT_EQ(glow.light[0], v);
  EXPECT_FLOAT_EQ(glow.light[1], 0.6f * v);
  EXPECT_FLOAT_EQ(glow.light[2], 0.4f * v);
  const SpawnRecord& left = spawner_.records[1];
  const SpawnRecord& right = spawner_.records[2];
  EXPECT_EQ(left.owner, nullptr);
  // Bone 26 gives x = 31 and bone 27 gives x = 22, so the two points lie 5 away from their bones
  // in opposite directions. Unlike the single glow, the eyes have no owner.
  EXPECT_EQ(left.position, (std::array<float, 3>{31, 0, 0}));
  EXPECT_EQ(right.position, (std::array<float, 3>{22, 0, 0}));
  EXPECT_FLOAT_EQ(right.light[1], d);
  EXPECT_EQ(right.scale, 2.0f);
  EXPECT_EQ(c.Object.BoneAnchor[0][0], 22.0f) << "the second eye's point is kept";
}

TEST_F(CharacterTypeEffectsTest, Model805SparklesEveryPlainBone) {
  CHARACTER& c = Place(1, 805, 40);
  // Makes bone 3 a dummy bone, which lies outside the two skipped ranges and so lowers the count
  // by exactly one.
  models_.back()->Model().Bones[3].EmptyBone = 1;
  world::RenderCharacterTypeEffects(c, c.Object, false);
  EXPECT_EQ(Count(Kind::kSprite, 32114, 1), 40 - 12 - 1) << "bones 15..20 and 27..32 and the dummy bone are skipped";
  EXPECT_EQ(spawner_.Count(Kind::kParticle, 32054), 0) << "particles only while attacking";

  spawner_.records.clear();
  // Look 2 changes the sprite type and its light, and action 3 is an attack, which lets the
  // particles through.
  c.LookVariant = 2;
  c.Object.CurrentAction = 3;
  // Ten frames of 27 bones give the 270 sprites. The particles are random: one in four would be
  // about 67, and the bounds of 20 and 120 lie so far from it that chance alone practically never
  // fails the test.
  for (int i = 0; i < 10; ++i) world::RenderCharacterTypeEffects(c, c.Object, false);
  EXPECT_EQ(Count(Kind::kSprite, 32141, 0), 270);
  const SpawnRecord* sprite = First(Kind::kSprite, 32141);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->light, (std::array<float, 3>{0.2f, 0.7f, 0.1f}));
  const int particles = spawner_.Count(Kind::kParticle, 32054);
  EXPECT_GT(particles, 20) << "about one bone in four";
  EXPECT_LT(particles, 120);
}

TEST_F(CharacterTypeEffectsTest, OtherModelsAskTheWorldModulesInOrderUntilOneHandlesThem) {
  // Counts how often the current map is asked and always declines, so the map's turn can be seen
  // beside the hooks' log.
  struct RenderCountingMap final : world::BaseMap {
    bool RenderMonsterVisual(CHARACTER*, OBJECT*, assets::BMD*) override {
      ++asked;
      return false;
    }
    int asked = 0;
  };
  auto map = std::make_shared<RenderCountingMap>();
  world::g_MapProcess = world::testing::SingleMapProcess(map, {0});
  // A reference to the shared chain itself, so replacing one entry further down changes what the
  // next render call walks through.
  auto& chain = world::GetMonsterHookChains().render;
  chain = {Hook("first", false), Hook("second", false), Hook("third", false)};
  // A model no world module claims (the temple answers for its phantoms in any world).
  CHARACTER& c = Place(1, 1100, 30);
  world::RenderCharacterTypeEffects(c, c.Object, false);
  EXPECT_EQ(asked_, (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_EQ(map->asked, 1) << "the current map comes last";

  asked_.clear();
  // The second hook now claims the model, so the walk has to stop there: the third is not logged
  // and the map's count stays at 1.
  chain[1] = Hook("second", true);
  world::RenderCharacterTypeEffects(c, c.Object, false);
  EXPECT_EQ(asked_, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(map->asked, 1) << "a module that handled the model keeps the map from being asked";
  EXPECT_TRUE(spawner_.records.empty());
}

TEST_F(CharacterTypeEffectsTest, MarkEffectEveryFiveSecondsInTheMainSceneOnly) {
  Frame(1000.0);  // a world clock past 0, the time that stands for no mark yet
  neighbours_.scene = 5;
  CHARACTER& c = Place(1, 900, 30);
  c.GuildType = 1;
  struct Step {
    double advanceMs;
    int marks;
  };
  // A new mark needs more than 5000 ms since the last one. With the first mark at time T, T + 5000
  // still shows one and T + 5001 brings the second; T + 10000 is only 4999 ms after that, and T +
  // 10002 brings the third.
  const Step steps[] = {{0, 1}, {2000, 1}, {3000, 1}, {1, 2}, {4999, 2}, {2, 3}};
  for (const Step& s : steps) {
    Frame(s.advanceMs);
    world::RenderCharacterMonsterEffectsAndMark(c, c.Object);
    EXPECT_EQ(spawner_.Count(Kind::kEffect, 489), s.marks) << "at " << client::WorldTimeMs;
  }
  const SpawnRecord* mark = First(Kind::kEffect, 489);
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->owner, &c.Object);

  struct Case {
    const char* why;
    int scene;
    int guildType;
    int kind;
    int world;
    bool marks;
  };
  // The siege world (30) suppresses the mark for a player but not for a monster, while in world 12
  // a player does get it. The first two rows fail on the scene and on the guild type.
  const Case cases[] = {
      {"character selection scene", 4, 1, 2, 0, false},
      {"not a mark guild", 5, 0, 2, 0, false},
      {"a player in the siege world", 5, 1, 1, 30, false},
      {"a monster in the siege world", 5, 1, 2, 30, true},
      {"a player in an event castle", 5, 1, 1, 12, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.why);
    spawner_.records.clear();
    neighbours_.scene = k.scene;
    world::GetMapManager().WorldActive = k.world;
    CHARACTER& other = Place(2, 900, 30);
    other.GuildType = static_cast<uint8_t>(k.guildType);
    other.Object.Kind = static_cast<uint8_t>(k.kind);
    // The slot is used again for each case. A time of 0 means no mark yet, so a mark is always due
    // and only the case's own condition can hold it back.
    other.MarkEffectTime = 0.0f;
    world::RenderCharacterMonsterEffectsAndMark(other, other.Object);
    EXPECT_EQ(spawner_.Count(Kind::kEffect, 489), k.marks ? 1 : 0);
  }
}

TEST_F(CharacterTypeEffectsTest, CustomBoneEffectsGetTheCharactersModel) {
  CHARACTER& c = Place(1, 900, 30);
  world::RenderCharacterMonsterEffectsAndMark(c, c.Object);
  // Comparing the whole list also demands exactly one call, made with the table's model for the
  // character's type.
  EXPECT_EQ(typeServices_.customEffectModels, std::vector<assets::BMD*>{assets::GetModel(900)});
}

TEST_F(CharacterTypeEffectsTest, CompanionIsDrawnHiddenUnderBuff18AndNeverForTheAngel) {
  CHARACTER& c = Place(1, world::MODEL_PLAYER, 30);
  world::RenderCharacterDarkSpirit(c, c.Object);
  EXPECT_TRUE(typeServices_.companionModes.empty()) << "no companion";
  c.DarkSpirit = reinterpret_cast<world::CSPetDarkSpirit*>(&c);  // only tested for null
  world::RenderCharacterDarkSpirit(c, c.Object);
  c.Object.Buffs.RegisterBuff(18);
  world::RenderCharacterDarkSpirit(c, c.Object);
  // Mode 0 is the plain companion and mode 10 the hidden one under buff 18. The call without a
  // companion left no entry.
  EXPECT_EQ(typeServices_.companionModes, (std::vector<int>{0, 10}));
  // Companion and buff are both still set, so the unchanged size of 2 shows that the monster index
  // alone stops the drawing.
  c.MonsterIndex = 32513;  // the angel player-NPC
  world::RenderCharacterDarkSpirit(c, c.Object);
  EXPECT_EQ(typeServices_.companionModes.size(), 2u);
  // The pointer is no companion object, so it is taken out before the scene is torn down.
  c.DarkSpirit = nullptr;
}

TEST_F(CharacterTypeEffectsTest, SummonerBookEffectsAndTheirRemovalWithoutABook) {
  constexpr int kBookIndex = 2 * 512 + 20;
  // The kind in the attribute table is what makes an item a book. Index 2 * 512 + 20 = 1044 gets
  // it here; item 7, used further down, does not.
  world::CGMItemMng::GetInstance().GetItemAttribute(kBookIndex).Kind = 14;
  typeServices_.plainBooks = true;
  CHARACTER& c = Place(1, world::MODEL_PLAYER, 30);
  c.Class = 4;
  world::RenderSummonerBookEffects(c, c.Object);
  EXPECT_TRUE(typeServices_.books.empty()) << "only base class 5";

  c.Class = 5;
  // A slot holds the model number, which is the item index plus MODEL_ITEM. The attribute lookup
  // has to take that offset off again.
  c.Weapon[1].Type = static_cast<int16_t>(world::MODEL_ITEM + kBookIndex);
  // Level and excellent option get different values, so a mix-up of the two on the way to the book
  // effects would show.
  c.Weapon[1].Level = 7;
  c.Weapon[1].ExcellentOption = 3;
  world::RenderSummonerBookEffects(c, c.Object);
  ASSERT_EQ(typeServices_.books.size(), 1u);
  EXPECT_EQ(typeServices_.books[0].type, world::MODEL_ITEM + kBookIndex);
  EXPECT_EQ(typeServices_.books[0].level, 7);
  EXPECT_EQ(typeServices_.books[0].excellent, 3);
  EXPECT_TRUE(spawner_.removedEffects.empty()) << "a book keeps its effects";
  EXPECT_EQ(spawner_.Count(Kind::kRemoveJoints, 440), 0);

  // Two ways of having no book: an empty hand, and an item whose attributes do not call it one.
  // Both must lead to the same removal.
  for (int type : {-1, world::MODEL_ITEM + 7}) {
    SCOPED_TRACE(type);
    spawner_.records.clear();
    spawner_.removedEffects.clear();
    c.Weapon[1].Type = static_cast<int16_t>(type);
    world::RenderSummonerBookEffects(c, c.Object);
    ASSERT_EQ(spawner_.Count(Kind::kRemoveJoints, 440), 1);
    EXPECT_EQ(spawner_.records.back().subType, 14);
    std::vector<int> removed;
    for (const SpawnRecord& r : spawner_.removedEffects) {
      removed.push_back(r.type);
      // The removal names this character's object as owner, so the book effects of other
      // characters are not asked to go.
      EXPECT_EQ(r.owner, &c.Object);
    }
    EXPECT_EQ(removed, (std::vector<int>{550, 551, 552, 553}));
  }
  // The attribute table is one instance shared with other tests, so the book kind set above must
  // not stay in it.
  world::CGMItemMng::GetInstance().Clear();
}

TEST_F(CharacterTypeEffectsTest, AModelThatIsNotLoadedDrawsNothing) {
  CHARACTER& c = Place(1, 810, 30);
  // Place made only model 810, so the object now names a model that has fixed glows of its own but
  // is not loaded. The hook would claim it if asked, so the empty log shows that the missing model
  // ends the step before the chain.
  c.Object.Type = 811;  // no model record
  world::GetMonsterHookChains().render.push_back(Hook("module", true));
  world::RenderCharacterTypeEffects(c, c.Object, true);
  world::RenderBoneGlow(c.Object, 32048, 1.0f, 1, 0, 0, 0);
  EXPECT_TRUE(spawner_.records.empty());
  EXPECT_TRUE(asked_.empty());
}

TEST_F(CharacterTypeEffectsTest, CurseAurasStandWhileTheirBuffsLast) {
  CHARACTER& c = Place(1, world::MODEL_PLAYER, 30);
  // With live tracking on, the recorder can tell whether an effect still stands. The second call
  // depends on that answer to leave the aura alone instead of making another.
  spawner_.tracksLive = true;
  c.Object.Buffs.RegisterBuff(75);
  world::RenderCurseAuras(c.Object);
  world::RenderCurseAuras(c.Object);
  ASSERT_EQ(spawner_.Count(Kind::kEffect, 551), 1) << "223's aura, made once while buff 75 lasts";
  EXPECT_EQ(spawner_.Count(Kind::kEffect, 552), 0);
  EXPECT_TRUE(spawner_.HasEffect(551, &c.Object, 1));

  c.Object.Buffs.ClearBuffs();
  c.Object.Buffs.RegisterBuff(74);
  // A single call does both halves: it removes the aura whose buff is gone and makes the one whose
  // buff has come.
  world::RenderCurseAuras(c.Object);
  EXPECT_FALSE(spawner_.HasEffect(551, &c.Object, 1)) << "gone with its buff";
  EXPECT_TRUE(spawner_.HasEffect(552, &c.Object, 1)) << "224's aura with buff 74";
  spawner_.tracksLive = false;
}

}  // namespace character_type_effects_test
}  // namespace qx::test
