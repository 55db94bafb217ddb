// The siege side marks of the characters in the castle-siege world: the
// side buffs that set them, the crown guild the server names and the
// alliance leaders, over pool characters and a fake guild mark table.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/AttachedParts.h"
#include "assets/BitmapIdsParticles.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/MapManager.h"
#include "world/maps/SiegeState.h"

namespace qx::world {
namespace {

// The lookup is handed over as a plain function pointer and cannot capture the fixture. The table
// therefore sits in a function-local static that both the fixture and FakeLookup can reach.
std::map<int, SiegeGuildNames>& FakeGuilds() {
  static std::map<int, SiegeGuildNames> guilds;
  return guilds;
}

// An unknown index returns false and leaves names untouched. The tests use guild 99 for this case.
bool FakeLookup(int guildIndex, SiegeGuildNames& names) {
  const auto found = FakeGuilds().find(guildIndex);
  if (found == FakeGuilds().end()) return false;
  names = found->second;
  return true;
}

// The characters come from the global pool and not from the fixture. The fixture notes each index
// it hands out, so that the destructor can undo the changes before another test uses the same
// slots.
class SiegeMarksTest : public ::testing::Test {
 protected:
  SiegeMarksTest() {
    GetMapManager().WorldActive = 30;
    SetSiegeGuildLookup(&FakeLookup);
    // Each entry holds the guild's own name, then its alliance's. Guild 3 is the alliance's own
    // guild, 4 a member of it, 5 has a name of exactly eight letters and no alliance, 6 has an
    // alliance but no name, and 7 belongs elsewhere.
    FakeGuilds() = {{3, {"Crown", "Crown"}},     {4, {"Other", "Crown"}},  {5, {"CrownXYZ", ""}},
                    {6, {"", "Crown"}},          {7, {"Member", "Union"}}};
  }
  ~SiegeMarksTest() override {
    for (int index : used_) {
      CHARACTER& c = *GetCharacter(index);
      c.Object.Live = 0;
      c.Object.Visible = 0;
      c.Object.Buffs.ClearBuffs();
      c.CostumeKind = 0;
      c.GuildMarkIndex = 0;
      c.GuildStatus = 0;
      c.OverheadParts().Primary.reset();
    }
    SetSiegeGuildLookup(nullptr);
    FakeGuilds().clear();
    GetMapManager().WorldActive = -1;
  }
  // A live, visible pool character with a siege sign over its head.
  CHARACTER& Marked(int index, int guild, std::vector<int> buffs, uint8_t mark = 0, bool visible = true) {
    used_.push_back(index);
    CHARACTER& c = *GetCharacter(index);
    c.Object.Live = 1;
    c.Object.Visible = visible ? 1 : 0;
    c.GuildMarkIndex = static_cast<int16_t>(guild);
    // Buffs are added to those the slot already has. A test that reuses an index with other buffs
    // must clear them between its cases.
    for (int id : buffs) c.Object.Buffs.RegisterBuff(id);
    c.CostumeKind = mark;
    // Each call hangs up a fresh sign, so a missing one after the tested call was dropped by that
    // call.
    c.OverheadParts().Primary = std::make_unique<assets::CSParts2D>(assets::BITMAP_FORMATION_MARK, 0, 20, 0.0f, 0.0f, 0.0f);
    return c;
  }
  static bool HasParts(const CHARACTER& c) { return c.OverheadParts().Primary != nullptr; }
  static std::vector<int> Buffs(const CHARACTER& c) {
    std::vector<int> ids;
    // Only the side buffs 14 to 17 are listed, so other buffs on the character would not show in
    // the comparisons.
    for (int id = 14; id <= 17; ++id)
      if (c.Object.Buffs.HasBuff(id)) ids.push_back(id);
    return ids;
  }

