/*
 * Runs the master skill tree window: it places and draws the frame, header, three trees and nodes,
 * and handles the mouse and keys. An HTML panel gets the first chance at both drawing and input;
 * the code here does the work when the panel doesn't take it. Drawing and hit tests share
 * GetNodePosition, so a node is clicked where it is seen. A click on a node selects it in the
 * shared MasterSkillTree, and the learn button then acts on that selection. Create has to run
 * before the window is used, since it registers the window, loads the images and sets up the
 * buttons.
 */
#include "ui/hud/MasterSkillTreeWindow.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/BitmapLoading.h"
#include "assets/GameDataTables.h"
#include "assets/GlobalBitmap.h"
#include "audio/AudioService.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "text/LayoutCheck.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/hud/MasterSkillTreeDrawing.h"
#include "ui/hud/MasterSkillTreePanel.h"
#include "ui/hud/MasterSkillTreeText.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"

namespace qx::ui::hud {

namespace {

// Arrow kinds count from 1, so kArrowBase + kind gives images 31556 to 31563; the base itself is
// not an arrow.
constexpr int32_t kBack = 31550, kBox = 31554, kArrowBase = 31555;
constexpr int32_t kMsgBoxBack = 31330, kItemBack01 = 31361, kItemBackL = 31363, kItemBackR = 31364;
constexpr int32_t kItemBack03 = 31365, kTitlePlate = 31476, kButtonEmpty = 31334, kExitButton = 31378;
constexpr int kClickSound = 25;
// Left edges of the tree boxes relative to the window. Each box is 172 wide, which leaves 6
// between neighbours (12 + 172 + 6 = 190).
constexpr int kColumnOrigins[kMasterTrees] = {12, 190, 368};
constexpr int kVkEscape = 0x1B, kVkA = 0x41;

struct TreeImage {
  int32_t index;
  const char* file;
};
constexpr TreeImage kImages[] = {
    {31550, "Interface\\new_Master_back01.jpg"}, {31551, "Interface\\new_Master_back02.jpg"},
    {31552, "Interface\\new_Master_Icon.jpg"},   {31553, "Interface\\new_Master_Non_Icon.jpg"},
    {31554, "Interface\\new_Master_box.tga"},    {31555, "Interface\\new_Master_exit.jpg"},
    {31556, "Interface\\new_Master_arrow01.tga"}, {31557, "Interface\\new_Master_arrow02.tga"},
    {31558, "Interface\\new_Master_arrow03.tga"}, {31559, "Interface\\new_Master_arrow04.tga"},
    {31560, "Interface\\new_Master_arrow05.tga"}, {31561, "Interface\\new_Master_arrow06.tga"},
    {31562, "Interface\\new_Master_arrow07.tga"}, {31563, "Interface\\new_Master_arrow08.tga"},
};

// Offset from the node's top left corner and size, in the unscaled units of the arrow image; w and
// h also serve as the source area.
struct ArrowPiece {
  float dx, dy, w, h;
};
constexpr ArrowPiece kArrows[8] = {{30, 15, 28, 7},  {-21, 15, 28, 7}, {16, 35, 7, 12},  {16, 35, 7, 52},
                                   {35, 15, 42, 31}, {-35, 15, 42, 31}, {19, 35, 40, 28}, {-21, 35, 40, 28}};

constexpr uint32_t kWhite = MasterRgba(255, 255, 255);

// The darker lines just inside the top and left edges make the box look sunken.
void DrawPanelBox(float x, float y, float w, float h) {
  MasterFill(x + 1, y + 1, w - 2, h - 2, 8, 8, 8, 170);
  MasterOutline(x, y, w, h, 1, 110, 95, 60);
  MasterFill(x + 1, y + 1, w - 2, 1, 0, 0, 0, 200);
  MasterFill(x + 1, y + 1, 1, h - 2, 0, 0, 0, 200);
}

// A record with a maximum level of 0 never counts as completed, though any level would satisfy the
// comparison.
bool Completed(const MasterSkillTreeRecord& node, int level) { return node.MaxLevel != 0 && level >= node.MaxLevel; }


// The format must hold exactly one long long conversion, such as %lld.
std::string Printf(const char* format, long long a) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, a);
  return buffer;
}

}  // namespace

