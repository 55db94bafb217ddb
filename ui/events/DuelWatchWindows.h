// The duel spectator's three windows: the room list the duel NPC opens
// (window 62, one Watch button per duel room), the spectator's bottom bar
// (window 63: both duellists' names, eased life and shield bars, score marks
// and the stop button) and the column of spectator names at the lower right
// (window 64). All three draw what the duel manager holds; the spectator
// buff swaps the bar and the list in for the main frame and the buff list.
#pragma once

#include <array>
#include <cstdint>

#include "ui/StubWindows.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
class CNewUI3DRenderMng;
}  // namespace qx::ui

namespace qx::ui::events {

inline constexpr unsigned kDuelWatchWindowId = 62;
inline constexpr unsigned kDuelWatchMainFrameWindowId = 63;
inline constexpr unsigned kDuelWatchUserListWindowId = 64;

inline constexpr int kDuelWatchWidth = 190;
inline constexpr int kDuelWatchHeight = 429;
inline constexpr int kDuelWatchRooms = 4;
inline constexpr int kDuelWatchTitleText = 2698;
inline constexpr int kDuelWatchHeadingText = 2699;
inline constexpr int kDuelWatchRoomText = 2700;
inline constexpr int kDuelWatchButtonText = 2701;
inline constexpr int kDuelWatchStopTipText = 2702;
inline constexpr int kDuelWatchEmptyRoomText = 2705;
inline constexpr int kDuelWatchEscapeSound = 25;
inline constexpr uint32_t kDuelWatchEnabledCaption = 0xFFFFFFFFu;
inline constexpr uint32_t kDuelWatchDisabledCaption = 0xFF646464u;  // (100, 100, 100)

inline constexpr int32_t kDuelWatchButtonImage = 31337;
inline constexpr int32_t kDuelWatchBarLeftImage = 31663;
inline constexpr int32_t kDuelWatchBarMiddleImage = 31664;
inline constexpr int32_t kDuelWatchBarRightImage = 31665;
inline constexpr int32_t kDuelWatchScoreMarkImage = 31666;
inline constexpr int32_t kDuelWatchLifeBarImage = 31667;
inline constexpr int32_t kDuelWatchShieldBarImage = 31668;
inline constexpr int32_t kDuelWatchLifeTrailImage = 31669;
inline constexpr int32_t kDuelWatchShieldTrailImage = 31670;
inline constexpr int32_t kDuelWatchStopImage = 31378;
inline constexpr int32_t kDuelWatchNameBoxImage = 31672;

inline constexpr int kDuelWatchBarHeight = 51;
inline constexpr int kDuelWatchLifeLength = 236;
inline constexpr int kDuelWatchShieldLength = 154;
inline constexpr int kDuelWatchNameBoxWidth = 57;
inline constexpr int kDuelWatchNameBoxHeight = 17;
inline constexpr int kDuelWatchNameRow = 18;

// One frame of a bar's shown value towards the real one: the step is
// (2 + floor(5 |start - real|)) / length, so a big change moves fast and a
// shown value within a step lands on the real one.
float DuelWatchBarStep(float start, float real, float length);
float DuelWatchEaseBar(float shown, float real, float start, float length);

// What the spectator windows reach outside themselves; the defaults send the
// requests, hide windows and play sounds.
class IDuelWatchWindowServices {
 public:
  virtual ~IDuelWatchWindowServices() = default;
  // Both enciphered under the duel head with the room index.
  virtual void SendWatchRoom(int room);
  virtual void SendStopWatching(int room);
  // The close-NPC-window request (0x31).
  virtual void SendCloseWindow();
  virtual void HideWindow(unsigned id);
  virtual void PlaySound(int id);
};
IDuelWatchWindowServices& DuelWatchWindowServices();
// Null restores the defaults; the slot does not own the services.
void SetDuelWatchWindowServices(IDuelWatchWindowServices* services);
bool DuelWatchWindowServicesRegistered();
// The client's: the duel requests, the window system and the sound.
void RegisterDuelWatchWindowServices();

// Window 62: the four rooms, each with its duellists or the empty-room
// text, and its Watch button, enabled only for a room that is open and
// watchable.
class CNewUIDuelWatchWindow final : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIDuelWatchWindow() = default;
  ~CNewUIDuelWatchWindow() override;
  CNewUIDuelWatchWindow(const CNewUIDuelWatchWindow&) = delete;
  CNewUIDuelWatchWindow& operator=(const CNewUIDuelWatchWindow&) = delete;

