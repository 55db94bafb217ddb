// The guild manager (window 128): the hero's guild in four pages (members,
// rank, budget, ranking) and the garden view the server opens, drawn as the
// "GuildWin" document when its face is in use, else on the window's own
// art; Escape cancels a purchase, closes the notice overlay or the window.
#pragma once

#include <vector>

#include "ui/StubWindows.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::ui::guild {

inline constexpr float kGuildManagerDepth = 5.35f;

// The document face, registered by the HTML layer; none: the classic face.
class IGuildManagerDocument {
 public:
  virtual ~IGuildManagerDocument() = default;
  // The face may draw this frame (the layer is on, the panel is enabled and
  // the document never failed to open).
  virtual bool InUse() = 0;
  // Draws the frame; false when it declined (the classic face draws).
  virtual bool Render() = 0;
  // The mouse of this frame; false when the window took it.
  virtual bool ProcessGuildWinInput() = 0;
};
void SetGuildManagerDocument(IGuildManagerDocument* document);
IGuildManagerDocument* GetGuildManagerDocument();

class CNewUIGuildManager : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIGuildManager() = default;
  ~CNewUIGuildManager() override;

  bool Create(CNewUIObjManager* manager);
  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return kGuildManagerDepth; }
  void Rescale(double scaleX, double scaleY) override;
  // Keeps a garden view the server opened, resets the page state and asks
  // for the member list and the manager information (and the ranking on page 3).
  void OpeningProcess() override;
  bool ClosingProcess() override { return true; }

  int X() const { return x_; }
  int Y() const { return y_; }

 private:
  void Place();
  void RenderClassic();
  bool DocumentInUse();

  CNewUIObjManager* manager_ = nullptr;
  // In the middle, or at the free place nearest to it clear of the windows
  // open at the sides (the inventory at the right).
  void PlaceClearOfSideWindows();
  // At its opening and on each frame, so it follows them: the place is
  // sought again only when the windows around it or the screen changed.
  void FollowSideWindows();
  int x_ = 0, y_ = 0;
  std::vector<float> placedAmong_;
  bool placedAmongKnown_ = false;
};

}  // namespace qx::ui::guild