// Centres the window horizontally and sets it by a 480-high area vertically, moved up where less
// than 75 would remain below it. The clamp to 0 comes last so the top stays reachable: on a
// 480-high screen the first result is -5 and the final one 0.
MasterWindowPlace PlaceMasterWindow(float screenWidth, float screenHeight) {
  MasterWindowPlace place;
  place.x = static_cast<int>((screenWidth - kMasterWindowWidth) * 0.5f);
  place.y = static_cast<int>((screenHeight - 480.0f) * 0.5f - 5.0f);
  if (place.y > screenHeight - kMasterWindowHeight - 75) place.y = static_cast<int>(screenHeight - 525);
  if (place.y < 0) place.y = 0;
  return place;
}

// Rows are 38 apart while they fit, then get closer so that first and last are at most 250 apart.
// Seven ranks still give 38, nine give 250 / 8 = 31.25. A single rank has no gap to divide by and
// takes the default.
float MasterRowSpacing(int highestRank) {
  return highestRank > 1 ? std::min(38.0f, 250.0f / static_cast<float>(highestRank - 1)) : 38.0f;
}

// Only a cost of exactly 1 takes the singular, so 0 reads "0 pontos".
std::string MasterLearnCaption(int cost) {
  return "Aprender  (" + std::to_string(cost) + " ponto" + (cost == 1 ? "" : "s") + ")";
}

CNewUIMasterSkillTree::CNewUIMasterSkillTree() {
  Show(true);
  Enable(true);
}

CNewUIMasterSkillTree::~CNewUIMasterSkillTree() {
  // The images are released only if this window loaded them, so an object on which Create was
  // never called or failed leaves the bitmaps alone.
  if (imagesLoaded_)
    for (const TreeImage& image : kImages) assets::DeleteBitmap(image.index, false);
  // The manager is a plain pointer and has to outlive the window, or this call would use a dead
  // object.
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
}

// Returns false on a null manager before anything is registered or loaded. The window ends up
// hidden, whatever the constructor set, until something shows it.
bool CNewUIMasterSkillTree::Create(CNewUIObjManager* manager) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kMasterSkillTreeWindowId, this);
  PlaceWindow();
  LoadTreeImages();
  learn_.ChangeButtonImgState(true, kButtonEmpty, true, false, false, 0, 0, 108, 29);
  learn_.SetName("Aprender");
  close_.ChangeButtonImgState(true, kExitButton, false, false, false, 0, 0, 0, 0);
  close_.SetToolTipText(text::GetGlobalText(1002), true);
  // Placed again after the button setup, so that the rectangles from PlaceWindow are the last ones
  // the buttons receive.
  PlaceWindow();
  Show(false);
  return true;
}

void CNewUIMasterSkillTree::LoadTreeImages() {
  for (const TreeImage& image : kImages)
    assets::LoadBitmap(image.file, image.index, kKitFilterLinear, kKitWrapClampToEdge, false, false);
  // Set without regard to single load results, so the destructor deletes every index of the table.
  imagesLoaded_ = true;
}

// The buttons store their own rectangles while the rest is computed from x_ and y_ when drawn.
// Changing x_ or y_ elsewhere would leave the buttons behind. Render and UpdateMouseEvent repeat
// some of these offsets, so they must change together.
void CNewUIMasterSkillTree::PlaceWindow() {
  const MasterWindowPlace place = PlaceMasterWindow(client::GetScreenWidth(), client::GetScreenHeight());
  x_ = place.x;
  y_ = place.y;
  learn_.SetRect(static_cast<float>(x_ + 390), static_cast<float>(y_ + 413), 150, 29);
  close_.SetRect(static_cast<float>(x_ + 13), static_cast<float>(y_ + 413), 36, 29);
}

// Gives the top left corner of a node's box. Node 7 of tree 1 at rank 3 is in column 6 % 4 = 2, so
// x is x_ + 190 + 8 + 80; with five ranks y is y_ + 118 + 2 * 38. On false, x and y are left
// untouched.
bool CNewUIMasterSkillTree::GetNodePosition(const MasterSkillTreeRecord& node, float& x, float& y) const {
  // Also protects the index into kColumnOrigins, which has one entry per tree.
  if (node.Tree >= kMasterTrees) return false;
  const MasterSkillTree& tree = GetMasterSkillTree();
  const int column = (node.NodeId - 1) % 4;
  const int rank = MasterSkillTree::MasterRankOf(static_cast<int>(node.Skill));
  x = static_cast<float>(x_ + kColumnOrigins[node.Tree] + 8 + column * 40);
  y = static_cast<float>(y_ + 118) + static_cast<float>(rank - 1) * MasterRowSpacing(tree.HighestRank(node.Tree));
  return true;
}

