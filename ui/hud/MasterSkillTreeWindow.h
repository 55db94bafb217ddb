// The master skill tree window (id 57): the hero's master level, points and
// experience, the three trees of the class with their nodes, the selected
// node's learn button and the hovered node's detail panel, drawn with the
// classic control kit. The data and the learn rules are the hero's tree.
#pragma once

#include "ui/hud/MasterSkillTree.h"
#include "ui/hud/MasterSkillTreePanel.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::ui::hud {

inline constexpr unsigned kMasterSkillTreeWindowId = 57;
inline constexpr int kMasterWindowWidth = 552, kMasterWindowHeight = 450;
inline constexpr int kMasterNodeWidth = 36, kMasterNodeHeight = 28;

// Where the window goes on a screen: centred, kept above the bottom bar.
struct MasterWindowPlace {
  int x = 0;
  int y = 0;
};
MasterWindowPlace PlaceMasterWindow(float screenWidth, float screenHeight);
// The rows of a tree: 38 apart, or closer so the highest rank still fits.
float MasterRowSpacing(int highestRank);
// "Aprender  (%d ponto%s)" of a cost.
std::string MasterLearnCaption(int cost);

inline constexpr float kMasterDetailWidth = 218;
// Units under the detail panel's last row.
inline constexpr int kMasterDetailBottom = 8;

// Where the hovered node's detail panel goes: at rightX (leftX when it would
// pass the screen's right edge) and topY, kept on the screen and off the
// rectangle the player must answer (the learn button; none when empty): it
// moves up off it, else to the other side, else below it.
MasterDetailRect PlaceMasterDetail(const MasterDetailAnchor& anchor, float w, float h, float screenW, float screenH);

class CNewUIMasterSkillTree : public CNewUIObj {
 public:
  CNewUIMasterSkillTree();
  ~CNewUIMasterSkillTree() override;

  // Registers the window (hidden) under id 57; false without a manager.
  bool Create(CNewUIObjManager* manager);

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 8.1f; }
  void Rescale(double, double) override { PlaceWindow(); }

  void PlaceWindow();
  int X() const { return x_; }
  int Y() const { return y_; }
  // The node's top-left corner; false for a tree above 2.
  bool GetNodePosition(const MasterSkillTreeRecord& node, float& x, float& y) const;
  // The selected node, when the selected skill is a node of the class.
  const MasterSkillTreeRecord* SelectedNode() const;

 private:
  void LoadTreeImages();
  // The first drawing logs where the nodes and the learn button stand
  // ("[MASTER] node N (skill S) at X,Y", window pixels of the box's centre).
  void LogLayout();
  void RenderFrame();
  void RenderHeader();
  void RenderTrees();
  void RenderNodes();
  // The panel is as high as its rows need.
  void RenderSkillDetail(const MasterSkillTreeRecord& node, const MasterDetailAnchor& anchor);
  const MasterSkillTreeRecord* NodeUnderMouse() const;

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  CNewUIButton learn_, close_;
  bool imagesLoaded_ = false;
  bool layoutLogged_ = false;
};

}  // namespace qx::ui::hud
