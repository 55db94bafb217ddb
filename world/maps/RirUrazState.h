// The Riruraz fortress event (world 34) as the server reports it: state,
// fortress variant (which picks the world's light and attribute files),
// altars, boss health, result and ranking. The setters take the values of
// the event's messages; ReadRirUrazMessage reads a whole message.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qx::world {

struct RirUrazValues {
  uint8_t State = 0;
  uint8_t Variant = 0;
  uint8_t BattleStarted = 0;
  int32_t BarPercent = 0;
  std::array<uint8_t, 5> AltarStates{};
  int32_t BossHealth = 100;
  uint8_t BossHealthKnown = 0;
  int32_t RemainingCount = 0;
  uint8_t Rank = 0;
  int32_t Experience = 0;
  std::array<int32_t, 5> RankingScores{-1, -1, -1, -1, -1};
  std::array<uint8_t, 5> RankingClasses{};
  std::array<std::array<char, 11>, 5> RankingNames{};
  uint8_t ResultBannerMode = 0;
  int32_t ResultBannerImage = 10;
  uint8_t ResultSuccess = 0;
  int32_t HelpPage = -1;
};

// What the event asks of the floors above: its window, the battle clock,
// the event direction's stage and the strike effect. The boss registers the
// client's; until then the window and clock do nothing, the stage goes to
// the Riruraz scene and the strike to the effect spawner.
class IRirUrazServices {
 public:
  virtual ~IRirUrazServices() = default;
  virtual void OpenEventWindow() {}
  virtual void StartBattleClock() {}
  // The Riruraz scene of the cinematic direction takes the event's stage.
  virtual void SetDirectionStage(int state);
  // The tanker's strike from start to target with its subtype: a tanker
  // hit effect (403) of the hero's, aimed at the target.
  virtual void StrikeTarget(const float* start, const float* target, int subType);
};
void SetRirUrazServices(IRirUrazServices* services);
bool RirUrazServicesRegistered();
IRirUrazServices& RirUrazServices();

const RirUrazValues& RirUrazState();

bool IsRirUrazWorld();
// State 3 or 4.
bool IsRirUrazBattleState();
// The altar (0..4) has a contract in progress.
bool IsRirUrazAltarBusy(int index);
uint8_t GetRirUrazState();
uint8_t GetRirUrazVariant();
// The battle-start visual was shown (once per entry into state 4).
void ClearRirUrazBattleStarted();

void SetRirUrazState(uint8_t variant, uint8_t state);
void SetRirUrazAltars(int32_t barPercent, const uint8_t altars[5]);
// Altar number 1..5; kept only in states 3 and 4 while in world 34.
void SetRirUrazAltarState(int number, uint8_t value);
void SetRirUrazBossHealth(int32_t health, uint8_t count);
void SetRirUrazResult(uint8_t rank, int32_t experience);
// The result banner's mode as the event window plays it (1 in, 0 out, 255 done).
void SetRirUrazBannerMode(uint8_t mode);
// Row 0..4; the name is copied as at most 10 characters.
void SetRirUrazRankingRow(int index, uint8_t classCode, int32_t score, const char* name, size_t nameLength);
void StrikeRirUrazTarget(int side, int cellX, int cellY);
// Log-out and leaving for another character or server.
void ResetRirUrazState();
// The system menu's leave for another character or server: the result
// banner counts as done (255), then the event state is reset.
void LeaveRirUrazEvent();

// Once a frame with the current world: outside world 34 the default track
// stops; in it the state picks the track (2 before, 3 ready, 4 back, 5 the
// victory or defeat sound effect each frame, otherwise the default).
void PlayRirUrazWorldMusic(int world);

struct WeatherParticle;
// The module's weather kind, 0, 1 or 2: 1 makes world 34 a rain world, 2
// hands its weather slots to the module's entry below. Drawn (0..2) at the
// first read, and again after TicksToFrames(70000) steps.
int RirUrazWeather();
void SetRirUrazWeather(int kind);
// One weather frame in world 34.
void StepRirUrazWeather();
// The module's weather entry: in world 34, one call in 30 places a dark
// cloud particle 400 high around the hero (one of eight spots up to 450
// units off; ahead of a walking hero by 45 times its speed), always while
// the hero walks and on half of the calls while it stands, and gives the
// record back. False elsewhere and on the other calls.
bool CreateRirUrazWeather(WeatherParticle& particle);

// One line of the preparation help; the caller draws it in the bold font on
// a (0, 0, 0, 170) background, centred (alignment 1) at (x, y) of 640 x 480.
struct RirUrazHelpLine {
  std::string text;
  std::array<uint8_t, 4> color{};
  float x = 0.0f;
  float y = 0.0f;
};
// Every frame from the event window. Nothing outside state 3. Otherwise the
// help page moves on when its own one-shot timer reports (at its first use,
// then 10 s after the call that follows a report), 0..3 and round again,
// and the page's four texts (1957 + 4 x page + line; 1953 + line while the
// page is still -1) are given as they are, never used as a format.
std::vector<RirUrazHelpLine> RirUrazHelpText();
// The help page timer back to its first use (tests).
void ResetRirUrazHelpTimer();

// One event message (head 0xBD) as received: byte 3 is its sub-code. A
// message shorter than its sub-code's layout, altar numbers outside
// 317..321 and ranking rows outside 0..4 or past the message's end are
// dropped with a log line; other sub-codes change nothing.
void ReadRirUrazMessage(const uint8_t* data, size_t size);

}  // namespace qx::world
