// The gauge kinds of registered control objects: a bar or ring filled to
// the share of a value in its range, from a static value, a store value or a
// store pair of current and required amounts.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "framework/Gauge.h"
#include "script/DescriptorReaders.h"
#include "script/ScriptCallbackWrappers.h"
#include "script/ScriptControlCompiler.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

namespace {

// Turns a gauge's Lua table into a control whose filled share stays between 0 and 1. The field
// helpers try alternative keys in order and return the first usable one. CompileGaugeDescriptor
// reads the table once, sets the static look and installs at most one provider closure. That
// closure reads the store again whenever it is called and passes the number through ValueFraction
// or GaugeClampUnit, the clamp that also turns NaN and infinities into 0. It holds the manager by
// raw pointer, so the manager must outlive the gauge's use of it.
float GaugeClampUnit(float value) { return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f; }

std::string GaugeStringField(lua_State* L, int table, std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    const std::string text = GetStringField(L, table, key, "");
    // An empty string counts as absent: value_bind = "" with bind = "hp" gives "hp".
    if (!text.empty()) return text;
  }
  return {};
}

// The first of the keys that holds a number, else the fallback; NaN and
// infinities count as absent.
float GaugeNumberField(lua_State* L, int table, std::initializer_list<const char*> keys, float fallback) {
  for (const char* key : keys) {
    lua_Number number = 0;
    // The test follows the narrowing to float, so a double too large for a float, such as 1e300,
    // is passed over as well.
    if (GetNumberField(L, table, key, number) && std::isfinite(static_cast<float>(number)))
      return static_cast<float>(number);
  }
  return fallback;
}

uint32_t GaugeColourField(lua_State* L, int table, std::initializer_list<const char*> keys, uint32_t fallback) {
  for (const char* key : keys) {
    // Nothing was pushed, so there is nothing to pop, and the remaining keys would fail on the
    // same container.
    if (!PushDescriptorField(L, table, key)) return fallback;
    const bool present = !lua_isnil(L, -1);
    const uint32_t colour = present ? ReadColor(L, -1, fallback) : fallback;
    lua_pop(L, 1);
    // The first key that is not nil settles the colour. If ReadColor cannot use its value the
    // result is the fallback, not the next key.
    if (present) return colour;
  }
  return fallback;
}

int GaugeDirectionCode(const std::string& word) {
  const std::string lower = ToLowerCopy(word);
  for (const char* w : {"right_to_left", "rtl", "right"})
    if (lower == w) return framework::SFControlGauge::kFillRightToLeft;
  for (const char* w : {"top_to_bottom", "ttb", "down", "vertical_down"})
    if (lower == w) return framework::SFControlGauge::kFillTopToBottom;
  for (const char* w : {"bottom_to_top", "btt", "up", "vertical_up"})
    if (lower == w) return framework::SFControlGauge::kFillBottomToTop;
  // An empty or unlisted word, "left" included, ends up here.
  return framework::SFControlGauge::kFillLeftToRight;
}

}  // namespace

float ValueFraction(float value, float min, float max) {
  if (!std::isfinite(value)) return 0.0f;
  const float span = max - min;
  // With an empty, inverted or NaN range the value is taken as a fraction already: min = max = 5
  // and value 0.4 give 0.4. The negated comparison is what catches NaN.
  if (!(span > 0.0f) || !std::isfinite(span)) return GaugeClampUnit(value);
  // In a range of 50 to 150, 75 gives 25 / 100 = 0.25, and 200 gives 1.5, held at 1.
  return GaugeClampUnit((value - min) / span);
}

std::unique_ptr<framework::SFControl> CompileGaugeDescriptor(CNewUIScriptWindowManager& manager, int descriptor,
                                                             const std::string& kind,
                                                             const CommonPropertyApplier& common) {
  lua_State* L = manager.Lua();
  const int table = descriptor;
  auto gauge = std::make_unique<framework::SFControlGauge>();
  common(*gauge);
  const bool ringKind =
      kind == "circle_progress" || kind == "circular_progress" || kind == "circle_gauge" || kind == "circular_gauge";
  // A ring kind is circular even when the descriptor says circular = false.
  gauge->SetCircular(ringKind || GetBoolField(L, table, "circular", false));
  gauge->SetRingThickness(GaugeNumberField(L, table, {"ring_thickness", "thickness"}, 6.0f));
  const float min = GaugeNumberField(L, table, {"min"}, 0.0f);
  const float max = GaugeNumberField(L, table, {"max"}, 1.0f);
  const float value = GaugeNumberField(L, table, {"value", "progress"}, 0.0f);
  const std::string valueKey = GaugeStringField(L, table, {"value_bind", "progress_bind", "bind"});
  const std::string currentKey = GetStringField(L, table, "current_bind", "");
  const std::string requiredKey = GaugeStringField(L, table, {"required_bind", "max_bind"});
  gauge->SetValue(ValueFraction(ReadStoreFloat(manager, valueKey, value), min, max));
  gauge->SetTrackColor(GaugeColourField(L, table, {"background_color", "track_color"}, 0xAA101010u));
  gauge->SetFillColor(GaugeColourField(L, table, {"fill_color", "color"}, 0xFFFFB23Cu));
  gauge->SetShowTrack(GetBoolField(L, table, "show_background", true));
  gauge->SetShowFill(GetBoolField(L, table, "show_fill", true));
  gauge->SetFillDirection(GaugeDirectionCode(GaugeStringField(L, table, {"direction", "fill_direction"})));
  const TextureIndexResolver resolve = [&manager](const std::string& path) {
    return manager.ResolveScriptTexture(path);
  };
  framework::SFControlGauge* raw = gauge.get();
  ApplyTextureSpec(ReadFirstTextureSpec(L, table, {"background_texture", "track_texture"}), resolve,
                   [raw](int32_t texture, float u, float v, float uw, float vh) {
                     const float source[4] = {u, v, uw, vh};
                     raw->SetTrackImage(texture, source);
                   });
  ApplyTextureSpec(ReadFirstTextureSpec(L, table, {"fill_texture", "texture"}), resolve,
                   [raw](int32_t texture, float u, float v, float uw, float vh) {
                     const float source[4] = {u, v, uw, vh};
                     raw->SetFillImage(texture, source);
                   });
  CNewUIScriptWindowManager* owner = &manager;
  // A single value key wins over the current and required pair, and the pair counts only when both
  // keys are given. Otherwise the gauge keeps the value set above.
  if (!valueKey.empty()) {
    gauge->SetValueProvider([owner, valueKey, value, min, max] {
      return ValueFraction(ReadStoreFloat(*owner, valueKey, value), min, max);
    });
  } else if (!currentKey.empty() && !requiredKey.empty()) {
    gauge->SetValueProvider([owner, currentKey, requiredKey] {
      const float required = ReadStoreFloat(*owner, requiredKey, 0.0f);
      // The negated test covers NaN as well as 0 and negative amounts, so the division below has a
      // positive divisor: 3 of 4 gives 0.75.
      if (!(required > 0.0f)) return 0.0f;
      return GaugeClampUnit(ReadStoreFloat(*owner, currentKey, 0.0f) / required);
    });
  }
  return gauge;
}

}  // namespace qx::script
