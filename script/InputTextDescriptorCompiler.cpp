// The "input_text" kind of registered control objects: text and
// placeholder with their store keys, font, colours, the nine-sliced
// background with its state images and decoration layers, padding, the editing
// options and the change and commit callbacks. A password field keeps its
// text to itself: it neither reads nor writes the store, which every script
// and page can read, and its window clears it when it closes.
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/UiFonts.h"
#include "assets/BitmapIdsTextures.h"
#include "framework/ControlStyle.h"
#include "framework/InputText.h"
#include "script/DescriptorReaders.h"
#include "script/ScriptCallbackWrappers.h"
#include "script/ScriptControlCompiler.h"
#include "script/ScriptDebugLog.h"
#include "script/ScriptTextures.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

namespace {

// Builds a text field from a Lua table in three stages: static text and look, then images, then
// the closures that link it to scripts and the store. Providers bring text and placeholder in,
// while change and commit closures carry edits out, through the store first and then into the
// script's function. ApplyInputTextures depends on the setters called before it, because it
// derives the state styles from the control's current style. The closures hold the manager by raw
// pointer and Lua functions by shared reference, so the manager must outlive them.
uint32_t InputColour(lua_State* L, int table, const char* key, uint32_t fallback) {
  if (!PushDescriptorField(L, table, key)) return fallback;
  const uint32_t colour = lua_isnil(L, -1) ? fallback : ReadColor(L, -1, fallback);
  lua_pop(L, 1);
  return colour;
}

// A missing font, or one that is not a string, reads as the word "normal".
const client::UiFont* InputFont(lua_State* L, int table) {
  return ScriptUiFont(GetStringField(L, table, "font", "normal"));
}

// The background's nine-slice insets from the descriptor's own keys: "slice",
// else "nine_slice", else the four "slice_" keys; nothing when none is given.
std::optional<EdgeInsets> InputSliceKeys(lua_State* L, int table) {
  // Stays all zero until a reader succeeds, since ReadEdges writes only on success. The "slice_"
  // keys below therefore start from zeros.
  EdgeInsets insets;
  for (const char* key : {"slice", "nine_slice"}) {
    if (!PushDescriptorField(L, table, key)) return std::nullopt;
    const bool read = ReadEdges(L, -1, insets);
    lua_pop(L, 1);
    if (read) return insets;
  }
  // Sides without a key keep 0: slice_left = 8 alone gives 8, 0, 0, 0.
  if (ReadPrefixedEdges(L, table, "slice_", insets)) return insets;
  return std::nullopt;
}

// Insets below 0 are 0.
void CopyInsets(const EdgeInsets& insets, float (&out)[4]) {
  const float values[4] = {insets.left, insets.top, insets.right, insets.bottom};
  // The comparison is false for NaN too, so NaN also becomes 0.
  for (int i = 0; i < 4; ++i) out[i] = values[i] > 0.0f ? values[i] : 0.0f;
}

// The background image with its insets, the images of the hovered, pressed,
// disabled and focused states, and the decoration layers; a texture whose
// path is empty or resolves to nothing is skipped.
void ApplyInputTextures(CNewUIScriptWindowManager& manager, int table, framework::SFInputText& input) {
  lua_State* L = manager.Lua();
  const TextureSpec background = ReadFirstTextureSpec(L, table, {"background_texture", "texture"});
  if (!background.path.empty()) {
    const int32_t texture = manager.ResolveScriptTexture(background.path);
    if (texture != assets::BITMAP_UNKNOWN) input.SetTexture(texture, background.u, background.v, background.uw, background.vh);
  }
  // These insets serve three times: for the background here, and as the fallback for state images
  // and decoration layers that bring none of their own. They are read even when the background has
  // no usable image.
  std::optional<EdgeInsets> insets;
  // Insets written inside the texture's own table win over the descriptor's slice keys.
  if (background.has_slice)
    insets = background.slice;
  else
    insets = InputSliceKeys(L, table);
  if (insets) input.SetSliceInsets(insets->left, insets->top, insets->right, insets->bottom);

  // The order of the rows is the state number less one: 1 hovered, 2 pressed, 3 disabled, 4
  // focused. Moving a row would give its image to another state.
  const std::initializer_list<const char*> stateKeys[4] = {{"hover_texture", "over_texture"},
                                                           {"click_texture", "pressed_texture"},
                                                           {"disabled_texture", "disable_texture"},
                                                           {"focus_texture", "active_texture"}};
  for (int state = 1; state <= 4; ++state) {
    const TextureSpec spec = ReadFirstTextureSpec(L, table, stateKeys[state - 1]);
    if (spec.path.empty()) continue;
    const int32_t texture = manager.ResolveScriptTexture(spec.path);
    if (texture == assets::BITMAP_UNKNOWN) continue;
    // A copy of the control's present style, so a state keeps what was set earlier and changes
    // only its image, source region and slices.
    framework::SFControlStyle style = input.Style();
    style.hasTexture = true;
    style.texture = texture;
    style.source[0] = spec.u, style.source[1] = spec.v, style.source[2] = spec.uw, style.source[3] = spec.vh;
    // The state image's own insets come first, then the background's. With neither, the flag is
    // false and the copied slice numbers are left as they were.
    style.hasSlice = spec.has_slice || insets.has_value();
    if (spec.has_slice || insets) CopyInsets(spec.has_slice ? spec.slice : *insets, style.slice);
    input.SetStateStyle(state, style);
  }

  // One optional image drawn over the field, with the states in which it shows. There is no flag
  // for the pressed state.
  struct Layer {
    const char* key;
    bool idle, hovered, focused, disabled;
  };
  // Layers are added in this order. The first three show in all four states, the glow when hovered
  // or focused, and the last two only when focused.
  static constexpr Layer kLayers[] = {
      {"overlay_texture", true, true, true, true},        {"gradient_texture", true, true, true, true},
      {"tribal_texture", true, true, true, true},         {"glow_texture", false, true, true, false},
      {"focus_overlay_texture", false, false, true, false}, {"focus_glow_texture", false, false, true, false},
  };
  for (const Layer& layer : kLayers) {
    const TextureSpec spec = ReadFirstTextureSpec(L, table, {layer.key});
    if (spec.path.empty()) continue;
    const int32_t texture = manager.ResolveScriptTexture(spec.path);
    if (texture == assets::BITMAP_UNKNOWN) continue;
    const float source[4] = {spec.u, spec.v, spec.uw, spec.vh};
    // Zeros stay in place when neither the layer nor the background supplies insets.
    float slices[4] = {0, 0, 0, 0};
    if (spec.has_slice || insets) CopyInsets(spec.has_slice ? spec.slice : *insets, slices);
    input.AddDecoration(texture, source, slices, layer.idle, layer.hovered, layer.focused, layer.disabled);
  }
}

// The script's function told of a text; the store under the key (when not
// empty) receives the text first, so the function reads it there too.
std::function<void(const std::string&)> MakeLuaTextCallback(CNewUIScriptWindowManager* manager,
                                                            std::shared_ptr<LuaRef> function, std::string key,
                                                            std::string errorPrefix) {
  // The shared reference moves into the closure and keeps the Lua function alive for as long as
  // the control holds the callback.
  return [manager, function = std::move(function), key = std::move(key),
          errorPrefix = std::move(errorPrefix)](const std::string& text) {
    if (!key.empty()) manager->SetDataString(key, text);
    lua_State* L = manager->Lua();
    function->Push(L);
    // The function must be pushed before its argument. Passing the size keeps zero bytes inside
    // the text, where a plain C string would end early.
    lua_pushlstring(L, text.data(), text.size());
    std::string error;
    // A failing script function is logged and goes no further; the store has already been written
    // by then.
    if (!ProtectedCall(L, 1, 0, error)) ScriptCallFailureWrite(errorPrefix, error);
  };
}

}  // namespace

