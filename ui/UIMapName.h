// The map-name banner: the world's name shown for a few seconds at the top
// of the play area when the hero arrives in a world, as a text banner that
// widens in and rises out, or as the world's title image faded in and out.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "text/LayoutRect.h"

namespace qx::ui {

// The texture the current world's title image is loaded into, and the
// battle-zone image of the interface loads.
inline constexpr int32_t kMapNameImageTexture = 31254;
inline constexpr int32_t kMapNameBattleZoneTexture = 31256;

// The text banner's shape at a moment after its start.
struct MapNameTextCurves {
  bool visible = false;  // false past the banner's 5,200 ms
  float appear = 0.0f;   // 0..1, how far the band and letters have come in
  float fade = 0.0f;     // 0..1, the banner's opacity
  float rise = 0.0f;     // 0..10, how far (times the height scale) it has risen
};
MapNameTextCurves MapNameTextCurvesAt(uint32_t elapsedMs);

// The text the banner shows: cut to 127 characters, a to z in capitals;
// other bytes (those of accented letters among them) stay as they are.
std::string MapNameBannerText(const std::string& name);

// The distance-field text the banner draws with when it is ready; tests
// register a recording one.
class IMapNameGlyphs {
 public:
  virtual ~IMapNameGlyphs() = default;
  // The glyphs could be built (asked every frame; answers its first result).
  virtual bool Ready() = 0;
  virtual float Measure(const char* text, float size, float spacing) = 0;
  virtual void Draw(const char* text, float x, float y, float size, float spacing, const float colour[4],
                    float glowWidth, float glowAlpha) = 0;
  // Ends the batch of queued texts.
  virtual void Flush() = 0;
};
// Registers a glyph source (not owned); null restores the distance-field text.
void SetMapNameGlyphs(IMapNameGlyphs* glyphs);

class CUIMapName {
 public:
  // Builds the image table for the current language and the custom maps.
  CUIMapName();
  virtual ~CUIMapName() = default;
  CUIMapName(const CUIMapName&) = delete;
  CUIMapName& operator=(const CUIMapName&) = delete;

  // Hidden, no world shown yet, full alpha (the main scene's start).
  void Reset();
  // Starts the banner for the current world; a new world loads its title image.
  void Show();
  // Advances the animation one frame and draws the banner.
  void Render();

  // Whether the current world's banner is the text banner (not its title image).
  bool DrawsText();
  // The lowest row of the text banner's place in UI units: its band with the
  // ornaments of its lines, and the battle-zone line in a battle zone.
  float TextBannerBottom() const;
  // The band across the window the banner takes this frame, as Render draws
  // it (UI units); false while it is hidden.
  bool ShownBand(text::LayoutRect& band);

  int State() const { return state_; }
  int ShownWorld() const { return shownWorld_; }
  float Alpha() const { return alpha_; }
  uint32_t StartTick() const { return startTick_; }
  bool BattleZone() const { return battleZone_ != 0; }
  const std::map<int, std::string>& ImageTable() const { return images_; }

 private:
  // The band of the banner at `now` once the animation has run; false when
  // nothing of it is drawn.
  bool BandAt(uint32_t now, text::LayoutRect& band);
  // Draw what the animation reached; each may run more than once in a frame.
  void RenderImageBanner() const;
  void RenderTextBanner(const std::string& name, const MapNameTextCurves& curves) const;

  std::map<int, std::string> images_;
  int shownWorld_ = -1;
  int state_ = 0;
  uint32_t lastTick_ = 0;
  uint32_t holdTime_ = 0;
  float alpha_ = 1.0f;
  uint8_t battleZone_ = 0;
  // The tick of the last Show (1 in place of 0); 0 until the first one.
  uint32_t startTick_ = 0;
  // [HUD] MapTitle as first read for drawing; -1 until then.
  int drawStyle_ = -1;
};

// One golden line fading towards its far end, with an ornament at its start:
// direction +1 runs right of x, -1 left of it. Window pixels.
void DrawBannerLine(float x, float y, float length, int direction, float alpha);

// Where what is laid out under the world's title may start, in UI units:
// below the booted banner's place when the world's banner is its text, else 0.
float MapNameTitleBottom();
// The booted banner's band while it shows this frame (UI units): what the
// notice board, drawn after it, keeps clear of as of a window.
bool ShownMapNameBand(text::LayoutRect& band);

// The banner the boot made (g_pUIMapName), or null.
CUIMapName* GetUIMapName();
void SetUIMapName(CUIMapName* banner);

}  // namespace qx::ui
