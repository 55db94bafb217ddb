// The add-points box's HTML panel "AddPointsStat" (model "add_points"): the
// free points, a number field kept to digits within the cap, quick amounts
// and the OK and cancel buttons, shown in place of the classic entry while
// the "MessageBox" panel of the HTML host is on.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ui/BoxDocumentHost.h"
#include "ui/HtmlModalEventQueue.h"
#include "ui/TextInputMsgBox.h"

namespace qx::ui::character {

inline constexpr const char* kAddPointsDocument = "AddPointsStat";
inline constexpr const char* kAddPointsModel = "add_points";

// The events of the "AddPointsStat" document, as its queue holds them.
enum AddPointsEventKind : int32_t {
  kAddPointsEventQuick = 1,
  kAddPointsEventOk = 2,
  kAddPointsEventCancel = 3,
  kAddPointsEventKey = 4,
};

// The document's RML text, as the panel registers it.
const char* AddPointsDocumentRml();

// The panel's title for the stat ("Add Points" for one outside 0 to 4).
std::string GetAddPointsTitle(int stat);

// Shows the box as the panel for the stat; false when the HTML host cannot
// (the box keeps its classic entry).
bool OpenAddPointsPanel(CNewUITextInputMsgBox& box, int stat);

// The events the document raised since the last frame, as its handler
// queues them (one box of the class shows at a time).
HtmlModalEventQueue& AddPointsEventQueue();
void OnAddPointsDocumentEvent(const std::string& event, const std::vector<BoxDocumentValue>& args);

}  // namespace qx::ui::character
