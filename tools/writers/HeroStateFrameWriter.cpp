/*
 * Serialises hero values into C1 frames, field by field in wire order, so reordering the writes
 * changes the format. Most builders fill a ByteWriter and pass it to StateFrame, which puts the
 * sub-code in front and uses the shared head; the vitals and experience builders take their head
 * from the caller. On top of these, the entry functions turn one HeroStats into the run of frames
 * that follows a join-map answer. Byte order differs between fields, hence the separate big-endian
 * and little-endian helpers.
 */
#include "tools/writers/HeroStateFrameWriter.h"

#include <utility>

#include "tools/writers/ByteWriter.h"
#include "tools/writers/PeerFrames.h"

namespace qx::test {

namespace {

constexpr uint8_t kStateHead = 0xF3;

// Highest byte first: the value 10000 (0x2710) ends in 27 10 after six zeros.
void PutU64BE(ByteWriter& w, uint64_t value) {
  for (int shift = 56; shift >= 0; shift -= 8) w.U8(static_cast<uint8_t>(value >> shift));
}

void PutU32BE(ByteWriter& w, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) w.U8(static_cast<uint8_t>(value >> shift));
}

// The low half must be written first, the reverse of PutU64BE.
void PutU64LE(ByteWriter& w, uint64_t value) {
  w.U32(static_cast<uint32_t>(value)).U32(static_cast<uint32_t>(value >> 32));
}

// The sub-code becomes the first data byte, so field positions in `data` count from the byte after
// it.
Bytes StateFrame(uint8_t sub, ByteWriter& data) {
  Bytes body{sub};
  const Bytes& rest = data.Bytes();
  body.insert(body.end(), rest.begin(), rest.end());
  return MakeC1Frame(kStateHead, body);
}

}  // namespace

Bytes MakeVitalsFrame(uint8_t head, uint8_t what, uint32_t first, uint32_t second) {
  ByteWriter w;
  w.U8(what).U32(first).U32(second);
  return MakeC1Frame(head, w.Take());
}

// The key, gain and damage all go high byte first and take 14 bytes. A negative `flags` leaves the
// last byte out altogether, while 0 still sends it.
Bytes MakeExperienceFrame(uint16_t key, uint64_t gain, uint32_t damage, int flags, uint8_t head) {
  ByteWriter w;
  w.U8(static_cast<uint8_t>(key >> 8)).U8(static_cast<uint8_t>(key));
  PutU64BE(w, gain);
  PutU32BE(w, damage);
  if (flags >= 0) w.U8(static_cast<uint8_t>(flags));
  return MakeC1Frame(head, w.Take());
}

Bytes MakeLevelUpFrame(const HeroLevelUp& f) {
  ByteWriter w;
  // The zero word after the level keeps the points at offset 4 of the fields.
  w.U16(f.level).U16(0).U32(f.points);
  for (uint32_t maximum : f.maxima) w.U32(maximum);
  for (uint64_t value : f.experience) PutU64BE(w, value);
  for (uint16_t value : f.shortValues) w.U16(value);
  return StateFrame(0x05, w);
}

Bytes MakeHeroStatsFrame(const HeroStats& f) {
  ByteWriter w;
  // Unlike the level-up frame, the short values come before the experience values here.
  w.U16(f.level).U16(0).U32(f.afterLevel).U32(f.points);
  for (uint32_t stat : f.stats) w.U32(stat);
  w.U32(f.life).U32(f.maxLife).U32(f.mana).U32(f.maxMana).U32(f.ag).U32(f.maxAg).U32(f.shield).U32(f.maxShield);
  for (uint16_t value : f.shortValues) w.U16(value);
  for (uint64_t value : f.experience) PutU64BE(w, value);
  return StateFrame(0xE0, w);
}

Bytes MakeHeroCalculatedValuesFrame(const HeroCalculatedValues& f) {
  ByteWriter w;
  w.U32(f.life).U32(f.maxLife).U32(f.mana).U32(f.maxMana).U32(f.ag).U32(f.maxAg).U32(f.shield).U32(f.maxShield);
  for (uint32_t bonus : f.bonuses) w.U32(bonus);
  // Signed values keep their bit pattern through the cast: -1 goes out as 0xFFFFFFFF.
  for (int32_t value : f.damage) w.U32(static_cast<uint32_t>(value));
  w.U32(f.attackSpeed).U32(f.magicSpeed);
  for (int32_t value : f.rest) w.U32(static_cast<uint32_t>(value));
  return StateFrame(0xE1, w);
}