  std::vector<int> used_;
};

TEST_F(SiegeMarksTest, SideBuffsSetTheMarkAndDropTheSignOfTheOtherKind) {
  // Buffs 15, 16 and 17 give marks 6, 7 and 8, and buff 14 gives 12. The sign goes when the mark
  // changes between 12 and a side: 12 with buff 16 becomes 7 without it, while 7 with buff 15
  // becomes 6 and keeps it. A buff that sets no mark still drops the sign of a marked character.
  const struct {
    uint8_t mark;
    int buff;
    uint8_t after;
    bool partsKept;
  } kCases[] = {
      {0, 15, 6, true},    {0, 16, 7, true},   {0, 17, 8, true},  {12, 16, 7, false}, {7, 15, 6, true},
      {0, 14, 12, true},   {6, 14, 12, false}, {8, 14, 12, false}, {12, 14, 12, true},
      {6, 0, 6, false},    {12, 3, 12, false}, {5, 0, 5, true},   {0, 0, 0, true},
  };
  for (const auto& c : kCases) {
    CHARACTER& character = Marked(10, 7, {}, c.mark);
    SetSiegeSideMark(character, c.buff);
    EXPECT_EQ(character.CostumeKind, c.after) << int(c.mark) << " + buff " << c.buff;
    EXPECT_EQ(HasParts(character), c.partsKept) << int(c.mark) << " + buff " << c.buff;
  }

  GetMapManager().WorldActive = 31;
  CHARACTER& elsewhere = Marked(11, 7, {}, 12);
  SetSiegeSideMark(elsewhere, 16);
  EXPECT_EQ(elsewhere.CostumeKind, 12) << "outside the siege world nothing changes";
  EXPECT_TRUE(HasParts(elsewhere));
}

TEST_F(SiegeMarksTest, ARemovedSideBuffDropsTheSignWhileAnotherSideBuffStays) {
  // The sign falls only when three things hold together: the removed buff is a side buff, another
  // side buff is left, and the character has a siege mark. The last three rows each break one of
  // them.
  const struct {
    std::vector<int> left;
    uint8_t mark;
    int removed;
    bool partsKept;
  } kCases[] = {
      {{16}, 6, 15, false}, {{14}, 12, 17, false}, {{}, 6, 15, true}, {{16}, 0, 15, true}, {{16}, 6, 18, true},
  };
  for (const auto& c : kCases) {
    CHARACTER& character = Marked(12, 7, c.left, c.mark);
    // The character already holds only the buffs that are left, so the call sees the state after
    // the removal.
    OnSiegeBuffRemoved(character, c.removed);
    EXPECT_EQ(HasParts(character), c.partsKept) << "mark " << int(c.mark) << " removed " << c.removed;
    character.Object.Buffs.ClearBuffs();
  }
}

TEST_F(SiegeMarksTest, TheCrownGuildTakesBuff14AndTheOthersKeepTheirSides) {
  CHARACTER& member = Marked(20, 3, {15}, 6);
  CHARACTER& crownElsewhere = Marked(21, 4, {14}, 12);
  CHARACTER& sideTwo = Marked(22, 4, {16}, 7);
  CHARACTER& noSide = Marked(23, 4, {}, 0);
  CHARACTER& unknownGuild = Marked(24, 99, {17}, 0);
  // This character is in the crown guild and would change sides if it were visible, so its kept
  // buff and sign show that visibility is what decides.
  CHARACTER& hidden = Marked(25, 3, {16}, 7, false);

  // The ten bytes include four after the terminator. The name must end at the zero byte, or
  // "Crown" would not match guild 3.
  MarkSiegeGuildMembers("Crown\0junk", 10);

  EXPECT_EQ(Buffs(member), (std::vector<int>{14}));
  EXPECT_EQ(member.CostumeKind, 12);
  EXPECT_EQ(Buffs(crownElsewhere), (std::vector<int>{15})) << "the crown buff goes to the first side";
  EXPECT_EQ(crownElsewhere.CostumeKind, 6);
  EXPECT_EQ(Buffs(sideTwo), (std::vector<int>{16}));
  EXPECT_EQ(sideTwo.CostumeKind, 7);
  EXPECT_EQ(Buffs(noSide), (std::vector<int>{}));
  EXPECT_EQ(noSide.CostumeKind, 0);
  EXPECT_EQ(Buffs(unknownGuild), (std::vector<int>{17})) << "an index outside the table is no member";
  // The mark started at 0 and becomes 8, so it is set again from buff 17 even though no guild was
  // found for the character.
  EXPECT_EQ(unknownGuild.CostumeKind, 8);
  for (const CHARACTER* c : {&member, &crownElsewhere, &sideTwo, &noSide, &unknownGuild})
    EXPECT_FALSE(HasParts(*c)) << "every visible character's sign is rebuilt";
  EXPECT_EQ(Buffs(hidden), (std::vector<int>{16}));
  EXPECT_TRUE(HasParts(hidden)) << "a hidden character is left alone";
}

TEST_F(SiegeMarksTest, TheGuildNameIsReadWithinItsEightBytes) {
  const struct {
    std::string sent;
    size_t length;
    bool member;
  } kCases[] = {
      {"CrownXYZjunk", 12, true},   // the name fills its 8 bytes unterminated
      {"CrownXY", 7, false},        // the length given ends it
      {"CrownXYZ", 8, true},
      {"", 8, false},               // an empty name marks nobody
  };
  for (const auto& c : kCases) {
    // Guild 5 is named "CrownXYZ". The first row matches because only eight of the twelve bytes
    // count, and the second fails because its seven letters are a shorter name.
    CHARACTER& character = Marked(30, 5, {}, 0);
    MarkSiegeGuildMembers(c.sent.c_str(), c.length);
    EXPECT_EQ(character.CostumeKind == 12, c.member) << c.sent;
    character.CostumeKind = 0;
    character.Object.Buffs.ClearBuffs();
  }
  // Guild 6 has an empty name of its own, so a plain comparison with the empty name sent would
  // make this character a member.
  Marked(31, 6, {}, 0);
  MarkSiegeGuildMembers("", 0);
  EXPECT_EQ(GetCharacter(31)->CostumeKind, 0) << "an entry without a guild name is not the empty name's";
}

TEST_F(SiegeMarksTest, AllianceLeadersAreTheAllianceGuildOrItsMasters) {
  // A guild whose name equals its alliance's leads whatever the status is. Otherwise the status
  // must be 0x80 and an alliance name must exist: guild 4 leads only with 0x80, and guild 5 does
  // not lead even then.
  const struct {
    int guild;
    uint8_t status;
    bool leader;
  } kCases[] = {
      {3, 0, true},     // the alliance's own guild
      {4, 0, false},    // a member guild ...
      {4, 0x80, true},  // ... whose master leads
      {5, 0x80, false}, // no alliance
      {6, 0, false},    // no guild name, no master
      {6, 0x80, true},
      {7, 0x80, true},
      {99, 0x80, false},  // outside the table
  };
  for (const auto& c : kCases) {
    CHARACTER& character = Marked(40, c.guild, {}, 0);
    character.GuildStatus = c.status;
    EXPECT_EQ(IsSiegeAllianceLeader(character), c.leader) << "guild " << c.guild << " status " << int(c.status);
  }
}

TEST_F(SiegeMarksTest, PlayersNearTheirStonesGlowDuringTheBattle) {
  test::RecordingEffectSpawner spawner;
  // The battle is switched on while another world is active, so that only the state is kept. The
  // same detour is taken to switch it off at the end.
  GetMapManager().WorldActive = 1;
  SetSiegeBattleState(true);
  GetMapManager().WorldActive = 30;
  CHARACTER* savedHero = Hero;
  // The hero is in guild 7, like allyNearStone and unlike otherNearStone. That is the only reason
  // the two are expected to differ at the life stone.
  Hero = &Marked(50, 7, {}, 0);

  const auto place = [](CHARACTER& c, float x, float y) {
    c.Object.Position[0] = x;
    c.Object.Position[1] = y;
  };
  CHARACTER& crownNear = Marked(51, 3, {14}, 12);
  // Both crown characters differ from the stone at x 8200 in x alone, so the offsets are the
  // distances. 379 glows and 381 does not, which puts the limit between them.
  place(crownNear, 8200.0f + 379.0f, 13000.0f);
  CHARACTER& crownFar = Marked(52, 3, {14}, 12);
  place(crownFar, 8200.0f + 381.0f, 13000.0f);
  CHARACTER& allyNearStone = Marked(53, 7, {16}, 7);
  place(allyNearStone, 5000.0f + 200.0f, 6000.0f + 200.0f);
  CHARACTER& otherNearStone = Marked(54, 4, {16}, 7);
  // This character stands exactly on the life stone, so distance cannot be why it stays dark.
  place(otherNearStone, 5000.0f, 6000.0f);

  const struct {
    const char* what;
    bool lifeStone;
    uint32_t frame;
    bool tick;
    std::vector<const CHARACTER*> glowing;
  } kCases[] = {
      {"crown near a side stone", false, 20, true, {&crownNear}},
      {"and the hero's guild near the flagged stone", true, 20, true, {&crownNear, &allyNearStone}},
      {"only every tenth frame", true, 21, true, {}},
      {"only on logic ticks", true, 30, false, {}},
  };
  for (const auto& c : kCases) {
    // The noted stone stays until ResetSiegeFrameState, so the case without one has to come first
    // in the table.
    if (c.lifeStone) NoteSiegeLifeStone(5000.0f, 6000.0f);
    spawner.records.clear();
    for (CHARACTER* ch : {&crownNear, &crownFar, &allyNearStone, &otherNearStone})
      SpawnSiegeAuraParticles(*ch, ch->Object, c.frame, c.tick);
    std::vector<const CHARACTER*> glowing;
    for (const test::SpawnRecord& r : spawner.records) {
      EXPECT_EQ(r.type, 32242);
      // A record carries no character, so it is matched by its exact position. The four positions
      // differ, and a character that glowed twice would be listed twice and fail the comparison.
      for (const CHARACTER* ch : {&crownNear, &crownFar, &allyNearStone, &otherNearStone})
        if (r.position[0] == ch->Object.Position[0] && r.position[1] == ch->Object.Position[1]) glowing.push_back(ch);
    }
    EXPECT_EQ(glowing, c.glowing) << c.what;
  }

  // The frame's end forgets the life stone.
  ResetSiegeFrameState();
  spawner.records.clear();
  // Frame 40 is a tenth frame and a logic tick, so the forgotten stone is the only thing that
  // keeps the ally dark.
  SpawnSiegeAuraParticles(allyNearStone, allyNearStone.Object, 40, true);
  EXPECT_TRUE(spawner.records.empty());

  // Outside the battle, the siege world or the view, nothing glows.
  crownNear.Object.Visible = 0;
  // The crown character glowed in the first case. From here one condition at a time is taken away,
  // and the single check at the end covers all three calls.
  SpawnSiegeAuraParticles(crownNear, crownNear.Object, 40, true);
  crownNear.Object.Visible = 1;
  GetMapManager().WorldActive = 31;
  SpawnSiegeAuraParticles(crownNear, crownNear.Object, 40, true);
  GetMapManager().WorldActive = 1;
  SetSiegeBattleState(false);
  GetMapManager().WorldActive = 30;
  SpawnSiegeAuraParticles(crownNear, crownNear.Object, 40, true);
  EXPECT_TRUE(spawner.records.empty());
  Hero = savedHero;
}

}  // namespace
}  // namespace qx::world
