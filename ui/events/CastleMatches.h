// The blood castle and chaos castle matches: the server's state frames
// become stages, sounds, the castle gate's fall and the arena's collapsing
// rings; every frame they keep their timer window (43 or 44) open and fed;
// the final result opens the castle's result box, whose body they draw.
#pragma once

#include <cstdint>
#include <string>

#include "ui/events/SBaseMatch.h"

namespace qx::ui::events {

class CNewUIBloodCastle;
class CNewUIChaosCastleTime;

inline constexpr int kEventStartPoseAction = 228;
inline constexpr int kBloodCastleLoopSound = 139;
inline constexpr int kChaosCastleLoopSound = 153;
inline constexpr int kChaosCastleIdleSound = 158;
inline constexpr int kChaosCastleEndSound = 159;
inline constexpr int kChaosRingFallSound = 97;
inline constexpr uint16_t kChaosRingAttribute = 0x0008;
inline constexpr uint8_t kNoTrapStage = 255;
inline constexpr int kBloodCastleResultKind = 255;
inline constexpr int kChaosCastleResultKind = 254;

// What the castle matches reach outside themselves; the defaults reach the
// map manager, window system, sound, character pool, terrain and boxes.
class ICastleMatchServices {
 public:
  virtual ~ICastleMatchServices() = default;
  virtual int CurrentWorld();
  virtual bool InBloodCastleWorld();
  virtual bool InChaosCastleWorld();
  virtual bool IsWindowVisible(unsigned id);
  virtual void ShowWindow(unsigned id);
  virtual void HideWindow(unsigned id);
  virtual void HideAllWindows();
  // Null until the main scene's windows exist.
  virtual CNewUIBloodCastle* BloodCastleWindow();
  virtual CNewUIChaosCastleTime* ChaosCastleWindow();
  virtual void PlaySound(int id, bool loop);
  virtual void StopSound(int id);
  // Every live player faces the same way and takes the action.
  virtual void PlayEventStartPose(int action);
  virtual void StartObjectCollapse(int world, int objectType, int countdown, float speed);
  virtual void SetTerrainAttributeRect(int x, int y, int width, int height, uint16_t bits);
  // The arena's collapse stage the world reads, and its one-shot strike.
  virtual void SetArenaStage(uint8_t stage, bool strike);
  virtual void ShowBloodCastleResult();
  virtual void ShowChaosCastleResult();
  // The result texts, in the font and colour given, centred on x.
  virtual void DrawResultLine(int x, int y, const std::string& line, bool bold, int r, int g, int b);
};
ICastleMatchServices& CastleMatchServices();
// Null restores the idle defaults.
void SetCastleMatchServices(ICastleMatchServices* services);
bool CastleMatchServicesRegistered();

class CNewBloodCastleSystem final : public CSBaseMatch {
 public:
  CNewBloodCastleSystem() : CSBaseMatch(MatchKind::kBloodCastle) {}
  void Update() override;
  void SetMatchState(const uint8_t* packet, int size) override;
  void SetMatchResult(int resultKind, int flag, const uint8_t* rows, int rowBytes, int flag2) override;
  void RenderResult() override;
};

class CNewChaosCastleSystem final : public CSBaseMatch {
 public:
  CNewChaosCastleSystem() : CSBaseMatch(MatchKind::kChaosCastle) {}
  void Update() override;
  void SetMatchState(const uint8_t* packet, int size) override;
  void SetMatchResult(int resultKind, int flag, const uint8_t* rows, int rowBytes, int flag2) override;
  void RenderResult() override;
  // 255 none; 0, 3, 6 armed for rings 1, 2, 3; 1, 4, 7 that ring fell.
  uint8_t TrapStage() const { return trapStage_; }

 private:
  void CollapseRing(int ring);
  uint8_t trapStage_ = kNoTrapStage;
  // What the arena was last told: it only moves on (rings do not rise again)
  // until the next match start.
  uint8_t arenaStage_ = 0;
};

}  // namespace qx::ui::events
