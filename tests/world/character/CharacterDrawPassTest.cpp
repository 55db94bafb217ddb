/*
 * Runs RenderCharacters over small hand-placed crowds and checks which characters are drawn and
 * with which global draw hints. Settings reach the pass through a written config.ini and the
 * recording services, and time through a fake clock. A mesh draw target copies the hints at the
 * moment of each draw, because the pass puts them back to rest before it returns. Every character
 * wears a head model of its own, by which the draws are told apart. Tests of the metrics line and
 * the helper rings look at the log and the ring state instead.
 */
#include "world/character/CharacterDrawPass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/ClientClock.h"
#include "app/ConfigCache.h"
#include "graphics/ModelBatch.h"
#include "platform/ClientLogFile.h"
#include "tools/writers/IniWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/world/character/CharacterDrawTestSupport.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/PlayerBodies.h"
#include "world/object/PartDrawState.h"

namespace qx::world {
namespace character_draw_pass_test {

// What the renderers could read while each model was drawn.
class HintSamplingTarget final : public assets::IMeshDrawTarget {
 public:
  // Takes over as the mesh draw target for its lifetime. The destructor sets the target to null
  // whoever holds it, so one sampler must be gone before the next is made; the braces in some
  // tests below serve that.
  HintSamplingTarget() { assets::SetMeshDrawTarget(this); }
  ~HintSamplingTarget() override { assets::SetMeshDrawTarget(nullptr); }
  void DrawMesh(assets::BMD& m, int32_t, int32_t, float, int32_t, float, float, float, int32_t) override { Sample(m); }
  void DrawBody(assets::BMD& m, int32_t, float, int32_t, float, float, float, int32_t, int32_t) override { Sample(m); }
  void SetBatchColor(float, float, float, float) override {}
  void BeginBatch() override { ++depth; }
  void EndBatch() override { --depth; }

  // A cap of -2 means that nothing was sampled, which differs from -1, a drawn character without a
  // cap. Indexing byHead with an undrawn head inserts such an entry, so presence has to be tested
  // with count first.
  struct Sampled {
    int cap = -2;
    int drawClass = -1;
    int hideGlow = 0;
    int batchDepth = 0;
    std::vector<int> models;
  };
  // Keyed by the head model (one per character); the other draws join the
  // character whose head comes next (slots are drawn from 5 down to 0).
  std::map<int, Sampled> byHead;
  std::map<int, int> drawsOf;
  // The number of batches open right now: 0 outside all of them, 2 inside a character batch nested
  // in a frame batch.
  int depth = 0;
  std::vector<int> pending;

 private:
  // Gathers model numbers until a head arrives, then files them with the current hints under that
  // head and starts anew. Boots followed by head 1 yield {boots, head 1} for head 1. A head drawn
  // again replaces its earlier entry.
  void Sample(const assets::BMD& m) {
    ++drawsOf[m.ModelIndex];
    pending.push_back(m.ModelIndex);
    // Up to 64 heads from kFirstHead on close a group. Other models just wait in pending.
    if (m.ModelIndex < kFirstHead || m.ModelIndex >= kFirstHead + 64) return;
    Sampled& s = byHead[m.ModelIndex];
    s.cap = CrowdItemLevelCap;
    s.drawClass = ModelDrawClass;
    s.hideGlow = CrowdHideGlow;
    s.batchDepth = depth;
    s.models = pending;
    pending.clear();
  }

 public:
  static constexpr int kFirstHead = MODEL_HELM + 100;
};

class CharacterDrawPassTest : public test::CharacterDrawFixture {
 protected:
  static constexpr int kBoots = MODEL_BOOTS + 3;

  void SetUp() override {
    test::CharacterDrawFixture::SetUp();
    services_.scene = 5;
    models_.Put(kBoots);
    // Forty heads are loaded, so k in PlayerAt and Head has to stay below 40 for a model to be
    // there.
    for (int k = 0; k < 40; ++k) models_.Put(HintSamplingTarget::kFirstHead + k);
    // Far players fall back to their class's default boots, so the default for part 5 is loaded
    // for class indexes 0 to 15.
    for (int i = 0; i < 16; ++i) models_.Put(DefaultBodyPartModel(5, i));
    // An empty [FPS] section makes the tests start from the built-in defaults.
    Configure({});
    // The client tick counts from its first reading; 0 would mean "not started".
    client::GetClientTickCount();
    clock_.Advance(1000.0);
    GetCharacterRenderMetrics() = CharacterRenderMetrics{};
    g_iCharacterKeyMarkCount = 0;
  }
  // The cached settings outlive the test's folder, so they are dropped here to keep them from the
  // next test.
  void TearDown() override {
    clientconfig::ClearConfigIntCache();
    ResetCrowdDrawSettingsForTests();
    client::graphics::ResetModelBatchSwitchesForTests();
    test::CharacterDrawFixture::TearDown();
  }
  // Writes config.ini with the [FPS] values and forgets what was read before.
  void Configure(const std::map<std::string, int>& fps) {
    test::IniWriter ini;
    ini.Section("FPS");
    for (const auto& [key, value] : fps) ini.Key(key, value);
    folder_.WriteText("Data/Custom/config.ini", ini.Text());
    clientconfig::ClearConfigIntCache();
    ResetCrowdDrawSettingsForTests();
    client::graphics::ResetModelBatchSwitchesForTests();
  }
  // A player wearing boots and the k-th head model, dx cells east of the hero.
  CHARACTER& PlayerAt(int index, int k, int dx) {
    CHARACTER& c = Player(index, 0, 100 + dx, 100);
    c.BodyPart[5].Type = static_cast<int16_t>(kBoots);
    c.BodyPart[0].Type = static_cast<int16_t>(HintSamplingTarget::kFirstHead + k);
    return c;
  }
  static int Head(int k) { return HintSamplingTarget::kFirstHead + k; }

