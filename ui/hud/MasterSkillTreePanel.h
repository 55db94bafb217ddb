// The master skill tree as the HTML document "MasterWin": each frame the
// window builds the model "MasterWinData" from the tree, hands it to the
// document when it changed, draws the document's context and its hover
// tooltips, and runs the actions its clicks queued. The HTML floor registers
// the host; without one (or with the panel off, or once the document failed
// to open) the classic window draws.
#pragma once

#include <jsoncpp/json/json.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ui/hud/MasterSkillTree.h"

namespace qx::ui::hud {

using MasterPanelClickHandler = void (*)(const std::string& id, const std::string& value, int button);

// What the panel asks of the HTML host (the names of the host's own calls).
class IMasterPanelHost {
 public:
  virtual ~IMasterPanelHost() = default;
  virtual bool IsActive() { return false; }
  virtual bool IsPanelEnabled(const std::string& /*panel*/) { return false; }
  virtual bool IsDocumentVisible(const std::string& /*document*/) { return false; }
  virtual bool OpenDocumentWithModel(const std::string& /*document*/, const std::string& /*model*/,
                                     const Json::Value& /*data*/) {
    return false;
  }
  virtual void UpdateModel(const std::string& /*model*/, const Json::Value& /*data*/) {}
  virtual void ShowDocument(const std::string& /*document*/, bool /*show*/) {}
  virtual void SetClickHandler(const std::string& /*document*/, const std::string& /*attribute*/,
                               MasterPanelClickHandler /*handler*/) {}
  virtual void RenderContext(const std::string& /*document*/) {}
  // The element's box in pixels; false when it is not found.
  virtual bool GetElementBox(const std::string& /*document*/, const std::string& /*id*/, float& /*x*/, float& /*y*/,
                             float& /*w*/, float& /*h*/) {
    return false;
  }
  virtual std::string GetHoverAttribute(const std::string& /*document*/, const std::string& /*attribute*/) {
    return "";
  }
  // True when the pointer is over an element with one of the attributes.
  virtual bool ProcessMouse(int /*x*/, int /*y*/, bool /*leftDown*/, bool /*leftUp*/, bool /*rightDown*/,
                            bool /*rightUp*/, const std::vector<std::string>& /*attributes*/,
                            const std::string& /*document*/) {
    return false;
  }
};
// The registered host, or one that is not running. Null restores that one.
IMasterPanelHost& MasterPanelHost();
void SetMasterPanelHost(IMasterPanelHost* host);

// A compact text of a value, used only to notice changes.
std::string SerializeModelSignature(const Json::Value& value);

struct MasterDetailRect {
  float x = 0, y = 0, w = 0, h = 0;
};
// Where a node's detail panel is asked for: its left edge right of the
// pointer, or left of it at the screen's edge, its top, and what it must
// leave free.
struct MasterDetailAnchor {
  float rightX = 0, leftX = 0, topY = 0;
  MasterDetailRect keepClear;
};
using MasterDetailDrawer = std::function<void(const MasterSkillTreeRecord& node, const MasterDetailAnchor& anchor)>;

struct MasterPanelRect {
  float x = 0, y = 0, w = 552, h = 475;
};

class MasterSkillTreePanel {
 public:
  bool IsHtmlPanelAvailable() const;
  // The model of this frame.
  Json::Value BuildModel() const;
  // True when the panel drew this frame; false when the classic window must.
  // The hovered node's detail panel is the classic window's.
  bool UpdateHtmlPanel(const MasterDetailDrawer& detail);
  // When used is set, the answer is the window's (false: the panel took the mouse).
  bool HandleHtmlPanelInput(bool& used);
  // The click handler's queue (left clicks with a value).
  static void QueueClick(const std::string& id, const std::string& value, int button);

  bool Failed() const { return failed_; }
  bool Opened() const { return opened_; }
  const MasterPanelRect& Rect() const { return rect_; }

 private:
  bool failed_ = false;
  bool opened_ = false;
  // The panel's box in pixels, logged once it stood still for a frame.
  bool boxLogged_ = false;
  std::array<int, 4> lastBox_{};
  MasterPanelRect rect_;
  std::string signature_;
};

MasterSkillTreePanel& GetMasterSkillTreePanel();

}  // namespace qx::ui::hud
