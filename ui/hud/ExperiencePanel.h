// The small HTML panel beside the pointer while it rests on the look-6
// experience bar: the level, the experience, the progress in this level and
// what is left. It is the inline document "Experience262", filled, placed,
// shown, drawn once and hidden again in the frame that asks for it.
#pragma once

#include <cstdint>
#include <string>

namespace qx::ui::hud {

inline constexpr const char* kExperiencePanelDocument = "Experience262";


// The numbers and the texts of the panel.
struct ExperiencePanelText {
  std::string title;
  std::string stats;  // RML
  std::string current, next, progress, span;  // grouped
};
ExperiencePanelText BuildExperiencePanelText(bool master, int level, uint64_t current, uint64_t levelStart,
                                             uint64_t next);

// Where the panel goes in a window of w x h pixels with the mouse at (mx, my).
struct ExperiencePanelLayout {
  float k = 1;
  float left = 0, top = 0, width = 0, height = 0;
};
ExperiencePanelLayout LayoutExperiencePanel(const ExperiencePanelText& text, float w, float h, float mx, float my);

// Registers and opens the document with its empty model unless it is open
// already; false when it cannot be made ready.
bool EnsureInlineDocument(const std::string& name, const std::string& rml);
// Fills, places, shows, draws and hides the panel; nothing without the document.
void RenderExperiencePanel(bool master, int level, uint64_t current, uint64_t levelStart, uint64_t next);

}  // namespace qx::ui::hud
