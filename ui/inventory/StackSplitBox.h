// The box that splits a pile of three or more in the inventory: it shows the
// item and how many units to take off (1 to the pile less one) with − and +
// arrows (held: again after 350 ms, then every 60 ms) and the wheel; OK sends
// the split request and the inventory puts the new pile on the cursor when
// the server places it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "assets/InventoryItem.h"
#include "ui/BoxDocumentHost.h"
#include "ui/HtmlModalEventQueue.h"
#include "ui/MessageBoxBase.h"
#include "ui/MessageBoxButton.h"
#include "ui/MessageBoxFactory.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {

// The events of the "StackSplit" document, as its queue holds them.
enum StackSplitEventKind : int32_t {
  kStackSplitEventStep = 1,
  kStackSplitEventRelease = 2,
  kStackSplitEventQuick = 3,
  kStackSplitEventOk = 4,
  kStackSplitEventCancel = 5,
  kStackSplitEventKey = 6,
  kStackSplitEventWheel = 7,
};

class CStackSplitMsgBox : public CNewUIMessageBoxBase, public INewUI3DRenderObj {
 public:
  CStackSplitMsgBox() = default;
  ~CStackSplitMsgBox() override;

  // Takes the item and position the opener left; false when none waits or
  // the pile cannot be split.
  bool Setup(float depth);
  void Step(int delta);

  void Release() override;
  bool Update() override;
  bool Render() override;
  void Render3D() override;
  bool IsVisible3D() override { return true; }

  // ---- The "StackSplit" document (model "stack_split") ----
  // Shows the box as the document; false when the HTML host cannot.
  bool OpenDocument();
  // One frame while the document shows the box: its field, its events, its model.
  void UpdateDocument();
  BoxDocumentFields BuildModel() const;
  bool IsDocumentShown() const { return shown_; }

  int Count() const { return count_; }
  int Max() const { return max_; }
  int SourcePosition() const { return source_; }
  const assets::ITEM& Item() const { return item_; }
  CNewUIMessageBoxButton& OkButton() { return ok_; }
  CNewUIMessageBoxButton& CancelButton() { return cancel_; }

 private:
  assets::ITEM item_{};
  int source_ = -1;
  int count_ = 1;
  int max_ = 1;
  int held_ = 0;
  uint32_t repeatAt_ = 0;
  bool inRenderPass_ = false;
  bool shown_ = false;
  int focusCountdown_ = 0;
  int writtenCount_ = 1;
  int flags_ = 0;
  CNewUIMessageBoxButton ok_;
  CNewUIMessageBoxButton cancel_;
};

class CStackSplitMsgBoxLayout : public TMsgBoxLayout<CStackSplitMsgBox> {
 public:
  bool SetLayout() override;
};

// The "StackSplit" document's RML text, as the box registers it.
const char* StackSplitDocumentRml();
// The events the document raised, queued for the box's next update (one
// box of the class shows at a time).
HtmlModalEventQueue& StackSplitEventQueue();
void OnStackSplitDocumentEvent(const std::string& event, const std::vector<BoxDocumentValue>& args);

// A message too wide for one line, cut at a space into two: the last space
// among its first half (at least one character), else its first space; the
// second part is empty when the text has no space.
std::pair<std::string, std::string> CutAtMiddleSpace(const std::string& text);

// Raises the box for a pile (its durability byte holds the count) at a wire
// position; false when the item is null, the pile is below 2 or no box came.
bool OpenStackSplitBox(const assets::ITEM& item, int wirePosition);

}  // namespace qx::ui
