// The daily reward window as the HTML document "DailyStreak" with the data
// model "DailyStreakData": today's and tomorrow's rewards, the two progress
// conditions, the 21 days and the claim button, in the preferred language.
// The window hands each frame to it while the panel is on; its close and
// claim events are carried out on the next frame, and the document hides at
// the end of the first HTML pass in which the window did not render.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "html/RmlData.h"
#include "html/RmlPanelCalls.h"

namespace qxrml {

inline constexpr const char* kDailyStreakDocument = "DailyStreak";
inline constexpr const char* kDailyStreakModel = "DailyStreakData";

class DailyStreakDocument {
 public:
  // Without calls it asks the registered set each time.
  DailyStreakDocument() = default;
  explicit DailyStreakDocument(IRmlPanelCalls& calls) : calls_(&calls) {}

  // The model of the daily reward record and its change key (no document calls).
  static Data BuildData(std::string& changeKey);
  // The window's frame: true when the document showed it (the window then
  // draws nothing), false when the panel is off or the document did not open.
  bool Update();
  // "OnClose", "OnClaim" and "OnDay" (today's number first); others are ignored.
  void OnEvent(const std::string& event, const std::vector<Data>& arguments);
  // End of an HTML pass: hides the document when the window did not render in it.
  void CloseIfHidden();

  bool Open() const { return documentOpen_; }

 private:
  IRmlPanelCalls& Calls() const { return calls_ != nullptr ? *calls_ : PanelCalls(); }

  IRmlPanelCalls* calls_ = nullptr;
  bool documentOpen_ = false;
  uint32_t frameShown_ = 0;
  bool closeRequested_ = false, claimRequested_ = false;
  uint32_t lastClaimTick_ = 0;
  bool claimedOnce_ = false;
  std::string lastKey_;
};

// The client's document over the registered panel calls.
DailyStreakDocument& ClientDailyStreakDocument();
bool UpdateDailyStreakDocument();
void OnDailyStreakEvent(const std::string& event, const std::vector<Data>& arguments);
void CloseDailyStreakIfHidden();
// Gives the daily window its HTML face.
void RegisterDailyStreakDocument();

}  // namespace qxrml