// Writes the centres of the learn button and of each placed node, scaled from interface units by
// the kit's factors. The flag is set first, and Render checks it, so this happens once per window
// object.
void CNewUIMasterSkillTree::LogLayout() {
  layoutLogged_ = true;
  const float sx = KitScaleX(), sy = KitScaleY();
  ClientLogWrite("[MASTER] skill tree shown with %d nodes, learn button at %d,%d\r\n",
                 static_cast<int>(GetMasterSkillTree().Nodes().size()), static_cast<int>((x_ + 390 + 75) * sx),
                 static_cast<int>((y_ + 413 + 14) * sy));
  for (const auto& [id, node] : GetMasterSkillTree().Nodes()) {
    float nx = 0, ny = 0;
    if (!GetNodePosition(node, nx, ny)) continue;
    ClientLogWrite("[MASTER] node %d (skill %u) at %d,%d\r\n", id, node.Skill,
                   static_cast<int>((nx + kMasterNodeWidth / 2.0f) * sx), static_cast<int>((ny + kMasterNodeHeight / 2.0f) * sy));
  }
}

// Null when nothing is selected or when the selected skill has no node, so callers have to test
// the result.
const MasterSkillTreeRecord* CNewUIMasterSkillTree::SelectedNode() const {
  const MasterSkillTree& tree = GetMasterSkillTree();
  return tree.SelectedSkill() >= 0 ? tree.FindNodeBySkill(tree.SelectedSkill()) : nullptr;
}

// The pointer leads into the tree's own node collection and is meant for use within the same frame
// or event, not for keeping.
const MasterSkillTreeRecord* CNewUIMasterSkillTree::NodeUnderMouse() const {
  for (const auto& [id, node] : GetMasterSkillTree().Nodes()) {
    float nx = 0, ny = 0;
    if (GetNodePosition(node, nx, ny) && CheckMouseIn(nx, ny, kMasterNodeWidth, kMasterNodeHeight)) return &node;
  }
  return nullptr;
}

bool CNewUIMasterSkillTree::Render() {
  // When the panel reports that it has drawn, nothing below runs. It gets RenderSkillDetail as a
  // callback, so both ways of drawing show the same detail.
  if (GetMasterSkillTreePanel().UpdateHtmlPanel(
          [this](const MasterSkillTreeRecord& node, const MasterDetailAnchor& anchor) { RenderSkillDetail(node, anchor); }))
    return true;
  if (!layoutLogged_) LogLayout();
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTestWhite();
  RenderFrame();
  RenderHeader();
  RenderTrees();
  RenderNodes();
  // The colour key in the footer: the three squares explain the learnable, completed and locked
  // states.
  const float keyY = static_cast<float>(y_ + 420);
  MasterFill(static_cast<float>(x_ + 60), keyY, 10, 10, 255, 210, 90);
  MasterText(kKitFontNormal, kWhite, x_ + 74, y_ + 418, "Pode aprender", 84, 1);
  MasterFill(static_cast<float>(x_ + 162), keyY, 10, 10, 110, 210, 90);
  MasterText(kKitFontNormal, kWhite, x_ + 176, y_ + 418, "Completa", 60, 1);
  MasterFill(static_cast<float>(x_ + 240), keyY, 10, 10, 120, 120, 120);
  MasterText(kKitFontNormal, kWhite, x_ + 254, y_ + 418, "Bloqueada", 70, 1);
  const MasterSkillTreeRecord* selected = SelectedNode();
  const MasterSkillTree& tree = GetMasterSkillTree();
  // UpdateMouseEvent uses the same condition before asking the button. The two have to stay in
  // step, or a hidden button could be pressed or a visible one ignored.
  const bool learnShown =
      selected != nullptr && tree.GetSkillLevel(static_cast<int>(selected->Skill)) < selected->MaxLevel;
  if (learnShown) {
    learn_.SetName(MasterLearnCaption(selected->Cost));
    learn_.Render();
  } else {
    MasterText(kKitFontNormal, MasterRgba(170, 205, 255), x_ + 390, y_ + 418, "Clique numa skill", 150, 3);
  }
  // Comes after the trees, nodes and learn button so that the detail lies over them.
  if (const MasterSkillTreeRecord* hovered = NodeUnderMouse()) {
    float nx = 0, ny = 0;
    GetNodePosition(*hovered, nx, ny);
    // The detail prefers to start 44 to the right of the node's left edge, with 226 to the left as
    // the alternative, and 40 above its top.
    MasterDetailAnchor anchor{nx + 44, nx - 226, ny - 40, {}};
    // Without a learn button the rectangle stays empty, which PlaceMasterDetail takes as nothing
    // to avoid.
    if (learnShown) anchor.keepClear = {static_cast<float>(x_ + 390), static_cast<float>(y_ + 413), 150, 29};
    RenderSkillDetail(*hovered, anchor);
  }
  close_.Render();
  // Colour and blending are put back for whatever is drawn after this window.
  draw.SetColor(1, 1, 1, 1);
  draw.DisableAlphaBlend();
  return true;
}