Bytes MakeRevivalFrame(const HeroRevival& f) {
  ByteWriter w;
  w.U8(f.x).U8(f.y).U8(f.world).U8(f.direction).U32(f.life).U32(f.mana).U32(f.shield).U32(f.ag);
  // The two 64-bit fields differ in order: experience goes high byte first, money low byte first.
  PutU64BE(w, f.experience);
  PutU64LE(w, f.money);
  return StateFrame(0x04, w);
}

Bytes MakeStatPointsFrame(const HeroStatPoints& f) {
  ByteWriter w;
  w.U8(0).U8(0).U8(0).U8(0).U32(f.points);
  for (uint32_t maximum : f.maxima) w.U32(maximum);
  for (uint32_t stat : f.stats) w.U32(stat);
  return StateFrame(0x06, w);
}

Bytes MakeHealthBarFrame(const std::vector<HealthBarRecord>& records, int declaredCount) {
  ByteWriter w;
  // A negative declaredCount means the real number of records. Any other value is sent as given,
  // cut to 8 bits, so 300 reads as 44, and the records that follow are unaffected.
  w.U8(0).U8(static_cast<uint8_t>(declaredCount < 0 ? records.size() : static_cast<size_t>(declaredCount)));
  for (const HealthBarRecord& r : records) {
    w.U8(static_cast<uint8_t>(r.key >> 8)).U8(static_cast<uint8_t>(r.key));
    w.U8(r.lifePercent).U8(r.shieldPercent).U16(r.level).U32(r.life).U32(r.maxLife);
  }
  return StateFrame(0xE2, w);
}

std::vector<SkillListEntry> SampleHeroSkills() { return {{0, 19}, {1, 20}, {2, 21}}; }

Bytes MakeSkillListFrame(const std::vector<SkillListEntry>& entries, uint8_t mode, int declaredCount) {
  ByteWriter w;
  // The count comes before the mode and may disagree with the entries, as in the health bar frame.
  w.U8(static_cast<uint8_t>(declaredCount < 0 ? entries.size() : static_cast<size_t>(declaredCount))).U8(mode);
  for (const SkillListEntry& e : entries) w.U8(e.position).U16(e.skill).U8(0);
  return StateFrame(0x11, w);
}

Bytes MakeSkillEntryFrame(uint8_t what, uint8_t position, uint16_t skill) {
  ByteWriter w;
  w.U8(what).U8(0).U8(position);
  // Only 0xFE carries a skill number; for another `what` the frame ends after the position and
  // `skill` is ignored.
  if (what == 0xFE) w.U16(skill);
  return StateFrame(0x11, w);
}

Bytes MakeOptionDataFrame(const std::array<uint8_t, 30>& block) {
  ByteWriter w;
  for (uint8_t b : block) w.U8(b);
  return StateFrame(0x30, w);
}

// Maps the character sheet's numbers onto the larger calculated-values record; what isn't set here
// keeps the struct's defaults.
Bytes MakeHeroSheetValuesFrame(int32_t damageMin, int32_t damageMax, int32_t defense, uint32_t life, uint32_t mana,
                               uint32_t maxLife, uint32_t maxMana, uint32_t shield, uint32_t ag,
                               std::array<int32_t, 4> magicAndCurse) {
  HeroCalculatedValues values;
  values.life = life;
  values.maxLife = maxLife;
  values.mana = mana;
  values.maxMana = maxMana;
  // A single argument serves as both current value and maximum, so AG and shield are always sent
  // full.
  values.ag = values.maxAg = ag;
  values.shield = values.maxShield = shield;
  values.damage[0] = damageMin;
  values.damage[1] = damageMax;
  // Entries 0 and 1 hold the damage range, so the four magic and curse values land in 2 to 5.
  for (int i = 0; i < 4; ++i) values.damage[2 + i] = magicAndCurse[i];
  values.attackSpeed = kSampleHeroAttackSpeed;
  values.magicSpeed = kSampleHeroMagicSpeed;
  values.rest[2] = defense;
  return MakeHeroCalculatedValuesFrame(values);
}

