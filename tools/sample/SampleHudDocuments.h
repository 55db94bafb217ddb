// The sample folder's HUD documents: Data/UI/SolsticeMenu.rml, the main
// menu (F10) bound to "solstice_menu": a centred panel with its title, one
// tile per entry (icon box, label, key and a badge dot) that raises
// "Select" with the entry's index, and the close control that raises
// "Dismiss"; Data/UI/QuestTracker.rml over "QuestTrackerData": the rows
// placed by their Top and H inside "qt_panel" and the shut tab "qt_tab";
// Data/UI/SkillPanel.rml over "SkillPanelData": a cell per entry at its
// Left and Top carrying its Index in the attribute "skill", with its icon
// and hot-key number, and the close control "skill_panel_close".
#pragma once

#include <filesystem>
#include <string>

namespace qx::sample {

// The menu panel's ground, which a person (or the end-to-end road) sees in
// the middle of the window while it is open.
inline constexpr int kSolsticeMenuRgb[3] = {26, 36, 55};
// The menu's geometry in dp: the panel (its border 2 dp) centred on the
// HTML context, four tiles a row from (10, 34) inside the border, each
// kSolsticeTileWidth x kSolsticeTileHeight with a 4-dp gap right and below.
// The tiles are wide enough for the longest label ("Passe de Batalha") in
// the smallest window, where the least font size enlarges the text but not
// the tile.
inline constexpr int kSolsticeMenuWidth = 628, kSolsticeMenuHeight = 380;
inline constexpr int kSolsticeTileWidth = 148, kSolsticeTileHeight = 56, kSolsticeTileGap = 4;
// The centre of the menu entry's tile in pixels of a context of that size
// and dp ratio.
void SolsticeMenuTileCentre(int index, double contextWidth, double contextHeight, double dp, double& x, double& y);
// The skill panel's ground (#0d1220) around its cells, above the HUD.
inline constexpr int kSkillPanelRgb[3] = {13, 18, 32};

std::string SampleSolsticeMenuDocumentText();
std::string SampleQuestTrackerDocumentText();
std::string SampleSkillPanelDocumentText();
void WriteSampleHudDocuments(const std::filesystem::path& root);

}  // namespace qx::sample
