/*
 * Keeps one global post-processing record and moves it between the ini file, callers that apply
 * settings and the frame. Reading takes a preset as the base and lays the file's keys over it;
 * writing compares the record with what the file would read as and changes just the lines that
 * differ. A source tag decides who owns the record: zero lets polling replace it from the file,
 * any other value holds it until the tag is cleared. The effective record is a copy, so the
 * cinematic and snow adjustments made for a frame do not alter the current one.
 */
#include "graphics/postprocess/PostProcessSettingsStore.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/ClientClock.h"
#include "app/IniFile.h"
#include "app/SceneId.h"
#include "graphics/WorldReadServices.h"
#include "graphics/postprocess/EnvironmentProfiles.h"
#include "graphics/postprocess/PostProcessLog.h"
#include "platform/ClientLogWrite.h"
#include "platform/DataFileSystem.h"
#include "platform/GamePathResolver.h"

namespace qx::client::graphics {

namespace {

// Limits unforced reads, since every GetPostProcessSettings call polls; a hand edit of the file is
// picked up by the first poll after this many milliseconds.
constexpr uint32_t kPostProcessReloadMs = 1000;

struct PostProcessStore {
  PostProcessSettings current;
  PostProcessSettings effective;
  // False until a record is read or applied, which makes the first poll read the file whatever the
  // clock says.
  bool loaded = false;
  uint32_t lastLoadMs = 0;
  // Zero means the record follows the file. Any other value blocks loading, forced loading
  // included.
  int sourceTag = 0;
  bool reloadDue = false;
};

PostProcessStore g_postProcessStore;

// Through the settings reader, so a missing, empty or damaged file says so
// once in the log instead of quietly turning the effects off.
std::vector<std::string> PostProcessConfigLines() { return clientconfig::ReadIniLines(PostProcessConfigPath()); }

// A NaN fails both comparisons and would come back unchanged, so callers have to refuse it first,
// as ParsePostProcessReal does.
float ClampPostProcessReal(float value, float minimum, float maximum) {
  return value < minimum ? minimum : (value > maximum ? maximum : value);
}

int ClampPostProcessInt(int value, float minimum, float maximum) {
  // The table's integer bounds are whole, so the casts lose nothing. This limits and does not
  // round: for ShadowQuality 8192 becomes 4096 and 100 becomes 512, while 3000 stays 3000.
  const int low = static_cast<int>(minimum);
  const int high = static_cast<int>(maximum);
  return value < low ? low : (value > high ? high : value);
}

// A real of the file: the whole leading number as strtof reads it, refused
// when nothing reads or the value is not finite ("nan", "inf", overflow).
bool ParsePostProcessReal(const std::string& text, float& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  const float value = std::strtof(text.c_str(), &end);
  // Text after the number is ignored, so 1.5abc gives 1.5, while 1e50 overflows to infinity and is
  // refused. out is written only on success, which lets the caller keep its earlier value.
  if (end == text.c_str() || !std::isfinite(value)) return false;
  out = value;
  return true;
}

// A record from outside (a window, a script) with a non-finite real gets
// that field's default back, so no pass and no save ever sees one.
PostProcessSettings FinitePostProcessSettings(PostProcessSettings settings) {
  const PostProcessSettings defaults;
  int count = 0;
  const PostProcessField* fields = PostProcessFields(count);
  for (int i = 0; i < count; ++i) {
    // Reals are found through the table, so a float member without a row there would go unchecked.
    // Finite values outside their range pass as they are. A NaN let through would also make the
    // record unequal to itself, and each later apply would then count as a change.
    if (fields[i].kind != PostProcessFieldKind::kFloat) continue;
    float& value = settings.*fields[i].floatField;
    if (!std::isfinite(value)) value = defaults.*fields[i].floatField;
  }
  return settings;
}

std::string PostProcessFullConfigPath(bool& exists) {
  std::string disk;
  exists = false;
  // Without a resolved path the relative one is returned and exists stays false, so the log line
  // still names the file.
  if (!data::ResolveGamePath(PostProcessConfigPath(), disk)) return PostProcessConfigPath();
  exists = data::DataFileExists(PostProcessConfigPath());
  std::error_code error;
  // The error_code overload reports failure without throwing; the resolved path then serves as it
  // is.
  const std::filesystem::path full = std::filesystem::absolute(disk, error);
  return error ? disk : full.lexically_normal().string();
}

void LogPostProcessConfig(const PostProcessSettings& s) {
  bool exists = false;
  const std::string full = PostProcessFullConfigPath(exists);
  ClientLogWrite("[PostProcess] Config source: %s exists=%d\r\n", full.c_str(), exists ? 1 : 0);
  WritePostProcessLog("Config source: %s exists=%d PostProcessEnable=%d BloomEnable=%d DebugMode=%d", full.c_str(),
                      exists ? 1 : 0, s.PostProcessEnable ? 1 : 0, s.BloomEnable ? 1 : 0, s.PostProcessDebugMode);
  ClientLogWrite(
      "[PostProcess] Config %s: PostProcessEnable=%d BloomEnable=%d ToneMappingEnable=%d GammaCorrectEnable=%d "
      "SceneLinearizeEnable=%d SSAOEnable=%d SharpenEnable=%d ColorGradeEnable=%d DebugMode=%d\r\n",
      PostProcessConfigPath(), s.PostProcessEnable ? 1 : 0, s.BloomEnable ? 1 : 0, s.ToneMappingEnable ? 1 : 0,
      s.GammaCorrectEnable ? 1 : 0, s.SceneLinearizeEnable ? 1 : 0, s.SSAOEnable ? 1 : 0, s.SharpenEnable ? 1 : 0,
      s.ColorGradeEnable ? 1 : 0, s.PostProcessDebugMode);
  ClientLogWrite(
      "[PostProcess] Params Gamma=%.3f ToneMappingIntensity=%.3f SharpenIntensity=%.3f Exposure=%.3f Contrast=%.3f "
      "Saturation=%.3f Temperature=%.3f ShadowLift=%.3f HighlightCompress=%.3f ContactShadowIntensity=%.3f "
      "VignetteIntensity=%.3f\r\n",
      s.Gamma, s.ToneMappingIntensity, s.SharpenIntensity, s.Exposure, s.Contrast, s.Saturation, s.Temperature,
      s.ShadowLift, s.HighlightCompress, s.ContactShadowIntensity, s.VignetteIntensity);
  ClientLogWrite("[PostProcess] Bloom Params Threshold=%.3f Intensity=%.3f Radius=%.3f\r\n", s.BloomThreshold,
                 s.BloomIntensity, s.BloomRadius);
  ClientLogWrite("[PostProcess] SSAO Params Radius=%.3f Intensity=%.3f Bias=%.4f\r\n", s.SSAORadius,
                 s.SSAOIntensity, s.SSAOBias);
  if (s.BloomEnable) ClientLogWrite("[PostProcess] BloomEnable loaded (bright pass + blur, half resolution).\r\n");
  ClientLogWrite("[PostProcess] QX Varnel passes: SSAO=%d FXAA=%d DOF=%d\r\n", s.SSAOEnable ? 1 : 0,
                 s.FXAAEnable ? 1 : 0, s.DOFEnable ? 1 : 0);
}

// The main game scene with a world to draw.
bool PostProcessMainWorldDrawable(int& world) {
  // Written even when the answer is false, so callers must test the result before they use world.
  world = WorldReadServices().ActiveWorld();
  return CurrentSceneId == kSceneMainGame && world >= 0;
}

// Overwrites the player's look on the record passed in, so Gamma or Contrast from the file has no
// effect while this is in force. Fields not named here, such as UpscaleMode, Anisotropy,
// DynamicLights and the quality levels, keep the player's values.
void ApplyCinematicOverride(PostProcessSettings& s, int world) {
  const CinematicGradeProfile grade = GetCinematicGradeProfile(world);
  s.PostProcessEnable = true;
  s.PostProcessDebugMode = 0;
  s.SSAOEnable = true;
  s.SSAORadius = 48.0f;
  s.SSAOIntensity = 0.85f;
  s.SSAOBias = 0.025f;
  // Has to run before ShadowEnable is forced on below, as it tells a player's own shadow setup
  // from none. With shadows off the three values are replaced; with preset 2 (1024 map, distance
  // 3000, 2 cascades) only the cascades rise to 3, and 4 cascades stay 4.
  if (!s.ShadowEnable) {
    s.ShadowQuality = 2048;
    s.ShadowDistance = 5000.0f;
    s.ShadowCascades = 3;
  } else if (s.ShadowCascades < 3) {
    s.ShadowCascades = 3;
  }
  s.ShadowEnable = true;
  s.BloomEnable = true;
  s.ToneMappingEnable = true;
  s.GammaCorrectEnable = true;
  s.SceneLinearizeEnable = true;
  s.BloomThreshold = 0.9f;
  s.BloomIntensity = 0.1f;
  s.BloomRadius = 1.5f;
  s.Gamma = 2.2f;
  s.ToneMappingIntensity = 1.0f;
  s.SharpenEnable = false;
  s.ColorGradeEnable = true;
  s.Contrast = 1.0f;
  s.Saturation = 0.97f;
  s.Exposure = grade.exposure;
  s.Temperature = grade.temperature;
  s.ShadowIntensity = grade.shadowIntensity;
  s.DOFEnable = false;
  s.FXAAEnable = true;
  s.ShadowLift = 0.0f;
  s.HighlightCompress = 0.0f;
  s.ContactShadowIntensity = 0.0f;
  s.VignetteIntensity = 0.2f;
}

}  // namespace

const char* PostProcessConfigPath() {
  // The cast gives null when the file system in use is not a sealed one. It is evaluated on each
  // call, so the path follows the file system installed at that moment.
  return dynamic_cast<data::ISealedDataFileSystem*>(&data::GetDataFileSystem()) != nullptr
             ? kPostProcessSealedIniPath
             : kPostProcessIniPath;
}

PostProcessSettings ReadPostProcessSettingsFromLines(const std::vector<std::string>& lines) {
  const auto lookup = [&lines](const char* key) {
    return clientconfig::LookupIniValue(lines, kPostProcessIniSection, key, "");
  };
  int preset = clientconfig::ParseIniInt(lookup("EffectPreset"), -1);
  // Out-of-range numbers move to the nearest end: 9 reads as preset 4 and -5 as -1, which stands
  // for no preset.
  preset = preset < -1 ? -1 : (preset > 4 ? 4 : preset);
  PostProcessSettings s;
  if (preset >= 0) BuildEffectPreset(preset, s);
  int count = 0;
  const PostProcessField* fields = PostProcessFields(count);
  for (int i = 0; i < count; ++i) {
    const PostProcessField& field = fields[i];
    const std::string text = lookup(field.key);
    switch (field.kind) {
      case PostProcessFieldKind::kBool:
        // The value already in the record is the fallback, so a key the file lacks keeps what the
        // preset or the default gave.
        s.*field.boolField = clientconfig::ParseIniInt(text, s.*field.boolField ? 1 : 0) != 0;
        break;
      case PostProcessFieldKind::kInt:
        s.*field.intField =
            ClampPostProcessInt(clientconfig::ParseIniInt(text, s.*field.intField), field.minimum, field.maximum);
        break;
      case PostProcessFieldKind::kFloat: {
        float value = 0.0f;
        if (ParsePostProcessReal(text, value)) {
          s.*field.floatField = ClampPostProcessReal(value, field.minimum, field.maximum);
        }
        break;
      }
    }
  }
  // A preset named in the file is kept even when single keys depart from it: EffectPreset=2 with
  // BloomEnable=1 still reports 2. Only a file without one has its number worked out from the
  // finished record.
  s.EffectPreset = preset >= 0 ? preset : DeriveEffectPreset(s);
  return s;
}

std::vector<std::string> WritePostProcessSettingsToLines(std::vector<std::string> lines,
                                                         const PostProcessSettings& settings) {
  const PostProcessSettings s = FinitePostProcessSettings(settings);
  PostProcessSettings reference;
  // BuildEffectPreset serves here as the range check: a number outside 0 to 4 is stored as -1. The
  // record it builds is not used further.
  const int preset = BuildEffectPreset(s.EffectPreset, reference) ? s.EffectPreset : -1;
  // The preset line changes only when the preset does: the keys the file
  // lacks then follow the new one, and the comparison below is made with
  // the file as it will read.
  int filePreset = clientconfig::ParseIniInt(
      clientconfig::LookupIniValue(lines, kPostProcessIniSection, "EffectPreset", ""), -1);
  // Clamped just as the reader does it, so a line that says 7 already counts as preset 4 and is
  // left alone when 4 is being saved.
  filePreset = filePreset < -1 ? -1 : (filePreset > 4 ? 4 : filePreset);
  if (filePreset != preset) {
    lines = clientconfig::SetIniValueInLines(std::move(lines), kPostProcessIniSection, "EffectPreset",
                                             std::to_string(preset));
  }
  // Only a key whose value the file does not already give is written; every
  // other line keeps its text, so a save never blanks what the player set.
  const PostProcessSettings onDisk = ReadPostProcessSettingsFromLines(lines);
  int count = 0;
  const PostProcessField* fields = PostProcessFields(count);
  for (int i = 0; i < count; ++i) {
    const PostProcessField& field = fields[i];
    // onDisk was read after the preset line was settled, so a key that equals its new preset's
    // value needs no line of its own.
    if (PostProcessFieldEqual(field, s, onDisk)) continue;
    std::string value;
    char text[48];
    switch (field.kind) {
      case PostProcessFieldKind::kBool: value = s.*field.boolField ? "1" : "0"; break;
      case PostProcessFieldKind::kInt: value = std::to_string(s.*field.intField); break;
      case PostProcessFieldKind::kFloat:
        // Four decimals: 0.123456 is stored as 0.1235, and that is what the next reread brings
        // into force. The longest finite float takes 45 characters in this form and a terminator,
        // which fits the 48.
        std::snprintf(text, sizeof(text), "%.4f", static_cast<double>(s.*field.floatField));
        value = text;
        break;
    }
    lines = clientconfig::SetIniValueInLines(std::move(lines), kPostProcessIniSection, field.key, value);
  }
  return lines;
}

void LoadPostProcessSettings(bool force) {
  PostProcessStore& store = g_postProcessStore;
  // Comes before the force test, so even a forced load leaves an applied record alone;
  // ReloadPostProcessSettings clears the tag first for that reason.
  if (store.sourceTag != 0) return;
  const uint32_t now = GetClientTickCount();
  // Unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFF00 to 0x64 it gives
  // 356.
  if (!force && !store.reloadDue && store.loaded && now - store.lastLoadMs < kPostProcessReloadMs) return;
  store.reloadDue = false;
  const PostProcessSettings read = ReadPostProcessSettingsFromLines(PostProcessConfigLines());
  // Compared before current is overwritten, so polling an unchanged file does not log the settings
  // again each second.
  const bool quiet = store.loaded && read == store.current;
  store.current = read;
  if (!quiet) LogPostProcessConfig(read);
  store.loaded = true;
  store.lastLoadMs = now;
}

PostProcessSettings GetPostProcessSettings() {
  LoadPostProcessSettings(false);
  return g_postProcessStore.current;
}

PostProcessSettings GetEffectivePostProcessSettings() {
  PostProcessSettings s = GetPostProcessSettings();
  int world = -1;
  const bool drawable = PostProcessMainWorldDrawable(world);
  if (drawable && s.CinematicOstrelEnable) ApplyCinematicOverride(s, world);
  g_postProcessStore.effective = s;
  // Follows the cinematic override, which sets ContactShadowIntensity to 0 and would wipe out the
  // floor. The floor only raises: with a floor of 0.3, a value of 0 becomes 0.3 and 0.5 stays.
  if (drawable && s.EnvironmentQuality >= 3 && s.PostProcessEnable &&
      GetEnvironmentGroup(world) == kEnvironmentGroupSnow) {
    const float floor = GetEnvironmentProfile(kEnvironmentGroupSnow).contactShadowFloor;
    if (floor > s.ContactShadowIntensity) s.ContactShadowIntensity = floor;
  }
  return s;
}

void ReloadPostProcessSettings() {
  g_postProcessStore.sourceTag = 0;
  LoadPostProcessSettings(true);
}

void ResetPostProcessSettingsSource() {
  g_postProcessStore.sourceTag = 0;
  g_postProcessStore.lastLoadMs = 0;
  // A zero time alone would still pass the one-second throttle during the
  // first second of the clock; the record must come from the file next time.
  g_postProcessStore.reloadDue = true;
}

void ApplyPostProcessSettings(const PostProcessSettings& settings, int sourceTag) {
  SetCurrentPostProcessSettings(settings, sourceTag);
}

void SetCurrentPostProcessSettings(const PostProcessSettings& settings, int sourceTag) {
  PostProcessStore& store = g_postProcessStore;
  const PostProcessSettings next = FinitePostProcessSettings(settings);
  // Taken before the record is replaced. A window that applies the same values again therefore
  // writes no log lines.
  const bool changed = !store.loaded || !(next == store.current);
  store.current = next;
  store.loaded = true;
  // An apply counts as a load, so a record with tag 0 is not reread from the file straight away.
  store.lastLoadMs = GetClientTickCount();
  store.sourceTag = sourceTag;
  if (changed) LogPostProcessConfig(next);
}

bool SavePostProcessSettings(const PostProcessSettings& settings) {
  std::string disk;
  bool ok = data::ResolveGamePath(PostProcessConfigPath(), disk);
  if (ok) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(disk).parent_path();
    // The errors of these calls are not looked at: if the folder cannot be made, the result of the
    // write below decides what is returned.
    if (!folder.empty() && !std::filesystem::exists(folder, error)) {
      std::filesystem::create_directories(folder, error);
      data::ClearPathCache();
    }
    // The file is read afresh here and the record merged into those lines, so edits made to other
    // lines since the last load are kept.
    const std::string text =
        clientconfig::JoinIniLines(WritePostProcessSettingsToLines(PostProcessConfigLines(), settings));
    ok = data::WriteDataFile(PostProcessConfigPath(), text.data(), static_cast<int>(text.size()));
  }
  // A failed write leaves the record in force as it was: the preview a
  // window applied stays on screen and the file still says what it says.
  if (ok) SetCurrentPostProcessSettings(settings, 0);
  WritePostProcessLog("Config save: ok=%d", ok ? 1 : 0);
  return ok;
}

int PostProcessSettingsSourceTag() { return g_postProcessStore.sourceTag; }

// Clears loaded and the tag along with the record, so the next poll reads the file again.
void ResetPostProcessSettingsStore() { g_postProcessStore = PostProcessStore{}; }

}  // namespace qx::client::graphics