void CNewUIMasterSkillTree::RenderFrame() {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  // The pieces below are a fallback for when RenderPanelFrame draws no frame.
  if (RenderPanelFrame(x, y, kMasterWindowWidth, kMasterWindowHeight)) return;
  RenderImageColored(kMsgBoxBack, x, y, kMasterWindowWidth, kMasterWindowHeight, kWhite, 0, 0, 225, 512);
  RenderImageColored(kItemBackL, x, y + 64, 21, 341, kWhite, 0, 0, 21, 320);
  RenderImageColored(kItemBackR, x + 531, y + 64, 21, 341, kWhite, 0, 0, 21, 320);
  // The top and bottom strips are each cut in three: the end pieces keep their size and only the
  // middle is stretched, here from 94 to 456, so the corners aren't distorted.
  RenderImageColored(kItemBack01, x, y, 48, 64, kWhite, 0, 0, 48, 64);
  RenderImageColored(kItemBack01, x + 48, y, 456, 64, kWhite, 48, 0, 94, 64);
  RenderImageColored(kItemBack01, x + 504, y, 48, 64, kWhite, 142, 0, 48, 64);
  RenderImageColored(kItemBack03, x, y + 405, 30, 45, kWhite, 0, 0, 30, 45);
  RenderImageColored(kItemBack03, x + 30, y + 405, 492, 45, kWhite, 30, 0, 130, 45);
  RenderImageColored(kItemBack03, x + 522, y + 405, 30, 45, kWhite, 160, 0, 30, 45);
}

// Draws the title, the class name if there is one, and four boxes with level, free points, spent
// points and experience. The level reading is taken once, so the values shown belong together.
void CNewUIMasterSkillTree::RenderHeader() {
  const MasterSkillTree& tree = GetMasterSkillTree();
  const MasterLevelReading m = ReadMasterLevel();
  MasterText(kKitFontBold, kWhite, x_, y_ + 12, "Master Skill Tree", kMasterWindowWidth, 3);
  if (tree.ClassNameTextId() != 0)
    MasterText(kKitFontBig, MasterRgba(200, 255, 100), x_, y_ + 36, text::GetGlobalText(tree.ClassNameTextId()), kMasterWindowWidth, 3);
  const float top = static_cast<float>(y_ + 56);
  DrawPanelBox(static_cast<float>(x_ + 12), top, 112, 30);
  DrawPanelBox(static_cast<float>(x_ + 128), top, 112, 30);
  DrawPanelBox(static_cast<float>(x_ + 244), top, 112, 30);
  DrawPanelBox(static_cast<float>(x_ + 360), top, 180, 30);
  const uint32_t label = MasterRgba(255, 210, 120);
  // The labels' boxes reach to the values' (a width of 66 clips the last
  // pixel of "Pontos gastos" in the interface face).
  MasterText(kKitFontNormal, label, x_ + 20, y_ + 64, "Master Level", 72, 1);
  MasterText(kKitFontNormal, label, x_ + 136, y_ + 64, "Pontos livres", 72, 1);
  MasterText(kKitFontNormal, label, x_ + 252, y_ + 64, "Pontos gastos", 72, 1);
  MasterText(kKitFontNormal, label, x_ + 368, y_ + 64, "EXP", 24, 1);
  MasterText(kKitFontBold, kWhite, x_ + 76, y_ + 64, std::to_string(m.level), 40, 4);
  MasterText(kKitFontBold, MasterRgba(150, 230, 120), x_ + 196, y_ + 64, std::to_string(m.freePoints), 36, 4);
  MasterText(kKitFontBold, kWhite, x_ + 312, y_ + 64, std::to_string(tree.SpentPoints()), 36, 4);
  const float percent = MasterExperiencePercent(m);
  MasterFill(static_cast<float>(x_ + 394), static_cast<float>(y_ + 66), 92, 9, 20, 25, 35);
  // The bar is 92 wide at 100 percent; 50 percent gives 46.
  MasterFill(static_cast<float>(x_ + 394), static_cast<float>(y_ + 66), percent * 92.0f / 100.0f, 9, 70, 130, 230);
  char text[32];
  std::snprintf(text, sizeof text, "%.2f%%", static_cast<double>(percent));
  MasterText(kKitFontBold, MasterRgba(170, 205, 255), x_ + 486, y_ + 64, text, 50, 4);
}

