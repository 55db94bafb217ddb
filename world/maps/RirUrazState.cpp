/*
 * Holds the one shared record of the fortress event and applies the server's messages to it.
 * ReadRirUrazMessage checks a message's length, decodes its fields and hands them to the setters,
 * which keep the values for the getters, the music and the help text to read. Window, clock, scene
 * and strike go out through RirUrazServices, which falls back to a default object while none is
 * registered. Single altar and boss updates are dropped unless a battle state came first, so the
 * order of messages matters. The weather keeps a small record of its own, apart from the event's.
 */
#include "world/maps/RirUrazState.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/ModelIdsEffects.h"
#include "audio/AudioService.h"
#include "app/Math3D.h"
#include "platform/ClientLogWrite.h"
#include "platform/Random.h"
#include "text/GlobalText.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/TerrainFiles.h"
#include "world/WorldFolders.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterRecords.h"
#include "world/fx/WeatherParticle.h"
#include "world/maps/EventDirections.h"
#include "world/maps/MapManager.h"
#include "world/maps/MapPaths.h"
#include "world/maps/OneShotTimer.h"
#include "world/maps/special/RirUrazModule.h"

namespace qx::world {

namespace {

// A ranking row takes 20 bytes: index at 0, name at 1..10, score at 12..15 and class at 16. Five
// rows after the 5 leading bytes make a message of 105 bytes.
constexpr size_t kRankingRow = 20;
constexpr size_t kRankingFirstRow = 5;
constexpr size_t kRankingName = 10;

RirUrazValues& Values() {
  static RirUrazValues values;
  return values;
}

IRirUrazServices* g_rirUrazServices = nullptr;

// Reads the lowest byte first, so 10 27 00 00 in hex gives 10000. Going byte by byte works at any
// address, and the shifts are done unsigned so that a set top bit does not overflow a signed
// value.
int32_t I32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

bool InRirUrazWorld() { return GetMapManager().WorldActive == kRirUrazWorld; }

// The light and attribute files of the variant, read again for world 34.
void ReadVariantTerrain(uint8_t variant) {
  const int world = GetMapManager().WorldActive;
  if (world != kRirUrazWorld) return;
  const std::string folder = FindWorldFolderName(world + 1);
  static const char* const kLights[] = {"\\TerrainLight.jpg", "\\TerrainLight1.jpg", "\\TerrainLight2.jpg"};
  // World 34 gives 35, 351 and 352 for variants 0, 1 and 2, which become the numbers in the
  // attribute file names.
  const int numbers[] = {world + 1, world * 10 + 11, world * 10 + 12};
  if (variant > 2) return;
  LoadTerrainLight(folder + kLights[variant]);
  std::string attributes;
  if (FormatMapPath(attributes, "Data\\%s\\EncTerrain%d.att", folder, numbers[variant]))
    LoadTerrainAttribute(attributes);
}

bool Fits(size_t size, size_t need, int subCode) {
  if (size >= need) return true;
  ClientLogWrite("[RIRURAZ] message %d of %u bytes is shorter than its %u and is ignored\r\n", subCode,
                 static_cast<unsigned>(size), static_cast<unsigned>(need));
  return false;
}

constexpr const char* kDefaultTrack = "data\\music\\riruraz1st.mp3";
constexpr const char* kBeforeTrack = "data\\music\\riruraz_before-01.ogg";
constexpr const char* kReadyTrack = "data\\music\\riruraz_ready-02.ogg";
constexpr const char* kBackTrack = "data\\music\\riruraz_back-03.ogg";
constexpr int kDefeatSound = 581;
constexpr int kVictorySound = 580;

void StopTrack(const char* path) { audio::StopMusicTrack(path, false); }

// The help pages keep their own timer.
OneShotTimer& HelpTimer() {
  static OneShotTimer timer;
  return timer;
}

constexpr uint32_t kHelpPagePeriodMs = 10000;
constexpr int kHelpPages = 4;

}  // namespace

void IRirUrazServices::SetDirectionStage(int state) { GetMvpDirection().SetStage(state); }

void IRirUrazServices::StrikeTarget(const float* start, const float* target, int subType) {
  if (Hero == nullptr) return;
  // The tanker hit flies to the point given as its angle.
  GetEffectSpawner().SpawnEffect(assets::MODEL_ARROW_TANKER_HIT, start, target, Hero->Object.Light, subType, &Hero->Object);
}

// The pointer is kept but not owned, so the object has to outlive its registration; null brings
// the default object back.
void SetRirUrazServices(IRirUrazServices* services) { g_rirUrazServices = services; }
bool RirUrazServicesRegistered() { return g_rirUrazServices != nullptr; }

IRirUrazServices& RirUrazServices() {
  static IRirUrazServices none;
  return g_rirUrazServices != nullptr ? *g_rirUrazServices : none;
}

const RirUrazValues& RirUrazState() { return Values(); }

bool IsRirUrazWorld() { return InRirUrazWorld(); }
bool IsRirUrazBattleState() { return Values().State == 3 || Values().State == 4; }
bool IsRirUrazAltarBusy(int index) {
  // The state sits in the upper four bits: 0x13 is busy, 0x23 and 0x03 are not.
  return index >= 0 && index < 5 && (Values().AltarStates[static_cast<size_t>(index)] >> 4) == 1;
}
uint8_t GetRirUrazState() { return Values().State; }
uint8_t GetRirUrazVariant() { return Values().Variant; }

void SetRirUrazState(uint8_t variant, uint8_t state) {
  RirUrazValues& v = Values();
  // A repeated pair stops here, so the window, clock and banner are started once per change and
  // not with each message.
  if (variant == v.Variant && state == v.State) return;
  v.State = state;
  if (state >= 3 && state <= 5) RirUrazServices().OpenEventWindow();
  if (state == 4) {
    v.BattleStarted = 1;
    RirUrazServices().StartBattleClock();
  } else {
    v.BossHealthKnown = 0;
  }
  if (state == 5) {
    v.RankingScores.fill(-1);
    // Variant 0 shows image 11 as a success. Variant 1 leaves the image alone, so after a reset it
    // is still 10, which the music code takes as a defeat. Variant 2 gets no banner from here.
    if (variant != 2) {
      v.ResultBannerMode = 1;
      if (variant == 0) {
        v.ResultBannerImage = 11;
        v.ResultSuccess = 1;
      } else {
        v.ResultSuccess = 255;
      }
    }
  }
  // Compared last, while Variant still holds the old value, so the terrain files are read again
  // just when the variant changes.
  if (variant != v.Variant) {
    v.Variant = variant;
    ReadVariantTerrain(variant);
  }
}

void SetRirUrazAltars(int32_t barPercent, const uint8_t altars[5]) {
  Values().BarPercent = barPercent;
  std::copy(altars, altars + 5, Values().AltarStates.begin());
}

void SetRirUrazAltarState(int number, uint8_t value) {
  if (!IsRirUrazBattleState() || !InRirUrazWorld() || number < 1 || number > 5) return;
  Values().AltarStates[static_cast<size_t>(number - 1)] = value;
}

void SetRirUrazBossHealth(int32_t health, uint8_t count) {
  if (!IsRirUrazBattleState() || !InRirUrazWorld()) return;
  RirUrazValues& v = Values();
  v.RemainingCount = count;
  v.BossHealthKnown = health > 0 ? 1 : 0;
  v.BossHealth = health;
}

void SetRirUrazResult(uint8_t rank, int32_t experience) {
  Values().Rank = rank;
  Values().Experience = experience;
}

void SetRirUrazBannerMode(uint8_t mode) { Values().ResultBannerMode = mode; }

void SetRirUrazRankingRow(int index, uint8_t classCode, int32_t score, const char* name, size_t nameLength) {
  if (index < 0 || index > 4) return;
  RirUrazValues& v = Values();
  const size_t row = static_cast<size_t>(index);
  v.RankingScores[row] = score;
  v.RankingClasses[row] = classCode;
  std::array<char, 11>& out = v.RankingNames[row];
  // Clearing all 11 characters and copying at most 10 leaves a closing zero even for a full-length
  // name, and removes the rest of a longer earlier name.
  out.fill('\0');
  const size_t n = std::min(nameLength, kRankingName);
  for (size_t i = 0; i < n && name[i] != '\0'; ++i) out[i] = name[i];
}

void StrikeRirUrazTarget(int side, int cellX, int cellY) {
  // A cell is 100 units wide, so cell (120, 45) is struck at (12000, 4500, 100). The strike starts
  // 800 high and 800 to one side; side 183 starts it at (12800, 4500, 800).
  const float target[3] = {static_cast<float>(cellX) * 100.0f, static_cast<float>(cellY) * 100.0f, 100.0f};
  float start[3] = {target[0], target[1], 800.0f};
  int subType = 0;
  if (side == 116 || side == 122) {
    start[1] += 800.0f;
    subType = 2;
  } else if (side == 183) {
    start[0] += 800.0f;
    subType = 1;
  } else {
    start[0] -= 800.0f;
  }
  RirUrazServices().StrikeTarget(start, target, subType);
}

namespace {

struct RirUrazWeatherDraw {
  int kind = -1;  // not drawn yet
  int64_t steps = 0;
};

RirUrazWeatherDraw& WeatherDraw() {
  static RirUrazWeatherDraw draw;
  return draw;
}

}  // namespace

int RirUrazWeather() {
  RirUrazWeatherDraw& d = WeatherDraw();
  if (d.kind < 0) d.kind = client::Rand() % 3;
  return d.kind;
}

// Restarting the count gives the set kind a full period before the next draw.
void SetRirUrazWeather(int kind) {
  WeatherDraw().kind = kind;
  WeatherDraw().steps = 0;
}

void StepRirUrazWeather() {
  RirUrazWeatherDraw& d = WeatherDraw();
  if (++d.steps < client::TicksToFrames(70000)) return;
  d.steps = 0;
  d.kind = client::Rand() % 3;
}

bool CreateRirUrazWeather(WeatherParticle& particle) {
  if (!InRirUrazWorld() || Hero == nullptr) return false;
  if (client::Rand() % 30 != 0) return false;
  const OBJECT& hero = Hero->Object;
  const float hx = hero.Position[0];
  const float hy = hero.Position[1];
  // Each use of the spread draws it again.
  const auto spread = [] { return static_cast<float>(client::Rand() % 250); };
  float position[3] = {hx, hy, 400.0f};
  switch (client::Rand() % 8) {
    case 0:
      position[0] = hx + spread() + 100.0f;
      position[1] = hy + spread() + 100.0f;
      break;
    case 1:
      position[0] = hx + spread() + 50.0f;
      position[1] = hy - (spread() + 50.0f);
      break;
    case 2:
      position[0] = hx - spread();
      position[1] = hy + spread();
      break;
    case 3:
      position[0] = hx - (spread() + 100.0f);
      position[1] = hy - (spread() + 100.0f);
      break;
    case 4: position[0] = hx + spread() + 200.0f; break;
    case 5: position[0] = hx - (spread() + 200.0f); break;
    case 6: position[1] = hy + spread() + 200.0f; break;
    default: position[1] = hy - (spread() + 200.0f); break;
  }
  const bool walking = Hero->Movement != 0;
  if (walking) {
    client::Matrix34 turn;
    client::EulerDegreesToMatrix(hero.Angle, turn);
    // Forward is negative Y in the hero's own frame, so a speed of 12 gives 540 units, turned into
    // the world by the hero's angle. Without the shift a walking hero would leave the clouds
    // behind.
    const float ahead[3] = {0.0f, -45.0f * GetCharacterMoveSpeed(*Hero), 0.0f};
    float offset[3];
    client::RotateVector(ahead, turn, offset);
    for (int i = 0; i < 3; ++i) position[i] += offset[i];
  }
  if (walking || client::Rand() % 2 == 0) {
    static constexpr float kNoAngle[3] = {0.0f, 0.0f, 0.0f};
    static constexpr float kDark[3] = {0.07f, 0.07f, 0.07f};
    GetEffectSpawner().SpawnParticle(assets::BITMAP_CLOUD, position, kNoAngle, kDark, 8, 0.4f);
  }
  // The record is given back and true returned even when no cloud was placed.
  particle.Live = false;
  return true;
}

void ClearRirUrazBattleStarted() { Values().BattleStarted = 0; }

// Altars, ranking, rank, experience, banner mode and success flag keep their values;
// LeaveRirUrazEvent sets the mode itself.
void ResetRirUrazState() {
  RirUrazValues& v = Values();
  v.State = 0;
  v.Variant = 0;
  v.BattleStarted = 0;
  v.BarPercent = 0;
  v.BossHealth = 100;
  v.BossHealthKnown = 0;
  v.RemainingCount = 0;
  v.ResultBannerImage = 10;
  v.HelpPage = -1;
}

void LeaveRirUrazEvent() {
  Values().ResultBannerMode = 255;
  ResetRirUrazState();
}

void ReadRirUrazMessage(const uint8_t* data, size_t size) {
  // Four bytes are the least that hold the sub-code; every handled case then checks its own length
  // before reading further.
  if (data == nullptr || size < 4) return;
  const int subCode = data[3];
  switch (subCode) {
    case 0:  // ReceiveRirUrazState
      if (!Fits(size, 6, subCode)) return;
      SetRirUrazState(data[4], data[5]);
      // Sent on even when SetRirUrazState found nothing new, so the scene gets the stage with each
      // complete message of this kind.
      RirUrazServices().SetDirectionStage(data[5]);
      return;
    case 2:  // ReceiveRirUrazStatueAndAltars
      if (!Fits(size, 13, subCode)) return;
      SetRirUrazAltars(I32(data + 4), data + 8);
      return;
    case 3: {
      if (!Fits(size, 8, subCode) || data[4] != 1) return;
      // High byte first, unlike I32: 0x01 and 0x3D give 317, which becomes altar 1 below.
      const int number = data[6] << 8 | data[7];
      if (number < 317 || number > 321) {
        ClientLogWrite("[RIRURAZ] altar number %d is outside 317..321 and is dropped\r\n", number);
        return;
      }
      SetRirUrazAltarState(number - 316, data[5]);
      return;
    }
    case 5:  // ReceiveRirUrazBossLife
      if (!Fits(size, 9, subCode)) return;
      SetRirUrazBossHealth(I32(data + 4), data[8]);
      return;
    case 7:  // ReceiveRirUrazHeroResult
      if (!Fits(size, 12, subCode)) return;
      SetRirUrazResult(data[4], I32(data + 8));
      return;
    case 8: {  // ReceiveRirUrazRanking
      if (!Fits(size, kRankingFirstRow, subCode)) return;
      const size_t count = data[4];
      for (size_t r = 0; r < count; ++r) {
        const size_t at = kRankingFirstRow + r * kRankingRow;
        // The count comes from the message, so each row is measured against the real size before
        // it is read. A message of 45 bytes that claims five rows keeps the two that fit, at 5 and
        // 25, and stops at the third.
        if (at + kRankingRow > size) {
          ClientLogWrite("[RIRURAZ] ranking of %u rows: the message of %u bytes holds %u\r\n",
                         static_cast<unsigned>(count), static_cast<unsigned>(size), static_cast<unsigned>(r));
          return;
        }
        const uint8_t* row = data + at;
        if (row[0] > 4) {
          ClientLogWrite("[RIRURAZ] ranking row %u is outside 0..4 and is dropped\r\n", static_cast<unsigned>(row[0]));
          continue;
        }
        SetRirUrazRankingRow(row[0], row[16], I32(row + 12), reinterpret_cast<const char*>(row + 1), kRankingName);
      }
      return;
    }
    case 12:  // ReceiveRirUrazBossArrival
      if (!Fits(size, 10, subCode)) return;
      StrikeRirUrazTarget(data[6], data[8], data[9]);
      return;
    default:
      return;
  }
}

}  // namespace qx::world