std::unique_ptr<framework::SFControl> CompileInputTextDescriptor(CNewUIScriptWindowManager& manager, int table,
                                                                 const CommonPropertyApplier& common) {
  lua_State* L = manager.Lua();
  auto input = std::make_unique<framework::SFInputText>();
  common(*input);
  const std::string text = GetStringField(L, table, "text", "");
  const std::string placeholder = GetStringField(L, table, "placeholder", "");
  // The inner call supplies the default of the outer one, so "bind" wins over "text_bind": with
  // only text_bind = "name" the key is "name".
  const std::string textKey = GetStringField(L, table, "bind", GetStringField(L, table, "text_bind", ""));
  const std::string placeholderKey = GetStringField(L, table, "placeholder_bind", "");
  const bool password = GetBoolField(L, table, "password", false);
  input->SetText(text);
  input->SetPlaceholder(placeholder);
  input->SetFont(InputFont(L, table));
  input->SetTextColor(InputColour(L, table, "text_color", 0xFFFFFFFFu));
  input->SetPlaceholderColor(InputColour(L, table, "placeholder_color", 0xB08A8A8Au));
  input->SetDisabledTextColor(InputColour(L, table, "disabled_text_color", 0xFF808080u));
  input->SetSelectionColor(InputColour(L, table, "selection_color", 0x884D6BA3u));
  input->SetCaretColor(InputColour(L, table, "caret_color", 0xFFFFE4A0u));
  input->SetBackgroundColor(InputColour(L, table, "background_color", 0xCC101010u));
  input->SetBorderColor(InputColour(L, table, "border_color", 0xFF404040u));
  // Must follow the colour setters above, since the state styles start as copies of the style they
  // fill in.
  ApplyInputTextures(manager, table, *input);
  if (!GetBoolField(L, table, "show_background", true)) input->SetBackgroundColor(0);
  if (!GetBoolField(L, table, "show_border", true)) input->SetBorderColor(0);
  input->SetPadding(GetIntField(L, table, "padding_x", 4), GetIntField(L, table, "padding_y", 2));
  input->SetReadOnly(GetBoolField(L, table, "read_only", false));
  input->SetPassword(password);
  input->SetMaxLength(GetIntField(L, table, "max_length", 255));
  input->SetInputMode(ParseNumberKind(GetStringField(L, table, "input_mode", "text")));
  input->SetCommitOnBlur(GetBoolField(L, table, "commit_on_blur", true));
  input->SetSelectAllOnFocus(GetBoolField(L, table, "select_all_on_focus", false));

  CNewUIScriptWindowManager* owner = &manager;
  if (!password) {
    // A script function wins over a store key, and the static text is handed to either provider. A
    // password field gets neither provider and keeps the static text set above.
    if (auto function = CallableField(L, table, "bind_text")) {
      input->SetTextProvider(
          MakeLuaTextProvider(owner, std::move(function), text, "[SFLuaWindow] InputText binding error: "));
    } else if (!textKey.empty()) {
      input->SetTextProvider(MakeStoreTextProvider(owner, textKey, text));
    }
  }
  // The placeholder is bound for password fields too, since it is not what the user types.
  if (auto function = CallableField(L, table, "bind_placeholder")) {
    input->SetPlaceholderProvider(MakeLuaTextProvider(owner, std::move(function), placeholder,
                                                      "[SFLuaWindow] InputText placeholder binding error: "));
  } else if (!placeholderKey.empty()) {
    input->SetPlaceholderProvider(MakeStoreTextProvider(owner, placeholderKey, placeholder));
  }
  // A password's text reaches the script's functions but never the store.
  const std::string storeKey = password ? std::string() : textKey;
  std::shared_ptr<LuaRef> onChange = CallableField(L, table, "on_change");
  std::shared_ptr<LuaRef> onCommit = CallableField(L, table, "on_commit");
  if (onChange)
    input->SetOnChange(
        MakeLuaTextCallback(owner, onChange, storeKey, "[SFLuaWindow] InputText change callback error: "));
  // With on_commit alone, the store receives the text on submit and not on each change, because
  // the plain write-back below is then not installed.
  if (onCommit)
    input->SetOnSubmit(
        MakeLuaTextCallback(owner, onCommit, storeKey, "[SFLuaWindow] InputText commit callback error: "));
  // Without script callbacks the field writes its edits to the store itself, so a bound key still
  // follows the text.
  if (!onChange && !onCommit && !textKey.empty() && !password) {
    input->SetOnChange([owner, textKey](const std::string& now) { owner->SetDataString(textKey, now); });
  }
  return input;
}

}  // namespace qx::script