// Draws each tree's box, background and title line; the nodes are left to RenderNodes, which has
// to run afterwards to lie on top.
void CNewUIMasterSkillTree::RenderTrees() {
  const MasterSkillTree& tree = GetMasterSkillTree();
  for (int t = 0; t < kMasterTrees; ++t) {
    const float cx = static_cast<float>(x_ + kColumnOrigins[t]);
    DrawPanelBox(cx, static_cast<float>(y_ + 106), 172, 300);
    RenderImageColored(kBack, cx + 3, static_cast<float>(y_ + 109), 166, 294, kWhite, 20, 60, 180, 330);
    // The plate belongs to the guild windows; until one has loaded it the title stands alone.
    if (assets::CGlobalBitmap::GetInstance().FindTexture(kTitlePlate) != nullptr)
      RenderImageColored(kTitlePlate, cx + 6, static_cast<float>(y_ + 91), 104, 25, kWhite, 0, 0, 63, 25);
    // The title is cut at its colon because the points are drawn separately beside it, as in
    // "Vontade" and "12 pts".
    if (tree.TitleTextBase() != 0)
      MasterText(kKitFontNormal, MasterRgba(255, 185, 1), static_cast<int>(cx) + 6, y_ + 98,
           FormatTreeTitle(tree.TitleTextBase(), t, tree.TreePoints(t), true), 104, 3);
    MasterText(kKitFontNormal, kWhite, static_cast<int>(cx) + 112, y_ + 98, Printf("%lld pts", tree.TreePoints(t)), 54, 4);
  }
}

void CNewUIMasterSkillTree::RenderNodes() {
  MasterSkillTree& tree = GetMasterSkillTree();
  // Every arrow before any box.
  for (const auto& [id, node] : tree.Nodes()) {
    float nx = 0, ny = 0;
    // Kinds outside 1 to 8 mean no arrow; the test also keeps the index into kArrows in range.
    if (node.ArrowKind < 1 || node.ArrowKind > 8 || !GetNodePosition(node, nx, ny)) continue;
    // Arrow pieces are measured for rows 41 apart and columns 49 apart, and are scaled to the
    // spacing in use. With rows of 38, kind 3 starts 35 * 38 / 41 = 32.4 below the node's top and
    // 16 * 40 / 49 = 13.1 from its left. The source area passed to the image call stays unscaled.
    const float f = MasterRowSpacing(tree.HighestRank(node.Tree)) / 41.0f;
    const ArrowPiece& a = kArrows[node.ArrowKind - 1];
    const bool learnable = tree.IsNodeLearnable(node, tree.GetSkillLevel(static_cast<int>(node.Skill)));
    RenderImageColored(kArrowBase + node.ArrowKind, nx + a.dx * 40 / 49, ny + a.dy * f, a.w * 40 / 49, a.h * f,
                       learnable ? kWhite : MasterRgba(120, 120, 120), 0, 0, a.w, a.h);
  }
  const int selectedSkill = tree.SelectedSkill();
  for (const auto& [id, node] : tree.Nodes()) {
    float nx = 0, ny = 0;
    if (!GetNodePosition(node, nx, ny)) continue;
    const int level = tree.GetSkillLevel(static_cast<int>(node.Skill));
    const bool completed = Completed(node, level);
    const bool learnable = tree.IsNodeLearnable(node, static_cast<uint8_t>(level));
    // A node that has points in it stays bright even when no further level can be learned now.
    const uint32_t tint = learnable || level > 0 ? kWhite : MasterRgba(115, 115, 115);
    RenderImageColored(kBox, nx, ny, kMasterNodeWidth, kMasterNodeHeight, tint, 0, 0, 50, 38);
    MasterIcon(static_cast<int>(node.Skill), nx + 4, ny + 2, 16, 24, tint);
    if (CheckMouseIn(nx, ny, kMasterNodeWidth, kMasterNodeHeight)) {
      MasterFill(nx, ny, kMasterNodeWidth, kMasterNodeHeight, 90, 80, 50, 90);
    }
    if (completed) MasterOutline(nx, ny, kMasterNodeWidth, kMasterNodeHeight, 2, 110, 210, 90, 200);
    // Drawn 2 outside the box, so the selection and the completed outline can both be seen.
    if (static_cast<int>(node.Skill) == selectedSkill) MasterOutline(nx - 2, ny - 2, 40, 32, 2, 255, 235, 170);
    // The level number uses the meanings of the footer's key, with completed taking precedence
    // over learnable.
    const uint32_t color = completed ? MasterRgba(150, 230, 120) : learnable ? MasterRgba(255, 210, 90) : MasterRgba(150, 150, 150);
    MasterText(kKitFontBold, color, static_cast<int>(nx) + 20, static_cast<int>(ny) + 14, std::to_string(level), 15, 3);
  }
}

