/*
 * Turns the font settings and the UI scale into pixel heights and keeps the global interface fonts
 * built at them. LoadFontConfig drives it: it reads the settings, ComputeUiFontSizes derives the
 * heights, and unchanged heights end the call unless a reload is forced. Otherwise it registers
 * the font files, settles on a face, refills the slots and tells the text layer through the shell
 * hooks. The font objects are static and get overwritten, never freed, so a held pointer stays
 * valid.
 */
#include "app/UiFonts.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "app/ClientWindowContext.h"
#include "app/ConfigCache.h"
#include "app/FontHandle.h"
#include "app/FontRegistry.h"
#include "app/IniFile.h"
#include "app/ResolutionList.h"
#include "app/ShellHooks.h"
#include "platform/ClientLogWrite.h"

namespace qx::client {

UiFont* UiFontNormal = nullptr;
UiFont* UiFontBold = nullptr;
UiFont* UiFontLargeBold = nullptr;
UiFont* UiFontFixed = nullptr;
UiFont* UiFontTooltip = nullptr;
UiFont* UiFontTooltipBold = nullptr;
UiFont* UiFontTitle = nullptr;
int FontGeneration = 0;
int UiBaseFontPx = 0;
bool UiFontForceReload = false;

namespace {

constexpr char kUiFontSection[] = "FONT";
// The base size of the automatic choice (UserFontSize 0).
constexpr int kDefaultFontBase = 22;

// The heights of the last rebuild. Computed heights are at least 8, so the -1 defaults match none
// of them and the first load always builds.
struct AppliedHeights {
  int normal = -1;
  int large = -1;
  int title = -1;
  int fixed = -1;
  int tooltip = -1;
  bool operator==(const AppliedHeights&) const = default;
};
AppliedHeights g_applied;

// Rounds to nearest, halves away from zero.
int RoundPx(double value) { return static_cast<int>(std::lround(value)); }

int ReadFontInt(const char* key, int defaultValue) {
  return clientconfig::ReadIniInt(clientconfig::kCustomConfigPath, kUiFontSection, key, defaultValue);
}

int ReadTooltipScale() { return std::clamp(ReadFontInt("TooltipScale", 100), 30, 200); }

bool UiFontEqualsNoCase(const std::string& a, const std::string& b) {
  // The sizes are compared first because std::equal reads as many characters from b as a has. The
  // casts matter too: tolower is undefined for a negative char.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The face a request for the family would actually get; empty when none.
std::string ProbeChosenFace(const std::string& face, int height) {
  ResolvedFace resolved;
  if (!FontRegistry::Instance().Resolve(face, 400, resolved)) return std::string();
  if (!CanOpenFontFace(resolved.path, resolved.faceIndex, std::max(height, 1))) return std::string();
  return resolved.chosenFamily.substr(0, 32);
}

// The seven fonts' objects live as long as the process. A rebuild refills them
// in place, so every label, box and renderer that kept one still holds a font
// of the same role, at its new size.
enum FontSlot {
  kSlotNormal,
  kSlotBold,
  kSlotLargeBold,
  kSlotFixed,
  kSlotTooltip,
  kSlotTooltipBold,
  kSlotTitle,
  kSlotCount
};

UiFont& SlotStorage(FontSlot slot) {
  static UiFont storage[kSlotCount];
  return storage[slot];
}

UiFont** SlotGlobal(FontSlot slot) {
  // Indexed by FontSlot, so the order here must follow the enum.
  static UiFont** const globals[kSlotCount] = {&UiFontNormal,  &UiFontBold,    &UiFontLargeBold,
                                               &UiFontFixed,   &UiFontTooltip, &UiFontTooltipBold,
                                               &UiFontTitle};
  return globals[slot];
}

// A failed creation leaves the global null; the object keeps its last face
// for the holders that still point at it.
void RefillFont(FontSlot slot, const std::string& face, int height, int weight) {
  // Filled apart from the slot, so a failure cannot leave the slot's object half changed.
  UiFont fresh;
  UiFont*& global = *SlotGlobal(slot);
  if (!FillUiFont(fresh, face, height, weight, false)) {
    global = nullptr;
    return;
  }
  SlotStorage(slot) = std::move(fresh);
  global = &SlotStorage(slot);
}

// The em a font's glyphs are drawn at. Its height is the cell the interface
// asks for, and a face with a tall cell (Arial Unicode MS: 1.34 em) fills it
// with a smaller em, so the heights alone do not say how big the text is.
int DrawnEm(const UiFont* font) {
  FontTextMetrics metrics;
  if (font == nullptr || !GetFontTextMetrics(font, metrics)) return 0;
  // A cell of 20 with an internal leading of 5 gives an em of 15.
  return metrics.height - metrics.internalLeading;
}

}  // namespace

UiFontSizes ComputeUiFontSizes(const UiFontSizeInputs& in) {
  UiFontSizes out;
  // Below 1 means automatic and gives 22; other sizes are held to 13 to 31, so 40 becomes 31.
  out.baseSize = in.userFontSize < 1 ? kDefaultFontBase : std::clamp(in.userFontSize, 13, 31);
  const double scale = in.scale <= 0.1f ? 0.1 : static_cast<double>(in.scale);
  const int base = out.baseSize;
  out.basePx = std::max(9, RoundPx(base * scale / 1.6));
  // The configured minimum cannot go below a floor that shrinks with the scale: 12 at scale 1 and
  // above, 9 at scale 0.5.
  out.minPx = std::max(std::clamp(in.minPx, 0, 24), std::max(9, RoundPx(std::min(scale, 1.0) * 12.0)));
  // With base 22, scale 1 and no bonus, 21 / 1.6 rounds to 13, and the default minimum lifts it to
  // 14. At scale 1.6 it is 21.
  out.normal = std::max(out.minPx, RoundPx((in.bonus + base - 1) * scale / 1.6));
  out.large = std::max(14, RoundPx((in.bonus + 2 * base - 2) * scale / 1.6));
  // Uses the default base in place of the player's. At size 13, scale 1 and no bonus, large is 15
  // but the title stays at 26.
  out.title = std::max(out.large, std::max(14, RoundPx((in.bonus + 2 * kDefaultFontBase - 2) * scale / 1.6)));
  // An unset fixed size follows the normal height; a set one ignores minPx and stops at 9.
  out.fixed = in.fixFontSize < 1 ? out.normal : std::max(9, RoundPx(in.fixFontSize * scale / 1.6));
  const int tip = std::clamp(in.tooltipScale, 30, 200);
  // Adding 50 rounds the percentage to nearest: 85% of 14 is 1240 / 100, so 12 where plain
  // division would give 11.
  out.tooltip = std::max(8, (tip * out.normal + 50) / 100);
  return out;
}

bool FillUiFont(UiFont& font, const std::string& face, int height, int weight, bool italic) {
  ResolvedFace resolved;
  if (!FontRegistry::Instance().Resolve(face, weight, resolved)) return false;
  // The height may be negative, meaning an em height, so only its magnitude is checked.
  if (!CanOpenFontFace(resolved.path, resolved.faceIndex, std::abs(height))) return false;
  // Cleared only after both checks passed. The reset also drops the loaded face, which belonged to
  // the earlier request.
  font = UiFont{};
  font.face = face;
  font.path = resolved.path;
  font.faceIndex = resolved.faceIndex;
  font.height = height;
  font.weight = weight;
  font.italic = italic;
  font.chosenFace = resolved.chosenFamily;
  font.cell = resolved.cell;
  return true;
}

UiFont* CreateUiFont(const std::string& face, int height, int weight, bool italic) {
  auto font = std::make_unique<UiFont>();
  // On success the caller owns the returned font; on failure the unique_ptr frees it.
  return FillUiFont(*font, face, height, weight, italic) ? font.release() : nullptr;
}

void LoadFontConfig(int fontSize, const std::string& defaultFace, ResolutionInfo& entry) {
  const std::string path = clientconfig::kCustomConfigPath;
  // Runs once per config file: it sets UserFontSize to automatic, then marks the defaults as
  // written so that later choices survive. It must come before the reads below.
  if (ReadFontInt("Defaults", 0) < 1) {
    clientconfig::WriteIniValue(path, kUiFontSection, "UserFontSize", "0");
    clientconfig::WriteIniValue(path, kUiFontSection, "Defaults", "1");
  }
  UiFontSizeInputs inputs;
  inputs.userFontSize = ReadFontInt("UserFontSize", 0);
  inputs.scale = UiScaleY;
  inputs.bonus = GetShellHooks().fontSizeBonus != nullptr ? GetShellHooks().fontSizeBonus() : 0;
  inputs.minPx = ReadFontInt("MinPx", 14);
  inputs.fixFontSize = ReadFontInt("FixFontSize", 0);
  inputs.tooltipScale = ReadFontInt("TooltipScale", 100);
  const UiFontSizes sizes = ComputeUiFontSizes(inputs);

  // Stored ahead of the early return, so the entry gets its size even when the fonts stay. This
  // value plays no part in the heights.
  entry.fontSize = fontSize;
  const AppliedHeights heights{sizes.normal, sizes.large, sizes.title, sizes.fixed, sizes.tooltip};
  // A new face name alone does not change the heights, so it needs UiFontForceReload to take
  // effect.
  if (heights == g_applied && !UiFontForceReload) return;

  ++FontGeneration;
  g_applied = heights;
  UiFontForceReload = false;
  RegisterFontFiles();

  std::string face = GetShellHooks().fontName != nullptr ? GetShellHooks().fontName() : std::string();
  if (face.empty()) face = defaultFace;
  const std::string chosen = ProbeChosenFace(face, sizes.normal);
  // The lookup may answer with another family. The wanted face is kept only when its own name
  // comes back, ignoring case.
  if (chosen.empty() || !UiFontEqualsNoCase(chosen, face)) {
    ClientLogWrite("[FREETYPE] fonte '%s' nao disponivel (Windows escolheu '%s'): usando Arial\r\n",
                        face.c_str(), chosen.c_str());
    face = "Arial";
  }
  RefillFont(kSlotNormal, face, sizes.normal, 400);
  RefillFont(kSlotBold, face, sizes.normal, 700);
  RefillFont(kSlotLargeBold, face, sizes.large, 700);
  RefillFont(kSlotTitle, face, sizes.title, 700);
  RefillFont(kSlotFixed, face, sizes.fixed, 400);
  // The same formula as in ComputeUiFontSizes; change both together, since the rebuild test
  // compares that result.
  const int tooltip = std::max(8, (ReadTooltipScale() * sizes.normal + 50) / 100);
  RefillFont(kSlotTooltip, face, tooltip, 400);
  // The bold tooltip font is made only when the plain one exists.
  if (UiFontTooltip != nullptr) {
    RefillFont(kSlotTooltipBold, face, tooltip, 700);
  } else {
    UiFontTooltipBold = nullptr;
  }
  ClientLogWrite("[FREETYPE] fontes globais: '%s' normal/negrito=%d grande=%d fixa=%d (base %u, bonus %d)\r\n",
                      face.c_str(), sizes.normal, sizes.large, sizes.fixed, static_cast<unsigned>(sizes.basePx),
                      inputs.bonus);
  ClientLogWrite("[FREETYPE] the global fonts draw at em normal/bold=%d large=%d fixed=%d tooltip=%d (the heights "
                 "above are cells of '%s')\r\n",
                 DrawnEm(UiFontNormal), DrawnEm(UiFontLargeBold), DrawnEm(UiFontFixed), DrawnEm(UiFontTooltip),
                 face.c_str());
  UiBaseFontPx = sizes.basePx;
  // Called last, so the text layer already finds the refilled fonts, the new generation and the
  // new base size.
  if (GetShellHooks().fontsReloaded != nullptr) GetShellHooks().fontsReloaded(static_cast<int>(sizes.basePx));
}

void InstallUiFontSetup() { ClientWindowContext::SetFontReloader(&LoadFontConfig); }

void DeleteUiFonts() {
  // A holder keeps a font with no file: it measures and draws nothing.
  for (int slot = 0; slot < kSlotCount; ++slot) {
    *SlotGlobal(static_cast<FontSlot>(slot)) = nullptr;
    // Emptied in place, since the slot is static storage that others may still point at.
    SlotStorage(static_cast<FontSlot>(slot)) = UiFont{};
  }
}

void ResetUiFonts() {
  DeleteUiFonts();
  // Without this, the next LoadFontConfig at the same heights would return early and leave the
  // fonts null.
  g_applied = AppliedHeights{};
  UiFontForceReload = false;
}

}  // namespace qx::client
