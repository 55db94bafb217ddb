/*
 * Runs the master skill tree as an HTML document through a registered host. Each frame a fresh
 * model is built from the tree and compared by signature with the last one sent, so the document
 * is only updated on a change. The box measured after rendering is kept in kit units and serves
 * the next model's vertical place and the mouse test. Clicks come back as text actions in a shared
 * queue, which the input step empties and runs. If the document cannot be opened, the panel stays
 * off and the caller draws instead.
 */
#include "ui/hud/MasterSkillTreePanel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/BitmapEntry.h"
#include "assets/GameDataTables.h"
#include "audio/AudioService.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "ui/HelpWindow.h"
#include "ui/NewUISystem.h"
#include "ui/hud/MasterSkillTreeDrawing.h"
#include "ui/hud/MasterSkillTreeText.h"
#include "ui/hud/MasterSkillTreeWindow.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/tooltip/TooltipLineStore.h"

namespace qx::ui::hud {

namespace {

constexpr const char* kDocument = "MasterWin";
constexpr const char* kModel = "MasterWinData";
constexpr int kClickSound = 25;
constexpr int kRightButton = 2;

// The pointer is not owned here: a registered host must stay alive until it is replaced or set to
// null.
IMasterPanelHost*& RegisteredHost() {
  static IMasterPanelHost* host = nullptr;
  return host;
}

// Static rather than a member because the host is given a plain function pointer, which carries no
// panel.
std::vector<std::string>& EventQueue() {
  static std::vector<std::string> queue;
  return queue;
}

std::string FormatDp(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1fdp", static_cast<double>(value));
  return buffer;
}

std::string FormatPx(float value) {
  // Rounds to the nearest whole pixel with halves going up: 12.5 becomes "13px".
  return std::to_string(static_cast<long long>(std::floor(value + 0.5f))) + "px";
}

void AddArrowPiece(Json::Value& arrows, const char* cell, float x, float y, float w, float h, bool active) {
  // Pieces thinner than half a unit are dropped, including negative lengths. With a rank step of
  // 0, a kind 3 arrow has a body of 2.9 - 38.7 - 10 = -45.8, so only its head is added.
  if (w < 0.5f || h < 0.5f) return;
  Json::Value piece(Json::objectValue);
  piece["R"] = cell;
  piece["L"] = FormatDp(x);
  piece["T"] = FormatDp(y);
  piece["W"] = FormatDp(w);
  piece["H"] = FormatDp(h);
  piece["C"] = active ? "ms-ar" : "ms-ar dim";
  arrows.append(piece);
}

constexpr const char* kBodyAcross = "0 0 40 14";
constexpr const char* kHeadRight = "44 0 14 14";
constexpr const char* kHeadLeft = "62 0 14 14";
constexpr const char* kBodyDown = "0 20 14 88";
constexpr const char* kHeadDown = "20 20 14 14";

// The arrow spans x1 to x2 and is centred on c, 10 thick. The head takes the last 10 units and the
// body the rest: a span of 32 gives a body of 22.
void ArrowRight(Json::Value& a, float x1, float x2, float c, bool on) {
  AddArrowPiece(a, kBodyAcross, x1, c - 5, x2 - x1 - 10, 10, on);
  AddArrowPiece(a, kHeadRight, x2 - 10, c - 5, 10, 10, on);
}

void ArrowLeft(Json::Value& a, float x1, float x2, float c, bool on) {
  AddArrowPiece(a, kHeadLeft, x1, c - 5, 10, 10, on);
  AddArrowPiece(a, kBodyAcross, x1 + 10, c - 5, x2 - x1 - 10, 10, on);
}

void ArrowDown(Json::Value& a, float c, float y1, float y2, bool on) {
  AddArrowPiece(a, kBodyDown, c - 5, y1, 10, y2 - y1 - 10, on);
  AddArrowPiece(a, kHeadDown, c - 5, y2 - 10, 10, 10, on);
}

// x and y are the node's top left corner and s is the distance between ranks. Kinds 1 and 2 go
// sideways, 3 and 4 go down one or two ranks, 5 and 6 go across and then down, 7 and 8 go down and
// then across. With s = 58, kind 3 runs from y + 38.7 to y + 60.9, so 12.2 of body and 10 of head.
void AddArrowPieces(Json::Value& a, int kind, float x, float y, float s, bool on) {
  switch (kind) {
    case 1: ArrowRight(a, x + 31.7f, x + 63.7f, y + 12, on); break;
    case 2: ArrowLeft(a, x - 26.3f, x + 5.7f, y + 12, on); break;
    case 3: ArrowDown(a, x + 18.7f, y + 38.7f, y + s + 2.9f, on); break;
    case 4: ArrowDown(a, x + 18.7f, y + 38.7f, y + 2 * s + 2.9f, on); break;
    case 5:
      AddArrowPiece(a, kBodyAcross, x + 31.7f, y + 7, 50, 10, on);
      // The down part sits one column to the right: 76.7 is the 18.7 of a straight arrow plus the
      // 58 between columns. Kind 6 mirrors it with 18.7 - 58 = -39.3.
      ArrowDown(a, x + 76.7f, y + 17, y + s + 2.9f, on);
      break;
    case 6:
      AddArrowPiece(a, kBodyAcross, x - 44.3f, y + 7, 50, 10, on);
      ArrowDown(a, x - 39.3f, y + 17, y + s + 2.9f, on);
      break;
    case 7:
      // The length s - 21.7 ends the down part at y + s + 17, exactly the lower edge of the part
      // going across, so the corner closes. Kind 8 uses the same length.
      AddArrowPiece(a, kBodyDown, x + 13.7f, y + 38.7f, 10, s - 21.7f, on);
      ArrowRight(a, x + 23.7f, x + 63.7f, y + s + 12, on);
      break;
    case 8:
      AddArrowPiece(a, kBodyDown, x + 13.7f, y + 38.7f, 10, s - 21.7f, on);
      AddArrowPiece(a, kHeadLeft, x - 26.3f, y + s + 7, 10, 10, on);
      AddArrowPiece(a, kBodyAcross, x - 16.3f, y + s + 7, 30, 10, on);
      break;
    default: break;
  }
}

std::string IconSource(int skill) {
  const assets::BitmapEntry* sheet = assets::GetTextureRecord(kMasterIconSheet);
  // Without a sheet record the source is empty. Otherwise the cell is found as in MasterIcon, so
  // both views show the same picture.
  if (sheet == nullptr) return "";
  const auto& table = assets::SkillAttributeTable();
  const int icon =
      skill >= 0 && static_cast<size_t>(skill) < table.size() ? table[static_cast<size_t>(skill)].IconNumber() : 0;
  return assets::GlTextureRegionSource(*sheet, static_cast<float>((icon % 25) * 0.0390625),
                                       static_cast<float>((icon / 25) * 0.0546875), 0.0390625f, 0.0546875f);
}

void Signature(const Json::Value& v, std::string& out) {
  switch (v.type()) {
    case Json::booleanValue: out += v.asBool() ? "T" : "F"; break;
    case Json::intValue:
    case Json::uintValue: out += std::to_string(v.asInt64()); break;
    case Json::stringValue:
      out += v.asString();
      // The separator marks where a string ends, so "ab" followed by "c" does not give the same
      // text as "a" followed by "bc".
      out += static_cast<char>(31);
      break;
    case Json::arrayValue:
      out += '[';
      for (const Json::Value& e : v) Signature(e, out);
      out += ']';
      break;
    case Json::objectValue:
      out += '{';
      for (const std::string& key : v.getMemberNames()) {
        out += key;
        out += ':';
        Signature(v[key], out);
      }
      out += '}';
      break;
    // Real numbers and nulls all become '0', so a change in a real number would go unnoticed.
    // BuildModel therefore has to pass such values as formatted strings.
    default: out += '0'; break;
  }
}

}  // namespace

IMasterPanelHost& MasterPanelHost() {
  static IMasterPanelHost idle;
  return RegisteredHost() != nullptr ? *RegisteredHost() : idle;
}

void SetMasterPanelHost(IMasterPanelHost* host) { RegisteredHost() = host; }

std::string SerializeModelSignature(const Json::Value& value) {
  std::string out;
  out.reserve(8192);
  Signature(value, out);
  return out;
}

MasterSkillTreePanel& GetMasterSkillTreePanel() {
  static MasterSkillTreePanel panel;
  return panel;
}

void MasterSkillTreePanel::QueueClick(const std::string&, const std::string& value, int button) {
  // Only button 0 with a value is kept. The id is not needed, since the value alone names the
  // action.
  if (button == 0 && !value.empty()) EventQueue().push_back(value);
}

bool MasterSkillTreePanel::IsHtmlPanelAvailable() const {
  IMasterPanelHost& host = MasterPanelHost();
  // failed_ is never cleared in this class, so one failed opening keeps the HTML panel off from
  // then on.
  return !failed_ && host.IsActive() && host.IsPanelEnabled(kDocument);
}

Json::Value MasterSkillTreePanel::BuildModel() const {
  MasterSkillTree& tree = GetMasterSkillTree();
  const MasterLevelReading m = ReadMasterLevel();
  Json::Value model(Json::objectValue);
  model["CL"] = FormatPx(static_cast<float>(client::WindowPixelWidth) * 0.5f);
  // Centres the panel in the height left above a strip of 75, and never above the top edge. A
  // screen height of 600 with a panel of 475 gives (600 - 75 - 475) / 2 = 25, then scaled to
  // pixels. The height is the one measured in an earlier frame, so the place may settle a frame
  // late.
  model["T"] = FormatPx(std::max(0.0f, (client::GetScreenHeight() - 75 - rect_.h) * 0.5f) * KitScaleY());
  model["MLevel"] = std::to_string(m.level);
  model["Free"] = std::to_string(m.freePoints);
  model["Spent"] = std::to_string(tree.SpentPoints());
  model["ClassName"] = tree.ClassNameTextId() != 0 ? text::GetGlobalText(tree.ClassNameTextId()) : std::string();
  char percent[32];
  std::snprintf(percent, sizeof percent, "%.2f%%", static_cast<double>(MasterExperiencePercent(m)));
  model["ExpPct"] = percent;
  // The same text serves as label and as bar width: 12.5 gives "12.50%" for both.
  model["ExpW"] = percent;
  Json::Value trees(Json::arrayValue);
  for (int t = 0; t < kMasterTrees; ++t) {
    Json::Value entry(Json::objectValue);
    entry["Name"] = tree.TitleTextBase() != 0 ? FormatTreeTitle(tree.TitleTextBase(), t, tree.TreePoints(t), true)
                                              : std::string();
    entry["Pts"] = std::to_string(tree.TreePoints(t));
    const int r = tree.HighestRank(t);
    // Ranks are 58 apart until they would pass 400 in all: 7 ranks keep 58, while 9 ranks get 400
    // / 8 = 50. One rank or none gives 0 and avoids dividing by zero.
    const float step = r > 1 ? std::min(58.0f, 400.0f / static_cast<float>(r - 1)) : 0.0f;
    Json::Value nodes(Json::arrayValue), arrows(Json::arrayValue);
    for (const auto& [id, node] : tree.Nodes()) {
      if (node.Tree != t) continue;
      const int skill = static_cast<int>(node.Skill);
      const int level = tree.GetSkillLevel(skill);
      const bool completed = node.MaxLevel != 0 && level >= node.MaxLevel;
      const bool learnable = tree.IsNodeLearnable(node, static_cast<uint8_t>(level));
      // Four columns, 58 apart, starting at 13: node 6 is in column (6 - 1) % 4 = 1 and lands at
      // 71.
      const float x = static_cast<float>((node.NodeId - 1) % 4) * 58 + 13;
      const float y = static_cast<float>(MasterSkillTree::MasterRankOf(skill) - 1) * step;
      // The order decides which look wins: a full node is shown as full first, and a node that can
      // be raised shows that even when it already has levels.
      std::string cls = completed ? "nd max" : learnable ? "nd can" : level > 0 ? "nd has" : "nd lock";
      if (skill == tree.SelectedSkill()) cls += " sel";
      Json::Value n(Json::objectValue);
      n["C"] = cls;
      n["L"] = FormatDp(x);
      n["T"] = FormatDp(y);
      // The "sel:" prefix is what the input step looks for, with the skill number read from the
      // fourth character on.
      n["A"] = "sel:" + std::to_string(skill);
      n["S"] = IconSource(skill);
      n["Lv"] = std::to_string(level);
      nodes.append(n);
      if (node.ArrowKind >= 1 && node.ArrowKind <= 8)
        AddArrowPieces(arrows, node.ArrowKind, x, y, step, learnable || level > 0);
    }
    entry["Nodes"] = nodes;
    entry["Arrows"] = arrows;
    trees.append(entry);
  }
  model["Trees"] = trees;
  const MasterSkillTreeRecord* selected = tree.SelectedSkill() >= 0 ? tree.FindNodeBySkill(tree.SelectedSkill()) : nullptr;
  // The button depends only on a selection below its maximum level, not on points or required
  // skills. The input step repeats this same test.
  if (selected != nullptr && tree.GetSkillLevel(static_cast<int>(selected->Skill)) < selected->MaxLevel) {
    model["BtnText"] = MasterLearnCaption(selected->Cost);
    model["BtnOff"] = false;
    model["Hint"] = "";
  } else {
    model["BtnText"] = "Aprender";
    model["BtnOff"] = true;
    model["Hint"] = selected != nullptr ? "Skill no nível máximo" : "Clique numa skill";
  }
  return model;
}

bool MasterSkillTreePanel::UpdateHtmlPanel(const MasterDetailDrawer& detail) {
  if (!IsHtmlPanelAvailable()) return false;
  IMasterPanelHost& host = MasterPanelHost();
  const Json::Value model = BuildModel();
  const std::string signature = SerializeModelSignature(model);
  if (opened_) {
    // The signature is stored only together with an update, so it always describes what the
    // document last received.
    if (signature != signature_) {
      host.UpdateModel(kModel, model);
      signature_ = signature;
    }
  } else {
    // A document that is already visible is adopted without opening it again, and then gets the
    // model and click handler like a new one.
    if (!host.IsDocumentVisible(kDocument) && !host.OpenDocumentWithModel(kDocument, kModel, model)) {
      failed_ = true;
      return false;
    }
    host.UpdateModel(kModel, model);
    host.ShowDocument(kDocument, true);
    host.SetClickHandler(kDocument, "ms-act", &MasterSkillTreePanel::QueueClick);
    opened_ = true;
    signature_ = signature;
  }
  host.RenderContext(kDocument);
  const float sx = KitScaleX(), sy = KitScaleY();
  float x = 0, y = 0, w = 0, h = 0;
  // Read after the rendering. An empty box or a zero scale keeps the previous rectangle, which
  // also avoids dividing by zero.
  if (host.GetElementBox(kDocument, "ms_window", x, y, w, h) && w > 0 && h > 0 && sx > 0 && sy > 0) {
    rect_ = {x / sx, y / sy, w / sx, h / sy};
    // The box's place follows its own height (the model's top), so it is
    // logged once it stood still for a frame.
    const std::array<int, 4> box{static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)};
    if (!boxLogged_ && box == lastBox_) {
      boxLogged_ = true;
      ClientLogWrite("[MASTER] skill tree panel shown with %d nodes at %d,%d size %d,%d\r\n",
                     static_cast<int>(GetMasterSkillTree().Nodes().size()), static_cast<int>(x), static_cast<int>(y),
                     static_cast<int>(w), static_cast<int>(h));
    }
    lastBox_ = box;
  }
  // The hover value picks the tooltip: "exp" shows the raw experience numbers, "sel:" and a skill
  // number ask the caller's drawer for that node's details, and anything else shows nothing.
  const std::string tip = host.GetHoverAttribute(kDocument, "ms-tip");
  const float mx = client::PointerX, my = client::PointerY;
  if (tip == "exp") {
    const MasterLevelReading m = ReadMasterLevel();
    char line[64];
    // Two 64-bit numbers of up to 20 digits, the separator and the terminator need 44 bytes at
    // most, so the line is not cut.
    std::snprintf(line, sizeof line, "%llu / %llu", static_cast<unsigned long long>(m.experience),
                  static_cast<unsigned long long>(m.nextExperience));
    TooltipLines().Set(0, line, 0, false);
    RenderTooltipText(static_cast<int>(mx + 4), static_cast<int>(my + 22), TooltipLines().Lines(1), 0);
  } else if (tip.rfind("sel:", 0) == 0 && detail) {
    if (const MasterSkillTreeRecord* node = GetMasterSkillTree().FindNodeBySkill(std::atoi(tip.c_str() + 4))) {
      // Offers both sides of the pointer, 18 to its right or 236 to its left, and leaves the
      // choice to the drawer.
      MasterDetailAnchor anchor{mx + 18, mx - 236, my - 40, {}};
      // The learn button stays free (hidden, it has no box).
      float bx = 0, by = 0, bw = 0, bh = 0;
      if (host.GetElementBox(kDocument, "ms_learn", bx, by, bw, bh) && bw > 0 && bh > 0 && sx > 0 && sy > 0)
        anchor.keepClear = {bx / sx, by / sy, bw / sx, bh / sy};
      detail(*node, anchor);
    }
  }
  return true;
}

