// The reconnect window (84): while the game link is being taken up again it
// dims the whole screen and shows a panel with the step of the reconnect,
// its four stages and the seconds left of its budget. Its update step runs
// the reconnect session; it never takes the mouse or the keys.
#pragma once

#include <cstdint>

#include "ui/ReconnectSession.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {

class CNewUIObjManager;

inline constexpr int kReconnectPanelWidth = 352;
inline constexpr int kReconnectPanelHeight = 113;
inline constexpr int32_t kReconnectPanelTexture = 35495;

// The panel's texts (the classic drawing's own, in Portuguese).
const char* ReconnectStepText(int step);
// The stage labels of steps 0..3; empty for any other.
const char* ReconnectStepLabel(int step);
const char* ReconnectTitle(int step);
// The count-down line with the seconds filled in.
std::string ReconnectCountDownLine(int seconds);

// The window's HTML face, which the HTML floor registers.
class IReconnectPanelDocument {
 public:
  virtual ~IReconnectPanelDocument() = default;
  // Draws the panel for the reconnect's phase, its whole seconds left and
  // its bar's fill (0..1); false when the face does not draw it (the
  // classic panel is drawn in the same frame).
  virtual bool Draw(int phase, int secondsLeft, float fill) = 0;
};
// Registers the face (not owned); null leaves the classic panel alone.
void SetReconnectPanelDocument(IReconnectPanelDocument* document);

class CNewUIReconnect : public CNewUIObj {
 public:
  CNewUIReconnect() = default;
  ~CNewUIReconnect() override;
  CNewUIReconnect(const CNewUIReconnect&) = delete;
  CNewUIReconnect& operator=(const CNewUIReconnect&) = delete;

  // Registers under id 84 at (x, y), hidden; false without a manager.
  bool Create(CNewUIObjManager* manager, int x, int y);

  bool Render() override;
  // The session's frame step; shown exactly while a reconnect runs.
  bool Update() override;
  bool UpdateMouseEvent() override { return true; }
  bool UpdateKeyEvent() override { return true; }
  float GetLayerDepth() override { return 10.0f; }
  void Rescale(double previousWidth, double previousHeight) override;

  int X() const { return x_; }
  int Y() const { return y_; }

 private:
  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0;
  int y_ = 0;
  uint32_t animationStart_ = 0;
  bool textureTried_ = false;
  bool texturePresent_ = false;
};

// Registers the window's maker with the window system.
void RegisterReconnectWindow();

}  // namespace qx::ui
