/*
 * Turns the server's castle frames into match state, sounds and world changes, and feeds the timer
 * windows from that state. SetMatchState stores what a frame says, and Update later reads it to
 * show, fill or hide the window, so a frame never touches the window directly. SetMatchResult
 * stores the outcome before it raises the result box, and RenderResult draws from that stored row.
 * Everything outside goes through the services object, which can be replaced as a whole.
 */
#include "ui/events/CastleMatches.h"

#include <algorithm>
#include <cstring>

#include "app/ClientWindowContext.h"
#include "audio/AudioService.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/NewUISystem.h"
#include "ui/boxes/EventResultBoards.h"
#include "ui/events/EventTimerWindows.h"
#include "ui/hud/HudMetrics.h"
#include "ui/kit/KitText.h"
#include "world/CharacterPool.h"
#include "world/ObjectFallSequence.h"
#include "world/TerrainGrid.h"
#include "world/maps/MapManager.h"
#include "world/maps/special/RazozUdezovModule.h"

namespace qx::ui::events {

namespace {

constexpr int kCastleTimerBase = 900;
constexpr int kBloodGateObject = 36;
constexpr int kChaosRingObject = 1;
constexpr int kCastleResultCentred = 8;
// A stored state is the frame type plus one: types 1 and 4 give blood castle states 2 and 5, and
// type 6 gives chaos castle state 7.
constexpr int kBloodStateRunning = 2;
constexpr int kBloodStateStatue = 5;
constexpr int kChaosStateRunning = 7;

// Not owned here: whoever registers the object must keep it alive until it is replaced or reset to
// null.
ICastleMatchServices* g_castleServices = nullptr;

CNewUISystem* CastleWindowSystem() { return CNewUISystem::GetInstance(); }

// The value at the offset, or -1 past the end of the frame.
int CastleU16(const uint8_t* packet, int size, int at) {
  // Both bytes must lie inside the frame, low byte first: 2C 01 reads as 300. In a 6-byte frame
  // offset 4 is readable and offset 6 gives -1.
  if (at + 1 >= size) return -1;
  return packet[at] | packet[at + 1] << 8;
}

void ShowWhenHidden(ICastleMatchServices& services, unsigned id) {
  if (!services.IsWindowVisible(id)) services.ShowWindow(id);
}

// A frame too short for a whole row leaves an empty one.
void CopyFirstResultRow(MatchResultRow& row, const uint8_t* rows, int rowBytes) {
  row = rows != nullptr && rowBytes >= kMatchResultRowBytes ? ReadMatchResultRow(rows) : MatchResultRow{};
}

std::string CastleResultText(int id) { return text::GetGlobalText(id); }
std::string CastleResultText(int id, int value) { return text::FormatTextArgs(text::GetGlobalText(id), {value}); }
std::string CastleResultPair(int first, int second) {
  return text::GetGlobalText(first) + " " + text::GetGlobalText(second);
}

struct RingStrip {
  int x, y, width, height;
};
// Each ring is a hollow rectangle, two cells thick, made of four strips that do not overlap. Ring
// 1 spans x 23 to 44 and y 75 to 108, and each later ring lies two cells further in on every side,
// directly against the one before. Moving one strip therefore opens a gap or an overlap at the
// corners and between rings.
constexpr RingStrip kRingStrips[3][4] = {
    {{23, 75, 22, 2}, {43, 77, 2, 32}, {23, 107, 20, 2}, {23, 77, 2, 30}},
    {{25, 77, 18, 2}, {41, 79, 2, 28}, {25, 105, 16, 2}, {25, 79, 2, 26}},
    {{27, 79, 14, 2}, {39, 81, 2, 24}, {27, 103, 12, 2}, {27, 81, 2, 22}},
};

}  // namespace

// ---- Services -----------------------------------------------------------------------------------

int ICastleMatchServices::CurrentWorld() { return world::GetMapManager().WorldActive; }
bool ICastleMatchServices::InBloodCastleWorld() { return world::GetMapManager().IsBloodCastleWorld(); }
bool ICastleMatchServices::InChaosCastleWorld() { return world::GetMapManager().IsChaosCastleWorld(); }
bool ICastleMatchServices::IsWindowVisible(unsigned id) {
  CNewUISystem* system = CastleWindowSystem();
  return system != nullptr && system->IsVisible(id);
}
void ICastleMatchServices::ShowWindow(unsigned id) {
  if (CNewUISystem* system = CastleWindowSystem()) system->Show(id);
}
void ICastleMatchServices::HideWindow(unsigned id) {
  if (CNewUISystem* system = CastleWindowSystem()) system->Hide(id);
}
void ICastleMatchServices::HideAllWindows() {
  if (CNewUISystem* system = CastleWindowSystem()) system->HideAll();
}
CNewUIBloodCastle* ICastleMatchServices::BloodCastleWindow() {
  CNewUISystem* system = CastleWindowSystem();
  // Null when there is no window system, no window under the id, or one of another type; callers
  // must test it.
  return system != nullptr ? dynamic_cast<CNewUIBloodCastle*>(system->GetWindow(kBloodCastleTimeWindowId)) : nullptr;
}
CNewUIChaosCastleTime* ICastleMatchServices::ChaosCastleWindow() {
  CNewUISystem* system = CastleWindowSystem();
  return system != nullptr ? dynamic_cast<CNewUIChaosCastleTime*>(system->GetWindow(kChaosCastleTimeWindowId))
                           : nullptr;
}
void ICastleMatchServices::PlaySound(int id, bool loop) { audio::PlaySoundEffect(id, nullptr, loop); }
void ICastleMatchServices::StopSound(int id) { audio::StopSoundEffect(id); }
void ICastleMatchServices::PlayEventStartPose(int action) { world::SetAllPlayersAction(action); }
void ICastleMatchServices::StartObjectCollapse(int world, int objectType, int countdown, float speed) {
  world::StartObjectFallSequence(world, objectType, countdown, speed);
}
void ICastleMatchServices::SetTerrainAttributeRect(int x, int y, int width, int height, uint16_t bits) {
  world::SetTerrainAttributeRect(x, y, width, height, bits, true);
}
void ICastleMatchServices::SetArenaStage(uint8_t stage, bool strike) {
  world::RazozUdezovMatch& arena = world::GetRazozUdezovMatch();
  arena.Stage = stage;
  // A false strike leaves a strike that is already set untouched, so a plain stage change cannot
  // cancel one.
  if (strike) arena.Strike = true;
}
void ICastleMatchServices::ShowBloodCastleResult() { RaiseEventResultBoard(EventResultBoard::kBloodCastle); }
void ICastleMatchServices::ShowChaosCastleResult() { RaiseEventResultBoard(EventResultBoard::kChaosCastle); }
void ICastleMatchServices::DrawResultLine(int x, int y, const std::string& line, bool bold, int r, int g, int b) {
  IKitTextRenderer& text = KitText();
  text.SetFont(bold ? kKitFontBold : kKitFontNormal);
  text.SetTextColor(hud::HudColor(r, g, b, 255));
  text.SetBgColor(0);
  text.RenderText(x, y, line.c_str(), 0, 0, kCastleResultCentred);
}

ICastleMatchServices& CastleMatchServices() {
  static ICastleMatchServices defaults;
  return g_castleServices != nullptr ? *g_castleServices : defaults;
}
void SetCastleMatchServices(ICastleMatchServices* services) { g_castleServices = services; }
bool CastleMatchServicesRegistered() { return g_castleServices != nullptr; }

// ---- Blood castle -------------------------------------------------------------------------------

void CNewBloodCastleSystem::Update() {
  ICastleMatchServices& services = CastleMatchServices();
  CNewUIBloodCastle* window = services.BloodCastleWindow();
  // With no match, or outside the castle, the panel loses its shared mode and title before it is
  // hidden. The ice battle also drives this clock under its own title, which must not linger.
  if (State() == 0 || !services.InBloodCastleWorld()) {
    if (window != nullptr) {
      window->SetSharedMode(0);
      window->SetTitle("");
    }
    if (services.IsWindowVisible(kBloodCastleTimeWindowId)) services.HideWindow(kBloodCastleTimeWindowId);
    return;
  }
  const bool running = State() == 1 || State() == kBloodStateRunning || State() == kBloodStateStatue;
  // With no time left the window is neither fed nor hidden; it keeps its last values until the
  // state is cleared or the hero leaves the castle.
  if (!running || TimeLeft() <= 0) return;
  ShowWhenHidden(services, kBloodCastleTimeWindowId);
  if (window == nullptr) return;
  window->SetSharedMode(0);
  window->SetTitle("");
  window->SetTime(TimeLeft());
  window->SetCounters(CounterB(), CounterA());
}

void CNewBloodCastleSystem::SetMatchState(const uint8_t* packet, int size) {
  // Byte 3 is read without a further check, so four bytes are the minimum; the later fields may be
  // absent and then read as -1.
  if (packet == nullptr || size < 4) return;
  ICastleMatchServices& services = CastleMatchServices();
  const int type = packet[3];
  const int time = CastleU16(packet, size, 4), a = CastleU16(packet, size, 6), b = CastleU16(packet, size, 8);
  switch (type) {
    // Type 0 adds the pose and the looping sound, then shares the store below and becomes state 1.
    // Type 1 becomes state 2 without restarting the sound.
    case 0:
      services.PlayEventStartPose(kEventStartPoseAction);
      services.PlaySound(kBloodCastleLoopSound, true);
      [[fallthrough]];
    case 1: SetMatchInfo(type + 1, kCastleTimerBase, time, a, b); break;
    case 2:
      ClearMatchInfo();
      services.StopSound(kBloodCastleLoopSound);
      break;
    // The gate's fall leaves the stored state and clock as they are.
    case 3: services.StartObjectCollapse(services.CurrentWorld(), kBloodGateObject, 20, 1.0f); break;
    case 4: SetMatchInfo(kBloodStateStatue, kCastleTimerBase, time, a, b); break;
    default: break;
  }
}

void CNewBloodCastleSystem::SetMatchResult(int resultKind, int flag, const uint8_t* rows, int rowBytes, int) {
  // Results of another kind are ignored. The flag is kept as the result count, which RenderResult
  // reads as success when it is not zero.
  if (resultKind != kBloodCastleResultKind) return;
  SetResultCount(flag);
  CopyFirstResultRow(Row(0), rows, rowBytes);
  CastleMatchServices().ShowBloodCastleResult();
}

void CNewBloodCastleSystem::RenderResult() {
  ICastleMatchServices& services = CastleMatchServices();
  const int x = static_cast<int>(client::GetScreenWidth()) / 2;
  // BoardY is set by the result box, so the box has to place the board before this runs. With
  // BoardY 100 the lines fall at 140, 156 and 186; success adds one at 210 and puts the last at
  // 234, while failure puts the last at 210.
  const int y0 = BoardY() + 40;
  const bool success = ResultCount() != 0;
  const MatchResultRow& row = ResultRows()[0];
  services.DrawResultLine(x, y0, CastleResultText(success ? 857 : 859), false, 128, 255, 128);
  services.DrawResultLine(x, y0 + 16, CastleResultText(success ? 858 : 860), false, 128, 255, 128);
  services.DrawResultLine(x, y0 + 46, CastleResultText(861, row.values[1]), true, 210, 255, 210);
  int y = y0 + 46;
  if (success) {
    y = y0 + 70;
    services.DrawResultLine(x, y, CastleResultText(862, row.values[2]), true, 255, 210, 210);
  }
  services.DrawResultLine(x, y + 24, CastleResultText(863, row.values[0]), true, 210, 210, 255);
}

// ---- Chaos castle -------------------------------------------------------------------------------

void CNewChaosCastleSystem::Update() {
  ICastleMatchServices& services = CastleMatchServices();
  if (State() == 0 || !services.InChaosCastleWorld()) {
    if (services.IsWindowVisible(kChaosCastleTimeWindowId)) services.HideWindow(kChaosCastleTimeWindowId);
    return;
  }
  if (State() == kChaosStateRunning && TimeLeft() >= 1) {
    // The other windows are closed only at the moment the timer window opens; doing it on every
    // update would shut whatever the player opens during the match.
    if (!services.IsWindowVisible(kChaosCastleTimeWindowId)) {
      services.HideAllWindows();
      services.ShowWindow(kChaosCastleTimeWindowId);
    }
    if (CNewUIChaosCastleTime* window = services.ChaosCastleWindow()) {
      window->SetTime(TimeLeft());
      window->SetCounters(CounterB(), CounterA());
    }
  }
  // Counter B arms the rings in three bands: 44 arms ring 1 (stage 0), 33 ring 2 (stage 3) and 25
  // ring 3 (stage 6). Between the bands, as at 38, the stage stays as it was. This also runs in
  // states other than the running one.
  const int b = CounterB();
  uint8_t armed = trapStage_;
  if (b >= 41 && b <= 46) armed = 0;
  else if (b >= 31 && b <= 36) armed = 3;
  else if (b >= 21 && b <= 26) armed = 6;
  trapStage_ = armed;
  // kNoTrapStage is 255 and would pass the comparison, so it is excluded by name. The arena stage
  // only rises here, so a trap stage set back to a lower value does not reach the arena.
  if (trapStage_ != kNoTrapStage && trapStage_ > arenaStage_) {
    arenaStage_ = trapStage_;
    services.SetArenaStage(arenaStage_, false);
  }
}

// Takes ring 1 to 3, which indexes the strips directly. The caller must already have moved
// trapStage_ to the fallen value, since the arena stage sent at the end is taken from it.
void CNewChaosCastleSystem::CollapseRing(int ring) {
  ICastleMatchServices& services = CastleMatchServices();
  services.StartObjectCollapse(services.CurrentWorld(), kChaosRingObject, 40, 1.0f);
  for (const RingStrip& strip : kRingStrips[ring - 1])
    services.SetTerrainAttributeRect(strip.x, strip.y, strip.width, strip.height, kChaosRingAttribute);
  services.PlaySound(kChaosRingFallSound, false);
  arenaStage_ = std::max(arenaStage_, trapStage_);
  services.SetArenaStage(arenaStage_, true);
}

void CNewChaosCastleSystem::SetMatchState(const uint8_t* packet, int size) {
  if (packet == nullptr || size < 4) return;
  ICastleMatchServices& services = CastleMatchServices();
  const int type = packet[3];
  switch (type) {
    case 5:
      // Both stages are reset together: an old arena stage of 7 would otherwise hold back every
      // stage of the new match.
      trapStage_ = kNoTrapStage;
      arenaStage_ = 0;
      services.SetArenaStage(arenaStage_, false);
      services.PlayEventStartPose(kEventStartPoseAction);
      services.StopSound(kChaosCastleIdleSound);
      services.PlaySound(kChaosCastleLoopSound, true);
      break;
    case 6:
      SetMatchInfo(kChaosStateRunning, kCastleTimerBase, CastleU16(packet, size, 4), CastleU16(packet, size, 6),
                   CastleU16(packet, size, 8));
      break;
    case 7:
      ClearMatchInfo();
      // The match loop stops wherever the hero is, but the idle loop and the end sound start only
      // inside the castle. The next type 5 frame stops that idle loop.
      services.StopSound(kChaosCastleLoopSound);
      if (services.InChaosCastleWorld()) {
        services.PlaySound(kChaosCastleIdleSound, true);
        services.PlaySound(kChaosCastleEndSound, false);
      }
      break;
    case 8: case 9: case 10: {
      const int ring = type - 7;
      // A ring falls only from its own armed stage. Type 9 is ring 2: it needs stage 3 and moves
      // it to 4, so a second type 9 finds 4 and does nothing unless the stage has been armed
      // again. Update must therefore have seen the counter in the band before the frame arrives.
      if (trapStage_ != 3 * (ring - 1)) break;
      trapStage_ = static_cast<uint8_t>(3 * (ring - 1) + 1);
      CollapseRing(ring);
      break;
    }
    default: break;
  }
}

void CNewChaosCastleSystem::SetMatchResult(int resultKind, int flag, const uint8_t* rows, int rowBytes, int) {
  if (resultKind != kChaosCastleResultKind) return;
  SetResultCount(flag);
  // The row is stored before the box is raised, because the box draws from it.
  CopyFirstResultRow(Row(0), rows, rowBytes);
  CastleMatchServices().ShowChaosCastleResult();
}

void CNewChaosCastleSystem::RenderResult() {
  ICastleMatchServices& services = CastleMatchServices();
  const int x = static_cast<int>(client::GetScreenWidth()) / 2;
  const int y0 = BoardY() + 40;
  const bool success = ResultCount() != 0;
  const MatchResultRow& row = ResultRows()[0];
  // Text 1152 serves both outcomes: it begins the first line on failure and the second on success.
  // The three value lines below are the same for both.
  services.DrawResultLine(x, y0, success ? CastleResultText(1151) : CastleResultPair(1152, 860), false, 128, 255, 128);
  services.DrawResultLine(x, y0 + 16, success ? CastleResultPair(1152, 858) : CastleResultText(1153), false, 128, 255,
                          128);
  services.DrawResultLine(x, y0 + 46, CastleResultText(861, row.values[1]), true, 210, 255, 210);
  services.DrawResultLine(x, y0 + 66, CastleResultText(1162, row.values[0]), true, 210, 255, 210);
  services.DrawResultLine(x, y0 + 86, CastleResultText(1163, row.values[2]), true, 210, 255, 210);
}

}  // namespace qx::ui::events