Bytes MakeSampleHeroCalculatedValuesFrame(uint32_t life, uint32_t mana, uint32_t maxLife, uint32_t maxMana,
                                          uint32_t shield, uint32_t ag) {
  return MakeHeroSheetValuesFrame(kSampleHeroDamageMin, kSampleHeroDamageMax, kSampleHeroDefense, life, mana, maxLife,
                                  maxMana, shield, ag);
}

// Fills a HeroStats from the sample constants and passes it to the overload below. Only level,
// life and mana come from the caller, and life and mana are not held to the sample maxima.
std::vector<Bytes> MakeHeroEntryFrames(uint16_t level, uint32_t life, uint32_t mana) {
  HeroStats stats;
  stats.level = level;
  stats.points = kSampleHeroFreePoints;
  for (int i = 0; i < 5; ++i) stats.stats[i] = kSampleHeroStats[i];
  stats.life = life;
  stats.maxLife = kSampleHeroMaxLife;
  stats.mana = mana;
  stats.maxMana = kSampleHeroMaxMana;
  stats.ag = stats.maxAg = kSampleHeroAg;
  stats.shield = stats.maxShield = kSampleHeroShield;
  stats.experience[0] = kSampleHeroExperience;
  stats.experience[1] = 10000;
  stats.experience[2] = 15000;
  return MakeHeroEntryFrames(stats);
}

// The vitals frames are built from the same stats as the first frame, so the life, shield, mana
// and AG sent twice always agree.
std::vector<Bytes> MakeHeroEntryFrames(const HeroStats& stats) {
  // Skill hot keys 1, 2 and 3 on skills 19, 20 and 21, item hot key 0 (Q)
  // on the healing potions (item 0 of group 14) and 1 (W) on the mana
  // potions (item 4) the sample inventory holds, both at level 0, chat log
  // 9 lines at alpha 0.3, and the option switches of a new character (all
  // on but the whisper sound).
  std::array<uint8_t, 30> options{};
  // Bytes not written below keep 0xFF: 0, 1, 8 to 19, 23 and 25.
  options.fill(0xFF);
  for (int key = 1; key <= 3; ++key) {
    // Each key owns two bytes, high byte first: key 1 sets bytes 2 and 3 to 00 and 19, key 3 sets
    // bytes 6 and 7 to 00 and 21.
    options[static_cast<size_t>(2 * key)] = 0x00;
    options[static_cast<size_t>(2 * key + 1)] = static_cast<uint8_t>(18 + key);
  }
  options[20] = 0x7D;
  options[21] = 0;
  options[22] = 4;
  options[24] = 0x33;
  options[26] = 0;
  options[27] = 0;
  options[28] = 0;
  options[29] = 0;
  return {MakeHeroStatsFrame(stats), MakeVitalsFrame(0x26, 0xFF, stats.life, stats.shield),
          MakeVitalsFrame(0x27, 0xFF, stats.mana, stats.ag),
          MakeSkillListFrame(SampleHeroSkills(), 0), MakeOptionDataFrame(options)};
}

// The join-map answer stays first and the entry frames keep their order behind it.
std::vector<Bytes> WithHeroEntryFrames(const Bytes& joinMapAnswer, uint16_t level, uint32_t life, uint32_t mana) {
  std::vector<Bytes> frames{joinMapAnswer};
  // The loop runs over a temporary vector that lives until the loop ends, so its frames can be
  // moved out rather than copied.
  for (Bytes& frame : MakeHeroEntryFrames(level, life, mana)) frames.push_back(std::move(frame));
  return frames;
}

// Takes the full stats, for a hero whose values differ from the sample's beyond level, life and
// mana.
std::vector<Bytes> WithHeroEntryFrames(const Bytes& joinMapAnswer, const HeroStats& stats) {
  std::vector<Bytes> frames{joinMapAnswer};
  for (Bytes& frame : MakeHeroEntryFrames(stats)) frames.push_back(std::move(frame));
  return frames;
}

}  // namespace qx::test
