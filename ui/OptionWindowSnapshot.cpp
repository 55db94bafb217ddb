// The options window's snapshot: what "Cancelar" brings back and what
// "Aplicar" and the dirty mark compare against, and "Restaurar padrão".
#include <cstddef>

#include "app/ConfigCache.h"
#include "app/FrameRateTarget.h"
#include "audio/AudioService.h"
#include "platform/ClientLogWrite.h"
#include "ui/ClientOptionTables.h"
#include "ui/OptionWindow.h"
#include "ui/overhead/NameSelection.h"

namespace qx::ui {

namespace {

// Must match OptionSnapshot::bytes and the indexes WindowByte knows, 0 to 8: the loops below
// dereference its result unchecked, and it is null for an index outside them.
constexpr int kSnapshotByteCount = 9;
constexpr int kSnapshotDefaultVolume = 5;

// Compares every field of the snapshot. A field added to OptionSnapshot has to be added here too,
// or a change to it alone leaves IsDirty false and RevertChanges returns before restoring it.
bool SnapshotsEqual(const OptionSnapshot& a, const OptionSnapshot& b) {
  for (int i = 0; i < kSnapshotByteCount; ++i)
    if (a.bytes[i] != b.bytes[i]) return false;
  if (a.volumeLevel != b.volumeLevel || a.renderLevel != b.renderLevel || a.frameLimit != b.frameLimit) return false;
  for (int i = 0; i < kClientFlagCount; ++i)
    if (a.flags[i] != b.flags[i]) return false;
  for (int i = 0; i < kScaledOptionCount; ++i)
    if (a.scaled[i] != b.scaled[i]) return false;
  for (int i = 0; i < kGraphicsOptionCount; ++i)
    if (a.graphics[i] != b.graphics[i]) return false;
  return a.showNames == b.showNames && a.realisticColours == b.realisticColours && a.postProcess == b.postProcess;
}

}  // namespace

// Gathers each value from where it lives: the window's members, the frame limit in the
// configuration, the option tables and the name display. TakeSnapshot and IsDirty both use it, so
// the two sides of the comparison are read the same way.
OptionSnapshot CNewUIOptionWindow::CurrentValues() const {
  // WindowByte is not const, hence the cast; the bytes are only read through it.
  CNewUIOptionWindow& self = const_cast<CNewUIOptionWindow&>(*this);
  OptionSnapshot now;
  for (int i = 0; i < kSnapshotByteCount; ++i) now.bytes[i] = *self.WindowByte(i);
  now.volumeLevel = volumeLevel_;
  // The stored level, not GetRenderLevel(), which may be lowered by the low-spec mode: a revert
  // would then write the lowered level over the chosen one.
  now.renderLevel = renderLevel_;
  now.frameLimit = client::ReadFrameLimitConfig();
  for (int i = 0; i < kClientFlagCount; ++i) now.flags[i] = ClientFlagTable()[static_cast<size_t>(i)].value;
  for (int i = 0; i < kScaledOptionCount; ++i) now.scaled[i] = ScaledOptionTable()[static_cast<size_t>(i)].value;
  for (int i = 0; i < kGraphicsOptionCount; ++i) now.graphics[i] = GraphicsOptionTable()[static_cast<size_t>(i)].value;
  now.showNames = overhead::CharacterNamesShown();
  now.realisticColours = realisticColours_;
  now.postProcess = postProcess_;
  return now;
}

void CNewUIOptionWindow::TakeSnapshot() { snapshot_ = CurrentValues(); }

// Compares values, not edits: a volume moved from 5 to 7 and back to 5 is no change.
bool CNewUIOptionWindow::IsDirty() const { return !SnapshotsEqual(snapshot_, CurrentValues()); }

void CNewUIOptionWindow::RevertChanges() {
  if (!IsDirty()) return;
  const OptionSnapshot& was = snapshot_;
  for (int i = 0; i < kSnapshotByteCount; ++i) *WindowByte(i) = was.bytes[i];
  if (volumeLevel_ != was.volumeLevel) {
    volumeLevel_ = was.volumeLevel;
    audio::SetMasterVolumeLevel(volumeLevel_);
  }
  renderLevel_ = was.renderLevel;
  if (client::ReadFrameLimitConfig() != was.frameLimit) {
    // SelectValue keeps the old selection when no item has the value; the configuration gets the
    // limit either way.
    choiceBoxes_[2].SelectValue(was.frameLimit);
    client::WriteFrameLimitConfig(was.frameLimit);
  }
  for (int i = 0; i < kClientFlagCount; ++i) ClientFlagTable()[static_cast<size_t>(i)].value = was.flags[i];
  bool scaleChanged = false, tooltipChanged = false;
  for (int i = 0; i < kScaledOptionCount; ++i) {
    ScaledOption& option = ScaledOptionTable()[static_cast<size_t>(i)];
    const int stored = clientconfig::ReadConfigIntCached(option.section, option.key, option.defaultValue);
    // An option is skipped only when the table and the configuration both hold the old value. With
    // 100 in the snapshot, a table at 100 but 120 still stored is written again.
    if (option.value == was.scaled[i] && stored == was.scaled[i]) continue;
    option.value = was.scaled[i];
    clientconfig::SetCustomConfigInt(option.section, option.key, option.value);
    // Noted here and applied after the loop, so several changed scales redo the display once.
    if (option.kind == kScaledKindInterface) scaleChanged = true;
    if (option.kind == kScaledKindTooltip) tooltipChanged = true;
  }
  for (int i = 0; i < kGraphicsOptionCount; ++i) GraphicsOptionTable()[static_cast<size_t>(i)].value = was.graphics[i];
  overhead::SetCharacterNamesShown(was.showNames);
  postProcess_ = was.postProcess;
  realisticColours_ = was.realisticColours;
  // Needs both members restored first, since the commit takes tone mapping and colour grading from
  // realisticColours_.
  CommitPostProcess();
  // The switches reach config.ini now rather than on the next frame, so a
  // hide right after leaves nothing unwritten.
  WriteBackChangedClientOptions();
  if (scaleChanged || tooltipChanged) ApplyDisplayChange(tooltipChanged, false);
  ClientLogWrite("> Options reverted.\r\n");
}

void CNewUIOptionWindow::RestoreDefaults() {
  autoAttackOn_ = true;
  whisperSoundOn_ = false;
  helpSlideOn_ = true;
  effectOn_ = renderSetOn_ = terrainOn_ = objectsOn_ = true;
  bloodScreenOn_ = true;
  pvpWithCtrl_ = false;
  overhead::SetCharacterNamesShown(true);
  renderLevel_ = 4;
  if (volumeLevel_ != kSnapshotDefaultVolume) {
    volumeLevel_ = kSnapshotDefaultVolume;
    audio::SetMasterVolumeLevel(volumeLevel_);
  }
  if (client::ReadFrameLimitConfig() != 1) {
    choiceBoxes_[2].SelectValue(1);
    client::WriteFrameLimitConfig(1);
  }
  RestoreGraphicsDefaults();
  // Starts from a fresh struct, so no current setting survives; a field not assigned below keeps
  // the struct's own initial value.
  OptionPostProcessSettings defaults;
  defaults.PostProcessEnable = defaults.CinematicOstrelEnable = false;
  defaults.EffectPreset = 0;
  defaults.BloomEnable = defaults.ToneMappingEnable = defaults.SSAOEnable = defaults.SharpenEnable = false;
  defaults.ColorGradeEnable = false;
  defaults.PostProcessDebugMode = 0;
  defaults.VignetteIntensity = 0.0f;
  defaults.UpscaleMode = 0;
  defaults.DOFEnable = defaults.ShadowEnable = false;
  defaults.DynamicLights = 0;
  defaults.MaterialQuality = defaults.EnvironmentQuality = defaults.CharacterQuality = defaults.EffectQuality = 0;
  defaults.BloomIntensity = 0.15f;
  defaults.SSAOIntensity = 0.45f;
  defaults.Anisotropy = 1;
  defaults.ShadowIntensity = 0.5f;
  defaults.ShadowQuality = 2048;
  defaults.ShadowDistance = 5000.0f;
  defaults.ShadowCascades = 3;
  postProcess_ = defaults;
  realisticColours_ = false;
  CommitPostProcess();
  bool tooltipChanged = false;
  // tooltipChanged counts only when the display changed; the display is redone last, once the
  // other defaults are in place.
  const bool displayChanged = RestoreScaledAndFlagDefaults(tooltipChanged);
  if (displayChanged) ApplyDisplayChange(tooltipChanged, false);
  ClientLogWrite("> Options set to their defaults.\r\n");
}

}  // namespace qx::ui