namespace qx::world {

void PlayRirUrazWorldMusic(int world) {
  if (world != kRirUrazWorld) {
    StopTrack(kDefaultTrack);
    return;
  }
  // The cases count on the order 2, 3, 4, 5: each stops the track of the one before it, and 5 also
  // stops the ready track.
  switch (Values().State) {
    case 2:
      StopTrack(kDefaultTrack);
      audio::PlayMusicTrack(kBeforeTrack);
      break;
    case 3:
      StopTrack(kBeforeTrack);
      audio::PlayMusicTrack(kReadyTrack);
      break;
    case 4:
      StopTrack(kReadyTrack);
      audio::PlayMusicTrack(kBackTrack);
      break;
    case 5:
      StopTrack(kReadyTrack);
      StopTrack(kBackTrack);
      audio::PlaySoundEffect(Values().ResultBannerImage == 10 ? kDefeatSound : kVictorySound);
      break;
    default: audio::PlayMusicTrack(kDefaultTrack); break;
  }
}

std::vector<RirUrazHelpLine> RirUrazHelpText() {
  RirUrazValues& v = Values();
  if (v.State != 3) return {};
  // The first call moves the page from -1 to 0 at once; the second starts the period, and 10 s
  // after it page 1 comes.
  if (HelpTimer().Elapsed(client::GetClientTickCount(), kHelpPagePeriodMs)) {
    v.HelpPage = v.HelpPage + 1;
    if (v.HelpPage >= kHelpPages) v.HelpPage = 0;
  }
  std::vector<RirUrazHelpLine> lines(4);
  for (int i = 0; i < 4; ++i) {
    RirUrazHelpLine& line = lines[static_cast<size_t>(i)];
    line.text = text::GetGlobalText(1957 + 4 * v.HelpPage + i);
    line.color = i == 0 ? std::array<uint8_t, 4>{100, 200, 255, 255} : std::array<uint8_t, 4>{100, 150, 255, 255};
    line.x = 190.0f;
    line.y = 63.0f + 13.0f * static_cast<float>(i);
  }
  return lines;
}

void ResetRirUrazHelpTimer() { HelpTimer() = OneShotTimer{}; }

}  // namespace qx::world
