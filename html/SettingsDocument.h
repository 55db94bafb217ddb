// The options window's HTML look: the document "Settings" with the model
// "settings_model", built from the settings catalogue as categories,
// sections, rows and items, with a navigation list that follows the scroll
// position. The document's events are queued and applied to the items'
// own functions on the next frame (a dragged slider previews, its release
// commits once); its buttons restore the defaults, revert and close, or
// close. A frame in which the window did not refresh it hides it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "html/RmlData.h"
#include "html/RmlPanelCalls.h"
#include "ui/SettingsCatalog.h"

namespace qx::ui {
class CNewUIOptionWindow;
}

namespace qxrml {

inline constexpr const char* kSettingsDocument = "Settings";
inline constexpr const char* kSettingsModel = "settings_model";
inline constexpr const char* kSettingsPanel = "Settings";

enum class SettingsEventKind { kSetBool = 0, kSetInt = 1, kClick = 2 };

struct SettingsEvent {
  SettingsEventKind kind = SettingsEventKind::kSetBool;
  std::string key;
  int32_t value = 0;
};

struct SettingsNavState {
  int activeSection = 0;
  int targetSection = -1;
  int stableFrames = 0;
  bool locked = false;
  float lastScroll = 0;
  float lockedScroll = 0;
};

// Measured anew every frame from the document's elements.
struct SettingsLayout {
  bool valid = false;
  float contentTop = 0;
  float contentHeight = 0;
  bool atBottom = false;
  std::vector<float> categoryTops;
  std::vector<float> sectionTops;
};

// What the document does to the options window.
struct SettingsWindowActions {
  std::function<void()> restoreDefaults;
  std::function<void()> revertChanges;
  std::function<void()> close;
  std::function<void(int sound)> playSound;
};

// The item a key "section.row.item" names, or null.
qx::ui::SettingsItem* FindSettingsItem(std::vector<qx::ui::SettingsSection>& catalog, const std::string& key);
// The section the reading line shows, or -1.
int FindActiveSection(const SettingsLayout& layout, const std::vector<int>& sectionCategories, float readingOffset);
void ResetSettingsNavigation(SettingsNavState& nav, const SettingsLayout& layout,
                             const std::vector<int>& sectionCategories, float readingOffset);
void SetActiveSection(SettingsNavState& nav, int section, const SettingsLayout& layout);
int UpdateSettingsNavigation(SettingsNavState& nav, const SettingsLayout& layout,
                             const std::vector<int>& sectionCategories, float readingOffset);

class SettingsDocument {
 public:
  SettingsDocument(IRmlPanelCalls& calls, std::vector<qx::ui::SettingsSection>& catalog);
  // The data-model event handler: queues, never acts.
  void OnSettingsEvent(const std::string& name, const std::vector<Data>& arguments);
  // The click handler: every mouse-button release inside the document.
  void OnSettingsClick(const std::string& id, const std::string& navTarget, int button);
  // One frame of the window's HTML look.
  void Update(const SettingsWindowActions& window);
  // Once a pass: hides the document when the window did not refresh it.
  void ReleaseIfStale();
  // Fills the layout, the section categories and the reading-line offset.
  void MeasureSettingsLayout(SettingsLayout& layout, std::vector<int>& sectionCategories, float& readingOffset);
  // The model and its signature as the catalogue stands.
  Data BuildData(int activeSection, std::string& signature) const;

  bool Opened() const { return opened_; }
  const std::vector<SettingsEvent>& PendingEvents() const { return pending_; }
  const SettingsNavState& Navigation() const { return nav_; }

 private:
  void ApplyEvents();

  IRmlPanelCalls& calls_;
  std::vector<qx::ui::SettingsSection>& catalog_;
  bool opened_ = false;
  uint32_t frameStamp_ = 0;
  std::string signature_;
  std::string pendingSliderKey_;
  int32_t pendingSliderValue_ = 0;
  bool mouseUp_ = false;
  std::string clickedButton_;
  std::string navTarget_;
  SettingsNavState nav_;
  std::vector<SettingsEvent> pending_;
};

// ---- The client's document ----

SettingsDocument& ClientSettingsDocument();
// The window's restore, revert and hide with the click sound.
SettingsWindowActions OptionWindowSettingsActions(qx::ui::CNewUIOptionWindow& window);
// The options window's refresh of its HTML look.
void UpdateSettingsDocument(qx::ui::CNewUIOptionWindow& window);
void ReleaseSettingsDocumentIfStale();
// Gives the options window its HTML look.
void RegisterSettingsDocument();

}  // namespace qxrml