// Finds a place for the detail panel that is on the screen and, if possible, off the keepClear
// rectangle. It takes the right side unless the panel would cross the screen's edge: rightX 500
// with a width of 214 reaches 714, so on a 640 screen leftX is used.
MasterDetailRect PlaceMasterDetail(const MasterDetailAnchor& anchor, float w, float h, float screenW, float screenH) {
  const auto clamp = [&](float x, float y) {
    // The limit to 0 is applied last, so a panel larger than the screen keeps its top left corner
    // visible and runs off the far side.
    return MasterDetailRect{std::max(std::min(x, screenW - w), 0.0f), std::max(std::min(y, screenH - h), 0.0f), w, h};
  };
  const float x = anchor.rightX + w > screenW ? anchor.leftX : anchor.rightX;
  const MasterDetailRect first = clamp(x, anchor.topY);
  const MasterDetailRect& keep = anchor.keepClear;
  // Two rectangles are apart when one ends before the other begins on either axis; touching edges
  // count as apart. An empty keep rectangle is clear of everything.
  const auto clear = [&keep](const MasterDetailRect& r) {
    return keep.w <= 0 || keep.h <= 0 || r.x + r.w <= keep.x || keep.x + keep.w <= r.x || r.y + r.h <= keep.y ||
           keep.y + keep.h <= r.y;
  };
  if (clear(first)) return first;
  // Over the button: the panel moves up off it, else to the pointer's other
  // side, else down below it.
  const float gap = 4;
  // Each candidate is clamped to the screen, which can push it back over the button, so each is
  // tested again. With the button at 413 and a panel 200 high, the first one starts at 413 - 4 -
  // 200 = 209.
  const MasterDetailRect candidates[] = {clamp(first.x, keep.y - gap - h),
                                         clamp(x == anchor.rightX ? anchor.leftX : anchor.rightX, first.y),
                                         clamp(first.x, keep.y + keep.h + gap)};
  for (const MasterDetailRect& r : candidates)
    if (clear(r)) return r;
  // If every place overlaps the button, the one above it is used and the overlap is accepted.
  return candidates[0];
}