  test::TempGameFolder folder_;
};

// The hero (head 0) and others at the given distances in cells (heads 1..).
struct CrowdCase {
  // others, caps and far run in parallel: entry i describes the player in slot i + 1, who wears
  // head i + 1.
  const char* name;
  std::map<std::string, int> fps;
  std::vector<int> others;
  // Expected per other player: -2 not drawn, else the item-level cap; far
  // players show the class's default boots.
  std::vector<int> caps;
  std::vector<bool> far;
};

TEST_F(CharacterDrawPassTest, CrowdLevelOfDetailFollowsTheSettings) {
  // Eleven others and the hero make the twelve players that turn crowd mode on. At 100 units a
  // cell, 5 cells is exactly 500 and stays near, 6 is lite, 15 is exactly 1500 and still lite, and
  // 16 is hidden. The ones just fill up the count.
  const std::vector<int> twelve = {5, 6, 15, 16, 1, 1, 1, 1, 1, 1, 1};
  const std::vector<int> eleven = {5, 6, 15, 16, 1, 1, 1, 1, 1, 1};
  const CrowdCase cases[] = {
      {"twelve players: lite beyond 500 and hidden beyond 1500, exact thresholds kept",
       {},
       twelve,
       {9, 0, 0, -2, 9, 9, 9, 9, 9, 9, 9},
       {false, true, true, false, false, false, false, false, false, false, false}},
      {"eleven players stay full", {}, eleven, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, std::vector<bool>(10)},
      {"CrowdPlayers 0 never turns crowd mode on",
       {{"CrowdPlayers", 0}},
       twelve,
       std::vector<int>(11, -1),
       std::vector<bool>(11)},
      {"distances of 0 switch both thresholds off and the level cap follows CrowdItemLevel",
       {{"CrowdLiteDistance", 0}, {"CrowdHideDistance", 0}, {"CrowdItemLevel", 4}},
       twelve,
       std::vector<int>(11, 4),
       std::vector<bool>(11)},
  };
  for (const CrowdCase& k : cases) {
    SCOPED_TRACE(k.name);
    Configure(k.fps);
    // Slots from the previous case would still be live, and the eleven-player case would then
    // count twelve.
    for (int i = 0; i < kMaxCharacters; ++i) GetCharacter(i)->Object.Live = 0;
    PlayerAt(0, 0, 0);
    for (size_t i = 0; i < k.others.size(); ++i) PlayerAt(static_cast<int>(i) + 1, static_cast<int>(i) + 1, k.others[i]);
    HintSamplingTarget sampler;
    RenderCharacters();
    ASSERT_TRUE(sampler.byHead.count(Head(0)));
    EXPECT_EQ(sampler.byHead[Head(0)].cap, -1) << "the hero is never capped";
    EXPECT_EQ(sampler.byHead[Head(0)].drawClass, 3);
    // The first other player is near in every case, so its expected cap tells the mode: 9 or 4
    // means crowd mode and draw class 5, -1 means draw class 1.
    const bool crowd = k.caps[0] >= 0;
    for (size_t i = 0; i < k.others.size(); ++i) {
      SCOPED_TRACE(i + 1);
      const int head = Head(static_cast<int>(i) + 1);
      if (k.caps[i] == -2) {
        EXPECT_EQ(sampler.byHead.count(head), 0u) << "hidden";
        continue;
      }
      ASSERT_EQ(sampler.byHead.count(head), 1u);
      const auto& s = sampler.byHead[head];
      EXPECT_EQ(s.cap, k.caps[i]);
      EXPECT_EQ(s.drawClass, crowd ? 5 : 1);
      // All players here are of class 0, so the class index of slot 1 gives the right default
      // boots for each of them.
      const bool defaultBoots =
          std::find(s.models.begin(), s.models.end(), DefaultBodyPartModel(5, GetCharacter(1)->GetClassTableIndex())) !=
          s.models.end();
      EXPECT_EQ(defaultBoots, static_cast<bool>(k.far[i]));
    }
    EXPECT_EQ(CrowdItemLevelCap, -1) << "at rest after the pass";
    // Slot 2 stands 6 cells away and is the far player of the first case. Its mark must not
    // survive the pass.
    EXPECT_FALSE(GetCharacter(2)->CrowdFarPlayer);
  }
}

TEST_F(CharacterDrawPassTest, OutsideTheMainSceneEveryLiveVisibleCharacterIsDrawnPlainly) {
  // Scene 5 is the main scene elsewhere in these tests. Here thirteen players, a monster 60 cells
  // away under a limit of 2, and the hide option are all set up to show that none of them has an
  // effect in scene 4.
  services_.scene = 4;
  Configure({{"MobDistance", 2}});
  PlayerAt(0, 0, 0);
  for (int i = 1; i <= 12; ++i) PlayerAt(i, i, 30);
  CHARACTER& far = Monster(20, 30, kMonsterModel, 160, 100);
  // The head lets the sampler recognise the monster, since its own body model does not close a
  // group.
  far.BodyPart[0].Type = static_cast<int16_t>(Head(20));
  CHARACTER& hidden = PlayerAt(21, 21, 1);
  hidden.Object.Visible = 0;
  services_.options[0] = true;
  HintSamplingTarget sampler;
  RenderCharacters();
  for (int i = 0; i <= 12; ++i) {
    ASSERT_EQ(sampler.byHead.count(Head(i)), 1u) << i;
    EXPECT_EQ(sampler.byHead[Head(i)].cap, -1) << i;
  }
  EXPECT_EQ(sampler.byHead.count(Head(20)), 1u) << "no monster distance outside the main scene";
  EXPECT_EQ(sampler.byHead.count(Head(21)), 0u) << "an invisible character stays undrawn";
  EXPECT_FALSE(services_.focusWanted.back());
}

TEST_F(CharacterDrawPassTest, MonsterDistanceCountsCellsOnEachAxisAndClearsVisible) {
  Configure({{"MobDistance", 8}});
  PlayerAt(0, 0, 0);
  struct Case {
    int kind, dx, dy;
    // The limit of 8 is inclusive and applies to each axis alone: 8 cells pass and 9 do not, and
    // for the NPC at (3, -9) the y distance alone is enough to drop it. The player at (9, 9) is
    // drawn because the limit leaves players out.
    bool drawn;
  } const cases[] = {{2, 8, 0, true}, {2, 9, 0, false}, {4, 3, -9, false}, {1, 9, 9, true}};
  for (int i = 0; i < 4; ++i) {
    CHARACTER& c = PlayerAt(i + 1, i + 1, 0);
    Place(c, 100 + cases[i].dx, 100 + cases[i].dy);
    // Only the kind changes. The body stays that of a player with its head, so the sampler can
    // identify all four.
    c.Object.Kind = static_cast<uint8_t>(cases[i].kind);
  }
  {
    HintSamplingTarget sampler;
    RenderCharacters();
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(sampler.byHead.count(Head(i + 1)), cases[i].drawn ? 1u : 0u) << i;
      EXPECT_EQ(GetCharacter(i + 1)->Object.Visible, cases[i].drawn ? 1 : 0) << i;
    }
  }
  // The first pass cleared Visible on the dropped characters, and they would stay undrawn in the
  // second pass whatever the camera does.
  for (int i = 1; i <= 4; ++i) GetCharacter(i)->Object.Visible = 1;
  services_.freeCamera = true;
  HintSamplingTarget sampler;
  RenderCharacters();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(sampler.byHead.count(Head(i + 1)), 1u) << "free camera " << i;
}

TEST_F(CharacterDrawPassTest, HideOptionsApplyToOtherPlayersOnly) {
  PlayerAt(0, 0, 0);
  PlayerAt(1, 1, 2);
  // Option 4 hides the glow of other players and option 0 hides the players themselves. The second
  // pass runs with both on.
  services_.options[4] = true;
  {
    HintSamplingTarget sampler;
    RenderCharacters();
    EXPECT_EQ(sampler.byHead[Head(1)].cap, 0) << "hidden glow caps the level at 0";
    EXPECT_EQ(sampler.byHead[Head(1)].hideGlow, 1);
    EXPECT_EQ(sampler.byHead[Head(0)].hideGlow, 0);
    EXPECT_EQ(CrowdHideGlow, 0);
  }
  services_.options[0] = true;
  HintSamplingTarget sampler;
  RenderCharacters();
  EXPECT_EQ(sampler.byHead.count(Head(1)), 0u) << "hidden players";
  EXPECT_EQ(sampler.byHead.count(Head(0)), 1u) << "never the hero";
}

TEST_F(CharacterDrawPassTest, AMarkedMonsterWithoutFocusGlowIsDrawnWithTheRedOutlineOutsideTheFrameBatch) {
  Configure({{"ModelBatch", 1}, {"ModelBatchCharacter", 1}, {"ModelBatchFrame", 1}});
  PlayerAt(0, 0, 0);
  CHARACTER& marked = Monster(3, 30, kMonsterModel, 102, 100);
  // The mark table is indexed by the character's key, not by its slot. 77 replaces the slot-based
  // key 4, and the hero keeps key 1 and stays unmarked.
  marked.Key = 77;
  marked.BodyPart[0].Type = static_cast<int16_t>(Head(3));
  g_byCharacterKeyMark[77] = 1;
  g_iCharacterKeyMarkCount = 1;
  HintSamplingTarget sampler;
  RenderCharacters();
  // The hero is drawn two batches deep, in the frame batch and its own. The marked monster must be
  // at a depth two lower.
  EXPECT_EQ(sampler.byHead[Head(3)].batchDepth + 2, sampler.byHead[Head(0)].batchDepth)
      << "drawn outside the frame batch and its own character batch";
  EXPECT_GT(sampler.drawsOf[kMonsterModel], 1) << "the body and its outline shells";
  EXPECT_TRUE(services_.focusWanted.back());
  // The table entry has to be cleared by hand, because SetUp resets the count but not the table.
  g_byCharacterKeyMark[77] = 0;
  g_iCharacterKeyMarkCount = 0;
}

TEST_F(CharacterDrawPassTest, TheMetricsLineIsWrittenOnceAMinuteAndCountsEverySlot) {
  ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  PlayerAt(0, 0, 0);
  Monster(2, 30, kMonsterModel, 101, 100);
  // The period begins at the first pass and the 61st pass, a minute later,
  // reports all 61; the one after starts the next period.
  for (int pass = 0; pass <= 61; ++pass) {
    RenderCharacters();
    clock_.Advance(1000.0);
  }
  ClientLogClose();
  const std::string log = folder_.ReadText("QxError.log");
  size_t lines = 0;
  for (size_t at = log.find("[CharacterRenderMetrics]"); at != std::string::npos;
       at = log.find("[CharacterRenderMetrics]", at + 1))
    ++lines;
  EXPECT_EQ(lines, 1u) << log;
  // Two characters over 61 passes give 122, and 61 passes over 400 slots give 24400. The seconds
  // run from the first pass to the 61st, so there are 60 of them.
  EXPECT_NE(log.find("seconds=60.00 scans=24400 live=122 visible=122 queued=122 rendered=122 players=61 "
                     "monsters=61 npcs=0 pets=0 skippedCloak=0 skippedGM=0\r\n"),
            std::string::npos)
      << log;
}

TEST_F(CharacterDrawPassTest, TheHiddenHeroIsSkippedAndCounted) {
  CHARACTER& hero = PlayerAt(0, 0, 0);
  // Status flag 4 keeps the hero from being drawn, and the pass counts this under skippedGM.
  hero.StatusFlags = 4;
  HintSamplingTarget sampler;
  RenderCharacters();
  EXPECT_EQ(sampler.byHead.count(Head(0)), 0u);
  EXPECT_EQ(GetCharacterRenderMetrics().skippedGM, 1u);
  EXPECT_FLOAT_EQ(hero.Object.WorldBox[0], 1000.0f);
}

TEST_F(CharacterDrawPassTest, TheRangeRingSkipsItsFadeInWhenRestartedAndEndsAfterFourSeconds) {
  ShowHelperRangeRing(1, 0);
  const uint32_t first = GetHelperRangeRing().StartTick;
  EXPECT_EQ(GetHelperRangeRing().RadiusCells, 1);
  clock_.Advance(1000.0);
  ShowHelperRangeRing(0, 3);
  // A ring that is already showing is restarted 250 ms in the past, so its age is at once beyond
  // the fade-in. With a first start at tick T, the new start is T + 750.
  EXPECT_EQ(GetHelperRangeRing().StartTick, first + 1000 - 250) << "restarted inside its steady phase";
  clock_.Advance(4001.0);
  PlayerAt(0, 0, 0);
  // The pass itself switches an expired ring off, so it needs to run once. The age is then 4001 +
  // 250 = 4251 ms, and a start tick of 0 marks the ring as off.
  RenderCharacters();
  EXPECT_EQ(GetHelperRangeRing().StartTick, 0u) << "off after 4000 ms";
  ShowHelperPulseRing(1);
  EXPECT_EQ(GetHelperPulseRing().RadiusCells, 2);
}

}  // namespace character_draw_pass_test
}  // namespace qx::world