  // Registers id 62 hidden and loads its images; false without a manager.
  // (x, y) is where it opens when no other window stands there; else it
  // opens at the free place nearest to it, as the windows that open by
  // themselves do.
  bool Create(CNewUIObjManager* manager, int x, int y);
  void SetPos(int x, int y);

  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 5.0f; }
  void Rescale(double oldWidth, double oldHeight) override;
  void OpeningProcess() override;
  // Tells the server the NPC window closed (the window system runs no
  // opening step for this id: the rooms are read on every update).
  bool ClosingProcess() override;

  int X() const { return x_; }
  int Y() const { return y_; }
  CNewUIButton& WatchButton(int room) { return watch_[static_cast<size_t>(room)]; }
  bool RoomOpen(int room) const { return roomOpen_[static_cast<size_t>(room)]; }

 private:
  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0;
  int y_ = 0;
  std::array<CNewUIButton, kDuelWatchRooms> watch_{};
  std::array<bool, kDuelWatchRooms> roomOpen_{};
  // Where it opens when nothing stands there: the top right corner.
  int homeX_ = 0;
  int homeY_ = 0;
  // Each time it shows it takes its place once (the window system runs no
  // opening step for it) and logs it.
  bool placed_ = false;
  void TakeOpeningPlace();
  void LogPlace();
};

// Window 63: the spectator's bottom bar. Its bars ease towards the duel
// manager's life and shield shares; the bar-reset flag snaps them.
class CNewUIDuelWatchMainFrameWindow final : public CNewUIObj, public INewUI3DRenderObj {
 public:
  // The bars in their order: life of side 0 and 1, shield of side 0 and 1.
  enum Bar { kLife0 = 0, kLife1 = 1, kShield0 = 2, kShield1 = 3, kBars = 4 };

  CNewUIDuelWatchMainFrameWindow() = default;
  ~CNewUIDuelWatchMainFrameWindow() override;
  CNewUIDuelWatchMainFrameWindow(const CNewUIDuelWatchMainFrameWindow&) = delete;
  CNewUIDuelWatchMainFrameWindow& operator=(const CNewUIDuelWatchMainFrameWindow&) = delete;

  // Registers id 63 hidden, joins the 3D pass when given one and loads the
  // images; false without a manager.
  bool Create(CNewUIObjManager* manager, CNewUI3DRenderMng* renderManager);

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override { return true; }
  float GetLayerDepth() override { return 5.0f; }
  void Rescale(double oldWidth, double oldHeight) override;
  void Render3D() override {}
  bool IsVisible3D() override { return IsVisible(); }

  // One frame of the four bars against the duel manager's values.
  void StepBars();
  float Shown(int bar) const { return shown_[static_cast<size_t>(bar)]; }
  CNewUIButton& StopButton() { return stop_; }

 private:
  void PlaceButton();
  void RenderBars(int ox, int h);

  CNewUIObjManager* manager_ = nullptr;
  CNewUI3DRenderMng* renderManager_ = nullptr;
  CNewUIButton stop_;
  bool barsInitialised_ = false;
  std::array<float, kBars> shown_{};
  std::array<float, kBars> last_{};
  std::array<float, kBars> start_{};
};

// Window 64: one 57 x 17 box per spectator, stacked upwards from the
// anchor, the first name at the top.
class CNewUIDuelWatchUserListWindow final : public CNewUIObj {
 public:
  CNewUIDuelWatchUserListWindow() = default;
  ~CNewUIDuelWatchUserListWindow() override;
  CNewUIDuelWatchUserListWindow(const CNewUIDuelWatchUserListWindow&) = delete;
  CNewUIDuelWatchUserListWindow& operator=(const CNewUIDuelWatchUserListWindow&) = delete;

  // Registers id 64 hidden and loads its box image; false without a manager.
  bool Create(CNewUIObjManager* manager, int x, int bottomY);

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override { return true; }
  float GetLayerDepth() override { return 5.0f; }
  void Rescale(double oldWidth, double oldHeight) override;

  int X() const { return x_; }
  int BottomY() const { return bottomY_; }

 private:
  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0;
  int bottomY_ = 0;
};

}  // namespace qx::ui::events