// Draws the detail panel of one node: icon, name, rank and level bar at fixed offsets, then rows
// whose number depends on the skill. The height has to be known before the panel can be placed and
// filled, hence the measuring pass first.
void CNewUIMasterSkillTree::RenderSkillDetail(const MasterSkillTreeRecord& node, const MasterDetailAnchor& anchor) {
  MasterSkillTree& tree = GetMasterSkillTree();
  const int skill = static_cast<int>(node.Skill);
  const int level = tree.GetSkillLevel(skill);
  const bool completed = Completed(node, level);
  const int rank = MasterSkillTree::MasterRankOf(skill);
  // The text rows under the level bar, from the top of the panel: a first
  // pass only finds where they end, so that the panel ends under its last
  // row; the second draws them.
  const uint32_t heading = MasterRgba(255, 210, 120), green = MasterRgba(150, 230, 120);
  using RowSink = std::function<void(int font, uint32_t color, int y, const std::string& text, int width)>;
  // Hands each row to the sink with y counted from the panel's top, and returns the y where the
  // rows end. A completed skill with a one-row description goes 84, 98, 110, 116, 130 and returns
  // 143. Both passes must take the same branches, so a sink must not change the tree.
  const auto layOutRows = [&](const RowSink& add) {
    int y = 84;
    const bool hasValue = node.BaseValue != -1.0f;
    if (const MasterSkillTooltipRecord* tip = tree.FindTooltip(skill)) {
      add(kKitFontBold, heading, y, "Atual", 190);
      y += 14;
      const LearnedMasterSkill* learned = tree.FindLearned(skill);
      const std::string now = level > 0 && learned != nullptr ? FormatSkillValue(tip->Description, learned->Value, hasValue)
                                                              : std::string("Ainda não aprendida.");
      // At most 3 rows of 34 characters are shown, which bounds the height of the panel; longer
      // descriptions are cut off.
      for (const std::string& row : WrapSkillText(now, 3, 34)) {
        add(kKitFontNormal, kWhite, y, row, 190);
        y += 12;
      }
      if (!completed) {
        y += 6;
        add(kKitFontBold, heading, y, "Próximo nível", 190);
        y += 14;
        // For a skill not learned yet the next level is the first one, whose value is the node's
        // base value.
        const float next = level > 0 && learned != nullptr ? learned->NextValue : node.BaseValue;
        for (const std::string& row : WrapSkillText(FormatSkillValue(tip->Description, next, hasValue), 3, 34)) {
          add(kKitFontNormal, green, y, row, 190);
          y += 12;
        }
      }
    }
    y += 6;
    add(kKitFontBold, heading, y, "Requisitos", 190);
    y += 14;
    // A completed skill has no requirements left to check, so the list ends with a single line.
    if (completed) {
      add(kKitFontNormal, green, y, "Nível máximo atingido.", 196);
      return y + 13;
    }
    // Captures y by reference, so each call moves the position on by 13 for the next row and for
    // the returned end.
    const auto row = [&](bool met, const std::string& text) {
      add(kKitFontNormal, met ? green : MasterRgba(255, 120, 120), y, std::string(met ? "[OK] " : "[X] ") + text, 196);
      y += 13;
    };
    row(ReadMasterLevel().freePoints >= node.Cost, std::to_string(node.Cost) + " ponto(s) livre(s)");
    // Rank 1 has no rank below it to require points in.
    if (rank >= 2) {
      const bool below = tree.IsRankBelowMet(node, static_cast<uint8_t>(level));
      row(below, "Rank " + std::to_string(rank - 1) + " com 10 pontos");
    }
    for (uint32_t required : {node.RequiredSkill1, node.RequiredSkill2})
      if (required != 0)
        row(tree.GetSkillLevel(static_cast<int>(required)) >= 10,
            MasterSkillName(static_cast<int>(required)).substr(0, 60) + " nível 10");
    const MasterSkillTreeHooks& hooks = GetMasterSkillTreeHooks();
    // Without an equipment hook installed the requirement counts as met.
    row(hooks.grantedByEquipment == nullptr || hooks.grantedByEquipment(skill), "Skill base / equipamento");
    return y;
  };
  // The measuring pass: the empty sink discards the rows and only the end position is kept.
  const int rowsEnd = layOutRows([](int, uint32_t, int, const std::string&, int) {});
  const MasterDetailRect place = PlaceMasterDetail(anchor, kMasterDetailWidth, static_cast<float>(rowsEnd + kMasterDetailBottom),
                                                   client::GetScreenWidth(), client::GetScreenHeight());
  const float a = place.x, b = place.y;

  // The detail is a panel of its own over the trees: its lines are laid out
  // against each other, not against the names and points it hides.
  text::LayoutWindowScope layout(text::LayoutCheckOn() ? text::LayoutWindowName() + "/detail" : std::string());
  MasterFill(a, b, place.w, place.h, 6, 6, 8, 245);
  DrawPanelBox(a, b, place.w, place.h);
  MasterFill(a + 18, b + 16, 46, 62, 0, 0, 0);
  MasterIcon(skill, a + 21, b + 19, 40, 56, kWhite);
  MasterOutline(a + 18, b + 16, 46, 62, 2, 150, 120, 60);
  const int ax = static_cast<int>(a), by = static_cast<int>(b);
  MasterText(kKitFontBold, heading, ax + 72, by + 18, MasterSkillName(skill), 142, 1);
  std::string rankLine = "Rank " + std::to_string(rank);
  if (tree.TitleTextBase() != 0)
    rankLine += "  -  " + FormatTreeTitle(tree.TitleTextBase(), node.Tree, tree.TreePoints(node.Tree), true);
  MasterText(kKitFontNormal, MasterRgba(150, 150, 150), ax + 72, by + 35, rankLine, 142, 1);
  MasterText(kKitFontNormal, kWhite, ax + 72, by + 52,
       "Nível " + std::to_string(level) + " / " + std::to_string(node.MaxLevel), 142, 1);
  MasterFill(a + 72, b + 69, 138, 6, 20, 25, 35);
  // A maximum of 0 would divide by zero, and the min keeps the bar inside its track when the level
  // exceeds the maximum. Level 5 of 20 fills 5 * 138 / 20 = 34.5.
  if (node.MaxLevel != 0)
    MasterFill(a + 72, b + 69, static_cast<float>(std::min(level, static_cast<int>(node.MaxLevel))) * 138.0f / node.MaxLevel, 6,
         completed ? 110 : 230, completed ? 210 : 180, completed ? 90 : 60);
  // The drawing pass adds the panel's final corner, known only now, to the relative row positions.
  layOutRows([ax, by](int font, uint32_t color, int y, const std::string& text, int width) {
    MasterText(font, color, ax + 18, by + y, text, width, 1);
  });
}

