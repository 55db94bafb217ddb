// The six interface fonts of the classic windows: their pixel heights from
// [FONT] of the custom config file and the UI scale, and their creation from
// the font files the process registered.
#pragma once

#include <memory>
#include <string>

#include "app/FontRegistry.h"

namespace qx::client {

struct ResolutionInfo;

// What the font-handle layer (app/FontHandle) loads for a font on first use.
struct UiFontFace;

// A created interface font, what a font handle is to the text code: the face
// it asked for, the file that backs it, its pixel height (positive: the cell
// height, negative: the em height) and weight (400 normal, 700 bold), whether
// it is italic, and the face name the request was answered with.
struct UiFont {
  std::string face;
  std::string path;
  long faceIndex = 0;
  int height = 0;
  int weight = 400;
  bool italic = false;
  std::string chosenFace;
  CellExtent cell;  // of the face asked for, when a stand-in's own differs
  std::shared_ptr<UiFontFace> loaded;
};

// The fonts, null until created (and each one null when its creation failed).
// Their objects outlive every rebuild: a rebuild refills them in place.
extern UiFont* UiFontNormal;
extern UiFont* UiFontBold;
extern UiFont* UiFontLargeBold;
extern UiFont* UiFontFixed;
extern UiFont* UiFontTooltip;
extern UiFont* UiFontTooltipBold;
// The big bold face of panel titles: the large font, never smaller than it
// is at the default size, so a smaller text size leaves the titles whole.
extern UiFont* UiFontTitle;

// Incremented every time the fonts are refilled (text renderers and caches
// holding a font's measures compare it to see theirs are stale).
extern int FontGeneration;
// The base pixel size of interface text; 0 until the fonts exist.
extern int UiBaseFontPx;
// Makes the next LoadFontConfig re-create the fonts (the player changed the size).
extern bool UiFontForceReload;

// What the heights are computed from: [FONT] keys as read, the vertical UI
// scale and the text layer's size bonus.
struct UiFontSizeInputs {
  int userFontSize = 0;
  float scale = 1.0f;
  int bonus = 0;
  int minPx = 14;
  int fixFontSize = 0;
  int tooltipScale = 100;
};
struct UiFontSizes {
  int baseSize = 0;
  int basePx = 0;
  int minPx = 0;
  int normal = 0;
  int large = 0;
  int fixed = 0;
  int tooltip = 0;
  // The panel titles' height: the large one, or the large one of the
  // default size when that is taller.
  int title = 0;
};
UiFontSizes ComputeUiFontSizes(const UiFontSizeInputs& inputs);

// Fills the font with the face, height and weight; false (the font left as it
// was) when no file backs the face or FreeType cannot size it.
bool FillUiFont(UiFont& font, const std::string& face, int height, int weight, bool italic = false);
// Creates a font of the face, height and weight; null when no file backs the
// face or FreeType cannot size it.
UiFont* CreateUiFont(const std::string& face, int height, int weight, bool italic = false);

// Computes the heights for the current UI scale, stores fontSize in the
// entry and, when a height changed (or a reload is forced), refills the six
// fonts in place (every pointer to one stays valid, now at the new size) and
// tells the text layer.
void LoadFontConfig(int fontSize, const std::string& defaultFace, ResolutionInfo& entry);

// Makes LoadFontConfig the window context's font reloader.
void InstallUiFontSetup();

// Nulls the six fonts and empties their objects (a pointer kept to one stays
// valid and draws nothing).
void DeleteUiFonts();

// Deletes the fonts and forgets the last applied heights (tests start over).
void ResetUiFonts();

}  // namespace qx::client
