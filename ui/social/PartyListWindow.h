// The party list beside the HUD (window 42): one row per member of the
// hero's party with name, level, a ten-step life bar and the leader mark,
// the X that leaves the party or expels a member, the leader's call icons,
// the buff toggle, folding to the leader's row, dragging, walking to the
// leader and pointing at a row to make the member a support skill's target.
#pragma once

#include <array>
#include <cstdint>

#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::ui::social {

inline constexpr unsigned kPartyListWindowId = 42;
inline constexpr int kPartyListRowWidth = 77;
inline constexpr int kPartyListRowImageHeight = 23;

class CNewUIPartyListWindow;

// The HTML face of the list's rows; the list asks it every frame in the
// classic look and draws its marks, icons and buffs over what it drew.
class IPartyListDocument {
 public:
  virtual ~IPartyListDocument() = default;
  // True when the document drew the rows' backgrounds, names, levels and life bars.
  virtual bool RenderRows(const CNewUIPartyListWindow& list) = 0;
};
// Registers the face (not owned); null leaves the classic rows alone.
void SetPartyListDocument(IPartyListDocument* document);

// The skills that pointing at a row aims at the member.
bool IsPartyTargetSkill(int skill);

class CNewUIPartyListWindow : public CNewUIObj {
 public:
  CNewUIPartyListWindow();
  ~CNewUIPartyListWindow() override;

  bool Create(CNewUIObjManager* manager, int x, int y);
  void SetPosition(int x, int y);
  // Keeps the list left of the windows open at the right side.
  void PlaceAtX(int right);
  int GetX() const { return x_; }
  int GetY() const { return y_; }
  bool IsDocked() const { return docked_; }
  bool IsExpanded() const { return expanded_; }
  int RowHeight() const { return rowHeight_; }
  // -1 when no row is pointed at, else that member's CharacterIndex.
  int GetHoveredMemberSlot() const;
  int HoveredRow() const { return hoveredRow_; }
  // The rows as drawn this frame (UI units); false while none is shown.
  bool ShownArea(float& left, float& top, float& right, float& bottom) const;

  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override { return true; }
  float GetLayerDepth() override { return 3.4f; }
  // The old screen width and height: keeps the distance from the right edge.
  void Rescale(double oldWidth, double oldHeight) override;

 private:
  bool CompactLook() const { return compact_; }
  int ShownRows() const;
  // Whether a shown window lies over the buff strip left of the row at y.
  bool BuffStripCovered(int y) const;
  bool HeroMayRemove(int row) const;
  void RenderClassic();
  void RenderCompact();
  bool HandleListMouse();
  bool HandleDrag();
  bool SelectMemberAsSkillTarget(int row);
  bool FollowLeader();
  void Release();

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  std::array<CNewUIButton, 10> removeButtons_;
  bool hasParty_ = false;
  bool expanded_ = true;
  bool docked_ = true;
  bool dragging_ = false;
  bool compact_ = false;
  bool imagesLoaded_ = false;
  int rowHeight_ = 24;
  int hoveredRow_ = -1;
  int leaderNameWidth_ = 48;
  int memberNameWidth_ = 58;
  int anchorX_ = 0, anchorY_ = 0;
  int loggedCount_ = 0;
  // The rows' rectangle the log last named (left, top, width, height).
  std::array<int, 4> loggedArea_{};
};

// The list made by the window system, or null.
CNewUIPartyListWindow* GetPartyListWindow();

}  // namespace qx::ui::social