// Tries the HTML panel, the close button, the corner, the learn button and the nodes in that
// order, and the first that reacts ends the call. False means the event was used here.
bool CNewUIMasterSkillTree::UpdateMouseEvent() {
  bool used = false;
  const bool answer = GetMasterSkillTreePanel().HandleHtmlPanelInput(used);
  // When the panel used the input its answer is final; going on could handle one click twice.
  if (used) return answer;
  CNewUISystem* system = CNewUISystem::GetInstance();
  const auto hide = [system] {
    if (system != nullptr) system->Hide(kMasterSkillTreeWindowId);
  };
  if (close_.UpdateMouseEvent()) {
    hide();
    return false;
  }
  const bool pressed = client::LeftButtonPressed != 0;
  // A small spot in the top right corner of the frame closes the window as well as the close
  // button does.
  if (pressed && CheckMouseIn(static_cast<float>(x_ + 531), static_cast<float>(y_ + 7), 13, 12)) {
    hide();
    return false;
  }
  MasterSkillTree& tree = GetMasterSkillTree();
  const MasterSkillTreeRecord* selected = SelectedNode();
  // The button is asked last in this condition, so it gets no mouse updates while it isn't shown.
  if (selected != nullptr && tree.GetSkillLevel(static_cast<int>(selected->Skill)) < selected->MaxLevel &&
      learn_.UpdateMouseEvent()) {
    audio::PlaySoundEffect(kClickSound);
    tree.TryLearn(*selected);
    return false;
  }
  if (pressed) {
    if (const MasterSkillTreeRecord* node = NodeUnderMouse()) {
      // A click on a node only selects it; points are spent by a press of the learn button in a
      // later event.
      tree.SetSelectedSkill(static_cast<int>(node->Skill));
      ClientLogWrite("[MASTER] skill %d selected\r\n", tree.SelectedSkill());
      audio::PlaySoundEffect(kClickSound);
      return false;
    }
  }
  // A click on an empty part of the window also returns false; true is left for a mouse outside
  // it.
  return !CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kMasterWindowWidth, kMasterWindowHeight);
}

bool CNewUIMasterSkillTree::UpdateKeyEvent() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  // A hidden window must leave the keys alone, or Escape and A would be swallowed while it is
  // closed.
  if (system == nullptr || !system->IsVisible(kMasterSkillTreeWindowId)) return true;
  if (IsKeyPress(kVkEscape) || IsKeyPress(kVkA)) {
    system->Hide(kMasterSkillTreeWindowId);
    audio::PlaySoundEffect(kClickSound);
    return false;
  }
  return true;
}

}  // namespace qx::ui::hud
