// The Gold Bowman event NPC's two windows, opened by its answer: Lena's
// window (59), where the player hands in the event's items one at a time and
// sees how many the inventory holds and how many are registered, and the
// code window (58), where the player types a code of up to 12 characters
// and sends it; the server's answer text is shown below it. Both are modal
// while the left button is held, and closing either tells the server.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/StubWindows.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
class CNewUI3DRenderMng;
class CUITextInputBox;
}  // namespace qx::ui

namespace qx::ui::events {

inline constexpr unsigned kGoldBowmanWindowId = 58;
inline constexpr unsigned kGoldBowmanLenaWindowId = 59;
inline constexpr int kGoldBowmanMonsterType = 236;
inline constexpr int kGoldBowmanEventItem = 7189;  // group 14, index 21
inline constexpr int kGoldBowmanCodeLength = 12;
inline constexpr int kGoldBowmanNoRoomText = 896;
inline constexpr int kGoldBowmanWindowWidth = 190;
inline constexpr int kGoldBowmanWindowHeight = 429;

// What window 58 shows of the server's 64-byte answer: the bytes up to the
// first zero, at most 63 of them.
std::string GoldBowmanAnswerText(const std::array<uint8_t, 64>& message);
// The typed code as it is sent: at most its first 12 characters.
std::string GoldBowmanCode(const std::string& typed);

class CNewUIGoldBowmanLena final : public CNewUIObj, public INewUIWindowSteps, public INewUI3DRenderObj {
 public:
  CNewUIGoldBowmanLena() = default;
  ~CNewUIGoldBowmanLena() override;
  CNewUIGoldBowmanLena(const CNewUIGoldBowmanLena&) = delete;
  CNewUIGoldBowmanLena& operator=(const CNewUIGoldBowmanLena&) = delete;

  bool Create(CNewUIObjManager* manager, CNewUI3DRenderMng* renderManager, int x, int y);
  void SetPos(int x, int y);

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 3.4f; }
  void OpeningProcess() override { RecordWindowStep(kGoldBowmanLenaWindowId, true); }
  bool ClosingProcess() override;
  void Render3D() override;
  bool IsVisible3D() override { return IsVisible(); }

  int X() const { return x_; }
  int Y() const { return y_; }

 private:
  CNewUIObjManager* manager_ = nullptr;
  CNewUI3DRenderMng* renderManager_ = nullptr;
  int x_ = 0, y_ = 0;
  CNewUIButton register_;
  CNewUIButton close_;
};

class CNewUIGoldBowmanWindow final : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIGoldBowmanWindow();
  ~CNewUIGoldBowmanWindow() override;
  CNewUIGoldBowmanWindow(const CNewUIGoldBowmanWindow&) = delete;
  CNewUIGoldBowmanWindow& operator=(const CNewUIGoldBowmanWindow&) = delete;

  bool Create(CNewUIObjManager* manager, int x, int y);
  void SetPos(int x, int y);

  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 3.4f; }
  void OpeningProcess() override;
  bool ClosingProcess() override;

  // The send button's click: the no-room box, or the typed code sent.
  void SendCode();
  CUITextInputBox& Input() { return *input_; }
  int X() const { return x_; }
  int Y() const { return y_; }

 private:
  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  std::unique_ptr<CUITextInputBox> input_;
  std::string shownAnswer_;  // the answer last drawn, for the log
  CNewUIButton send_;
  CNewUIButton close_;
};

}  // namespace qx::ui::events