bool MasterSkillTreePanel::HandleHtmlPanelInput(bool& used) {
  used = false;
  // With used left false the returned true means nothing, and the caller goes on with its own
  // input.
  if (!IsHtmlPanelAvailable() || !opened_) return true;
  used = true;
  const float sx = KitScaleX(), sy = KitScaleY();
  const int px = static_cast<int>(client::PointerX * sx), py = static_cast<int>(client::PointerY * sy);
  // Must come before the mouse is passed on: clicks left from earlier are dropped, and only those
  // queued during ProcessMouse run below.
  EventQueue().clear();
  // The edges of this frame: the legacy released flags stay up while the
  // button is, and each frame fed as a release would click again.
  const bool rightDown = IsKeyPress(kRightButton);
  const bool over = MasterPanelHost().ProcessMouse(px, py, IsKeyPress(kKeyLeftButton), IsKeyRelease(kKeyLeftButton),
                                                   rightDown, IsKeyRelease(kRightButton), {"ms-act"}, kDocument);
  MasterSkillTree& tree = GetMasterSkillTree();
  // Works on a copy, so a click queued while an action runs cannot invalidate the loop.
  const std::vector<std::string> actions = EventQueue();
  for (const std::string& action : actions) {
    if (action == "close") {
      audio::PlaySoundEffect(kClickSound);
      if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kMasterSkillTreeWindowId);
      // Closing and learning end the frame's input at once and drop later actions. A selection
      // lets the loop go on, so a learn queued behind it applies to the newly selected skill.
      return false;
    }
    if (action == "learn") {
      const MasterSkillTreeRecord* node =
          tree.SelectedSkill() >= 0 ? tree.FindNodeBySkill(tree.SelectedSkill()) : nullptr;
      // A learn click on a full node or without a selection does nothing, yet still counts as
      // taken by the panel.
      if (node != nullptr && tree.GetSkillLevel(static_cast<int>(node->Skill)) < node->MaxLevel) {
        audio::PlaySoundEffect(kClickSound);
        tree.TryLearn(*node);
      }
      return false;
    }
    if (action.rfind("sel:", 0) == 0) {
      tree.SetSelectedSkill(std::atoi(action.c_str() + 4));
      ClientLogWrite("[MASTER] skill %d selected\r\n", tree.SelectedSkill());
      audio::PlaySoundEffect(kClickSound);
    }
  }
  // Covers the parts of the panel that have no clickable element, so a click on its background
  // does not go through.
  const bool inside = CheckMouseIn(static_cast<float>(static_cast<int>(rect_.x)), static_cast<float>(static_cast<int>(rect_.y)),
                                   static_cast<float>(static_cast<int>(rect_.w)), static_cast<float>(static_cast<int>(rect_.h)));
  if (!over && !inside) return true;
  // The right press is cleared once the panel has taken the mouse, so code that reads the flag
  // later does not act on it too.
  if (rightDown) client::RightButtonPressed = 0;
  return false;
}

}  // namespace qx::ui::hud
