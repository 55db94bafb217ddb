// What the control compiler shares with other script code: the common
// properties every compiled control receives, texture specs applied through
// a resolver, and the state rows of a button derived from one image strip.
#pragma once

#include <lua.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/RenderCharacter.h"
#include "script/DescriptorReaders.h"
#include "script/LuaState.h"

namespace qx::framework {
class SFButton;
class SFControl;
class SFTable;
}  // namespace qx::framework

namespace qx::script {

class CNewUIScriptWindowManager;

// Path to texture index (assets::BITMAP_UNKNOWN when it loads nothing).
using TextureIndexResolver = std::function<int32_t(const std::string& path)>;
// Texture index, u, v, width, height.
using TextureRegionApplier = std::function<void(int32_t texture, float u, float v, float uw, float vh)>;

// Position (x, y); "width" and "height" above 0; "visible", "enabled";
// "alpha" limited to 0..1 (NaN and infinities are refused); and on a
// bindable control the store bindings "visible_bind", "enabled_bind" and
// "alpha_bind". The descriptor is the table at the stack index.
void ApplyCommonProperties(CNewUIScriptWindowManager& manager, int descriptor, int x, int y,
                           framework::SFControl& control);

// The common properties applied to a newly made control.
using CommonPropertyApplier = std::function<void(framework::SFControl& control)>;

// "table" and "meta_table" with their columns, rows, providers, row callback
// and "style".
std::unique_ptr<framework::SFControl> CompileTableDescriptor(CNewUIScriptWindowManager& manager, int descriptor,
                                                             const std::string& kind,
                                                             const CommonPropertyApplier& common);
// The gauge kinds: range, value, store keys, colours, textures, direction.
std::unique_ptr<framework::SFControl> CompileGaugeDescriptor(CNewUIScriptWindowManager& manager, int descriptor,
                                                             const std::string& kind,
                                                             const CommonPropertyApplier& common);
// "checkbox" and "combobox": their keys, store value and callbacks.
std::unique_ptr<framework::SFControl> CompileCheckBoxDescriptor(CNewUIScriptWindowManager& manager, int descriptor,
                                                                const CommonPropertyApplier& common);
std::unique_ptr<framework::SFControl> CompileComboBoxDescriptor(CNewUIScriptWindowManager& manager, int descriptor,
                                                                const CommonPropertyApplier& common);
// "selector": set up at 94 by 22 (arrows 31682 and 31683), then the common
// properties; "max" is the largest value (the control holds max + 1
// positions), "current" clamped to 0..max, "wrap", the store providers,
// "format_text" and "on_change".
std::unique_ptr<framework::SFControl> CompileSelectorDescriptor(CNewUIScriptWindowManager& manager, int descriptor,
                                                                const CommonPropertyApplier& common);
// "tabs": spacing, colours, the tab image pair, the tab list (Lua, store or
// static), the selected tab and "on_change" with (position, value).
std::unique_ptr<framework::SFControl> CompileTabsDescriptor(CNewUIScriptWindowManager& manager, int descriptor,
                                                            const CommonPropertyApplier& common);
// "item_list": row, model and text look, row images, the selected row from
// the store, entries from "bind_items", else the store under "bind" (the
// static "items" as default), else "items", and "on_item_selected".
std::unique_ptr<framework::SFControl> CompileItemListDescriptor(CNewUIScriptWindowManager& manager, int descriptor,
                                                                const CommonPropertyApplier& common);
// "list": row height (below 13 gives 12), the text row renderer's keys,
// records from "bind_items", else the store under "bind", else "items".
std::unique_ptr<framework::SFControl> CompileListDescriptor(CNewUIScriptWindowManager& manager, int descriptor,
                                                            const CommonPropertyApplier& common);
// "input_text": text, placeholder, colours, padding, editing options and
// the text's store key (never written for a password field).
std::unique_ptr<framework::SFControl> CompileInputTextDescriptor(CNewUIScriptWindowManager& manager, int descriptor,
                                                                 const CommonPropertyApplier& common);
// "character_preview" and "preview": the turn, copy-hero, angle, zoom and
// animation keys, and the preview data from "bind_preview", else the store
// under "bind" (none: nothing valid, so the hero shows).
std::unique_ptr<framework::SFControl> CompilePreviewDescriptor(CNewUIScriptWindowManager& manager, int descriptor,
                                                               const CommonPropertyApplier& common);
// Preview data from a Lua function's first result (the empty record, and
// errorPrefix + message in the diagnostics, when the call fails), or from
// the store under a key (empty key: the empty record).
std::function<framework::SFCharacterPreviewData()> MakeLuaPreviewProvider(CNewUIScriptWindowManager* manager,
                                                                         std::shared_ptr<LuaRef> function,
                                                                         std::string errorPrefix);
std::function<framework::SFCharacterPreviewData()> MakeStorePreviewProvider(CNewUIScriptWindowManager* manager,
                                                                           std::string key);

// Normalise (value, min, max): the share of the range within 0..1; an
// empty or reversed range clamps the value itself.
float ValueFraction(float value, float min, float max);

// False for an empty path or one that resolves to no texture; otherwise
// hands the index and the region to apply.
bool ApplyTextureSpec(const TextureSpec& spec, const TextureIndexResolver& resolve, const TextureRegionApplier& apply);

// A button's four state textures and which rows its image strip holds.
struct ButtonTextureSpecs {
  TextureSpec normal, over, click, disable;
  bool hasOver = true, hasClick = true, hasDisable = false;
};
// Nothing unless the normal texture resolves; then every state style is
// cleared, the normal state set and the missing rows of a vertical strip
// derived from the normal region (hovered, pressed, disabled below it).
void ApplyButtonStateTextures(framework::SFButton& button, const ButtonTextureSpecs& specs,
                              const TextureIndexResolver& resolve);

// The style table at the index gives the table's textures (unchanged when
// absent or unresolved) and every colour and flag (each absent key resets
// it to its default). Anything but a table or userdata changes nothing.
void ApplyTableStyle(CNewUIScriptWindowManager& manager, framework::SFTable& table, int style);

}  // namespace qx::script
