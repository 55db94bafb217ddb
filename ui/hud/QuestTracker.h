// The look-6 quest tracker at the right edge of the screen: a header with
// the filter that limits it to the current map and a collapse sign, then per
// tracked quest its title, up to three objectives with progress and a
// "ready" line. It can be dragged, collapsed and filtered, and a click on a
// quest selects it in the quest system window. The tracked quests come from
// the quest system through IQuestTrackerSource.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "text/LayoutRect.h"

namespace qx::ui::hud {

inline constexpr int32_t kQuestTrackTexture = 35489;
inline constexpr const char* kQuestTrackPicture = "Interface\\QuestInfo\\questtrack_ui.tga";
inline constexpr int kMaxTrackedQuests = 5;
inline constexpr float kQuestTrackerWidth = 200;

struct TrackedObjective {
  std::string text;
  uint64_t current = 0, target = 0;
};

struct TrackedQuest {
  int id = 0;
  std::string name;
  int category = 0;
  int kind = 0;
  std::vector<TrackedObjective> objectives;  // at most five; three are shown
  bool done = false;
};

struct QuestCategoryColor {
  uint8_t r = 255, g = 255, b = 255;
};

// What the tracker reads of the quest system window, built elsewhere; the
// default tracks nothing. The colours and tags are the quest system's own
// vocabulary and need no quest state, so the defaults give them.
class IQuestTrackerSource {
 public:
  virtual ~IQuestTrackerSource() = default;
  // Up to max quests marked for tracking, in progress or ready, of the world
  // (a quest of world -1 counts for every world; world -1: every quest).
  virtual std::vector<TrackedQuest> GetTrackedQuests(int max, int world);
  // The category's colour; categories outside 0..4 take the main quests' one.
  virtual QuestCategoryColor GetQuestCategoryColor(int category);
  // The tag before a quest's name: the repeat kind's (daily 1, weekly 2,
  // monthly 4), else the category's, in the client's language.
  virtual std::string GetQuestCategoryLabel(int category, int kind);
  // The quest becomes the selected one of the quest system window.
  virtual void SelectQuest(int questId);
};
IQuestTrackerSource& QuestTrackerSource();
// Registers the source (not owned); null puts the empty one back.
void SetQuestTrackerSource(IQuestTrackerSource* source);

// One line of the tracker: kind "qh" header, "q" quest title, "o"
// objective, "r" ready line, "e" empty-map line.
struct QuestTrackerRow {
  std::string kind;
  float y = 0, height = 0;
  std::string a, b, col = "#00000000", seal, tog, pct;
  bool hot = false, done = false, on = false;
};

struct QuestTrackerState {
  float offsetX = 0, offsetY = 0;
  float rightMargin = 0;
  bool collapsed = false;
  bool mapOnly = false;
  bool headerShown = false;
  float headerY = 0;
  // The y below the rows the classic drawing drew last (0 before it drew).
  float drawnBottom = 0;
  // Hidden (1) or shown (0) as the client log last said (-1 before).
  int loggedHidden = -1;
  // The top under the docked party list the client log last gave (0: none).
  int loggedTopUnderList = 0;
  int rowCount = 0;
  float rowY[kMaxTrackedQuests] = {};
  int rowQuest[kMaxTrackedQuests] = {};
  bool pressed = false, moved = false;
  float pressMouseX = 0, pressMouseY = 0, pressOffsetX = 0, pressOffsetY = 0;
  int pressedPart = 0;
  bool tabShown = false;
  float tabX = 0, tabY = 0;
  bool docShown = false;
  bool docFailed = false;
  std::string lastSignature, lastLayout;
  // The tracked rows last written to the client log ("quest N at X,Y").
  std::string loggedRows;
  // The host's rebuild count when this code last showed the document.
  uint32_t reloadCount = 0;
};
QuestTrackerState& GetQuestTrackerState();
// Back to the start of a run (tests).
void ResetQuestTracker();

// The tracker's left edge and top on the virtual screen. The top is the
// dragged one, or under the docked party list's last row when the list's
// rows lie across the tracker's columns there, so the two never cover each
// other and the tracker follows members joining and leaving.
float GetQuestTrackerX();
float QuestTrackerTop();
// The top the tracker at (x, top) takes for the docked party list: top
// itself when the list is dragged, hidden, beside the tracker or above it.
float QuestTrackerTopUnderPartyList(float x, float top);

// Loads the tracker's picture on the first call; true while it holds image data.
bool IsQuestTrackerAvailable();
// "QuestTrack" is 0, a window that covers the right edge is open, or another
// shown window or the open main menu lies over the tracker's place.
bool IsQuestTrackerHidden();
// Keeps the tracker on the screen: 0 <= x <= W - 200, -30 <= offsetY <= H - 110.
void ClampQuestTracker();
// The rows of this frame at (x, top), and the tooltip due; the y below the last row.
float BuildQuestTrackerRows(float x, float top, std::vector<QuestTrackerRow>& rows, std::string& tooltip);
// The HTML path; false when the classic drawing must be used (the panel is
// off or its document failed once).
bool UpdateQuestTrackerDocument(float x, float top);
// The classic drawing; the y below the last row.
float RenderQuestTracker(float x, float top);
void HideQuestTrackerDocument();
// The HTML pass's step, run before the pass is counted: hides the shown
// document when no frame drew it since the previous pass (the HUD stopped
// drawing the tracker, or the HTML UI was rebuilt); the next frame that draws
// the tracker opens it again with its model. A frame that draws it keeps it
// open, so the document is neither bound nor styled again while it shows.
void HideStaleQuestTracker();
// The look-6 HUD's step of each frame.
void RenderQuestTrackerFrame();
// The shown rows' back and the tab as the tracker last drew them (virtual
// units): what a drawing under the HUD (the world's name banner) keeps clear
// of as of a window. False when the tracker drew neither.
bool QuestTrackerShownArea(text::LayoutRect& area);
// The main frame's mouse step; true when the tracker took the mouse.
bool UpdateQuestTrackerMouse();
// 1 while the header is shown and the mouse is on it (right of the check box).
int GetQuestTrackerHeaderPart();

// The text cut to at most maxPixels (normal font; the document's face while
// its rows are built) with "..." appended once.
std::string CutQuestTrackerText(const std::string& text, float maxPixels);
// The text's words in lines of at most maxPixels each, as many as it takes;
// a word longer than a line is cut.
std::vector<std::string> WrapQuestTrackerText(const std::string& text, float maxPixels);

}  // namespace qx::ui::hud
