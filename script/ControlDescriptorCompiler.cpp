// Registered control objects compiled into framework controls of a script
// window: the kind table, the common properties, and the properties,
// bindings and callbacks of the canvas, panel, label and text, button and
// image, and the panels of a tab strip; tables, lists, item lists, gauges,
// the choice controls (check and combo boxes, selectors, tab strips), text
// inputs and character previews have files of their own.
#include <memory>
#include <string>

#include "app/UiFonts.h"
#include "assets/BitmapIdsTextures.h"
#include "framework/Button.h"
#include "framework/ControlLabel.h"
#include "framework/ImagenIcon.h"
#include "framework/Panel.h"
#include "framework/Tabs.h"
#include "script/DescriptorReaders.h"
#include "script/SFLuaRenderControl.h"
#include "script/SFLuaWindow.h"
#include "script/ScriptCallbackWrappers.h"
#include "script/ScriptControlCompiler.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

namespace {

uint32_t CompiledColour(lua_State* L, int table, const char* key, uint32_t fallback) {
  // Nothing was pushed when this fails, so there is nothing to pop. A field that is nil takes the
  // fallback as well.
  if (!PushDescriptorField(L, table, key)) return fallback;
  const uint32_t colour = lua_isnil(L, -1) ? fallback : ReadColor(L, -1, fallback);
  lua_pop(L, 1);
  return colour;
}

TextureSpec CompiledTexture(lua_State* L, int table, const char* key) {
  // A missing field gives an empty spec, and callers test its path to tell that there is no
  // texture.
  if (!PushDescriptorField(L, table, key)) return {};
  TextureSpec spec = ReadTextureSpec(L, -1);
  lua_pop(L, 1);
  return spec;
}

const client::UiFont* CompiledFont(lua_State* L, int table) {
  return ScriptUiFont(GetStringField(L, table, "font", "normal"));
}

// The comparison is exact and case-sensitive, so each accepted spelling of a kind has to be
// listed.
bool IsOneOf(const std::string& kind, std::initializer_list<const char*> words) {
  for (const char* word : words)
    if (kind == word) return true;
  return false;
}

// A label or bound text; bound when the kind is "text" or a text binding is given.
std::unique_ptr<framework::SFControl> CompileLabel(CNewUIScriptWindowManager& manager, int table,
                                                   const std::string& kind, const auto& common) {
  lua_State* L = manager.Lua();
  // Decided before the control is made, because a bound text needs another class. A bind_text that
  // is anything but nil counts here, even if it later proves not to be callable; the control is
  // then a bound text that falls back to the store keys.
  bool bound = kind == "text" || !GetStringField(L, table, "bind", "").empty() ||
               !GetStringField(L, table, "text_bind", "").empty();
  if (!bound && PushDescriptorField(L, table, "bind_text")) {
    bound = !lua_isnil(L, -1);
    lua_pop(L, 1);
  }
  std::unique_ptr<framework::SFControlLabel> label =
      bound ? std::make_unique<framework::SFControlText>() : std::make_unique<framework::SFControlLabel>();
  common(*label);
  // The fixed text is shown at first and is also handed to the text providers below as their
  // fallback.
  const std::string text = GetStringField(L, table, "text", "");
  label->SetText(text);
  label->SetBackgroundColor(CompiledColour(L, table, "background_color", 0));
  label->SetTextColor(CompiledColour(L, table, "text_color", 0xFFFFFFFFu));
  label->SetDisabledTextColor(CompiledColour(L, table, "disabled_text_color", 0xFF808080u));
  label->SetDisabledBackgroundColor(CompiledColour(L, table, "disabled_background_color", 0));
  label->SetAlignment(ParseTextAlign(GetStringField(L, table, "align", "left")));
  label->SetFont(CompiledFont(L, table));
  if (!bound) return label;
  // The cast holds because a label that is not bound has already been returned, so the object was
  // created as SFControlText.
  auto* boundText = static_cast<framework::SFControlText*>(label.get());
  CNewUIScriptWindowManager* owner = &manager;
  // A function wins over a store key, and among the keys bind wins over text_bind. With none of
  // them, as with a plain "text" control, no provider is set and the fixed text stays.
  if (auto function = CallableField(L, table, "bind_text")) {
    boundText->SetTextProvider(
        MakeLuaTextProvider(owner, std::move(function), text, "[SFLuaWindow] Text binding error: "));
  } else {
    const std::string key = GetStringField(L, table, "bind", GetStringField(L, table, "text_bind", ""));
    if (!key.empty()) boundText->SetTextProvider(MakeStoreTextProvider(owner, key, text));
  }
  // The same order applies to the enabled state: the function first, and the store key only when
  // there is no callable one.
  if (auto function = CallableField(L, table, "bind_enabled")) {
    boundText->SetEnabledProvider(
        MakeLuaFlagProvider(owner, std::move(function), "[SFLuaWindow] Enabled binding error: "));
  } else if (const std::string key = GetStringField(L, table, "enabled_bind", ""); !key.empty()) {
    boundText->SetEnabledProvider(MakeStoreFlagProvider(owner, key));
  }
  return label;
}

std::unique_ptr<framework::SFControl> CompileButton(CNewUIScriptWindowManager& manager, int table,
                                                    const auto& common) {
  lua_State* L = manager.Lua();
  auto button = std::make_unique<framework::SFButton>();
  common(*button);
  button->SetText(GetStringField(L, table, "text", ""));
  button->SetFont(CompiledFont(L, table));
  button->SetTextColor(CompiledColour(L, table, "text_color", 0xFFFFFFFFu));
  button->SetDisabledTextColor(CompiledColour(L, table, "disabled_text_color", 0xFF808080u));
  button->SetTextOffset(GetIntField(L, table, "text_offset_x", 0), GetIntField(L, table, "text_offset_y", 0));
  button->SetClickSound(GetBoolField(L, table, "click_sound", true));
  ButtonTextureSpecs specs;
  specs.normal = CompiledTexture(L, table, "texture");
  specs.over = CompiledTexture(L, table, "over_texture");
  specs.click = CompiledTexture(L, table, "click_texture");
  specs.disable = CompiledTexture(L, table, "disable_texture");
  // Each flag has two spellings, and the one with the underscore wins. The over and click flags
  // are on unless the script turns them off, while the disabled one has to be asked for.
  specs.hasOver = GetBoolField(L, table, "default_over", GetBoolField(L, table, "defaultover", true));
  specs.hasClick = GetBoolField(L, table, "default_click", GetBoolField(L, table, "defaultclick", true));
  specs.hasDisable = GetBoolField(L, table, "default_disable", GetBoolField(L, table, "defaultdisable", false));
  ApplyButtonStateTextures(*button, specs,
                           [&manager](const std::string& path) { return manager.ResolveScriptTexture(path); });
  button->SetOnClick(MakeLuaCallback(&manager, CallableField(L, table, "on_click"),
                                     "[SFLuaWindow] Button callback error: "));
  return button;
}

std::unique_ptr<framework::SFControl> CompilePanel(CNewUIScriptWindowManager& manager, int table,
                                                   const auto& common) {
  lua_State* L = manager.Lua();
  auto panel = std::make_unique<framework::SFPanel>();
  common(*panel);
  // The text field stands in for the title only when title itself is not given.
  panel->SetTitle(GetStringField(L, table, "title", GetStringField(L, table, "text", "")));
  panel->header_visible = GetBoolField(L, table, "header_visible", true);
  // The panel's own header height is the default, so leaving the field out changes nothing.
  panel->SetHeaderHeight(GetIntField(L, table, "header_height", panel->header_height));
  panel->SetPadding(GetIntField(L, table, "padding_left", 6), GetIntField(L, table, "padding_top", 6),
                    GetIntField(L, table, "padding_right", 6), GetIntField(L, table, "padding_bottom", 6));
  panel->background_color = CompiledColour(L, table, "background_color", 0xCC101010u);
  panel->border_color = CompiledColour(L, table, "border_color", 0xFF000000u);
  panel->header_color = CompiledColour(L, table, "header_color", 0xEB21212Eu);
  panel->title_color = CompiledColour(L, table, "title_color", 0xFFFFE4C0u);
  const TextureIndexResolver resolve = [&manager](const std::string& path) {
    return manager.ResolveScriptTexture(path);
  };
  TextureSpec background = CompiledTexture(L, table, "background_texture");
  // The general texture key is tried only when background_texture gave no path, so a panel that
  // has both uses background_texture.
  if (background.path.empty()) background = CompiledTexture(L, table, "texture");
  // The setters capture the panel by plain pointer, since ownership stays with the unique_ptr that
  // is returned.
  framework::SFPanel* raw = panel.get();
  ApplyTextureSpec(background, resolve, [raw](int32_t texture, float u, float v, float uw, float vh) {
    raw->SetBackgroundTexture(texture, u, v, uw, vh);
  });
  ApplyTextureSpec(CompiledTexture(L, table, "header_texture"), resolve,
                   [raw](int32_t texture, float u, float v, float uw, float vh) {
                     raw->SetHeaderTexture(texture, u, v, uw, vh);
                   });
  panel->show_background = GetBoolField(L, table, "show_background", true);
  panel->show_border = GetBoolField(L, table, "show_border", true);
  return panel;
}

// Null when the texture is missing or resolves to nothing.
std::unique_ptr<framework::SFControl> CompileImage(CNewUIScriptWindowManager& manager, int table,
                                                   const auto& common) {
  lua_State* L = manager.Lua();
  const TextureSpec spec = CompiledTexture(L, table, "texture");
  // Both texture checks come before the control is made, so a failure costs nothing to undo. The
  // null result makes AttachControl return false without adding anything to the window.
  if (spec.path.empty()) return nullptr;
  const int32_t texture = manager.ResolveScriptTexture(spec.path);
  if (texture == assets::BITMAP_UNKNOWN) return nullptr;
  auto image = std::make_unique<framework::SFImagenIcon>();
  common(*image);
  image->SetTexture(texture);
  // Without a region the icon keeps its default source instead of taking the spec's unset numbers.
  if (spec.has_region) image->SetSource(spec.u, spec.v, spec.uw, spec.vh);
  return image;
}

std::unique_ptr<framework::SFControl> CompileCanvas(CNewUIScriptWindowManager& manager, int table,
                                                    const auto& common) {
  lua_State* L = manager.Lua();
  // Three names are accepted for the drawing function and the first callable one is used. With
  // none of them the canvas is still created, holding an empty function.
  std::shared_ptr<LuaRef> render = CallableField(L, table, "on_render");
  if (!render) render = CallableField(L, table, "render");
  if (!render) render = CallableField(L, table, "draw");
  auto canvas = std::make_unique<SFLuaRenderControl>(&manager, std::move(render));
  common(*canvas);
  return canvas;
}

// Each entry of "panels" names a control attached before the strip
// ("panel_id") and the tab value that shows it (default its position from 0).
void LinkTabPanels(lua_State* L, int table, SFLuaWindow& window, framework::SFTabs& tabs) {
  // The panels must already be in the window, since they are looked up by name; an entry whose
  // panel is not found is passed over without an error.
  if (!PushDescriptorField(L, table, "panels")) return;
  const int panels = lua_gettop(L);
  if (lua_istable(L, panels)) {
    const lua_Integer count = static_cast<lua_Integer>(lua_rawlen(L, panels));
    for (lua_Integer i = 1; i <= count; ++i) {
      lua_rawgeti(L, panels, i);
      const int entry = lua_gettop(L);
      if (lua_istable(L, entry)) {
        framework::SFControl* panel = window.FindNamedControl(GetStringField(L, entry, "panel_id", ""));
        // The strip is itself a named control of the window by now, so an entry could name it; it
        // must not become one of its own pages.
        if (panel != nullptr && panel != &tabs)
          tabs.BindPage(GetIntField(L, entry, "value", static_cast<int32_t>(i - 1)), panel);
      }
      // Removes this round's entry, so the stack stays level however long the list is.
      lua_pop(L, 1);
    }
  }
  lua_pop(L, 1);
}

}  // namespace

// Merges the object's fields into a fresh table, lets the compiler for its kind build the control
// from that table, and hands the result to the window. It returns false for an unknown handle, an
// unknown kind, a compiler that gives null, or a window that does not take the control.
bool CNewUIScriptWindowManager::AttachControl(SFLuaWindow& window, int32_t handle, int x, int y,
                                              const std::string& parent) {
  const ScriptObjectRecord* record = FindObject(handle);
  if (record == nullptr) return false;
  lua_State* L = Lua();
  // The height is noted so that every later exit can restore the stack with one call, whatever has
  // been pushed by then.
  const int top = lua_gettop(L);
  // The effective descriptor: the style's fields, then the object's own.
  lua_newtable(L);
  // Copying into a new table leaves the registered object and its style unchanged, so other
  // objects can share the same style.
  const int table = lua_gettop(L);
  record->data.Push(L);
  const int data = lua_gettop(L);
  if (lua_istable(L, data)) {
    lua_pushliteral(L, "style");
    // A raw read takes only the object's own style field and runs no metamethod.
    lua_rawget(L, data);
    if (lua_istable(L, -1)) CopyTableFields(L, table, lua_gettop(L));
    lua_pop(L, 1);
    // The object's fields must be copied last, because the later copy overwrites the earlier one.
    // A style width of 80 and an object width of 100 give 100, while a colour set only in the
    // style is kept.
    CopyTableFields(L, table, data);
  }
  // Drops the source data and leaves the merged table on top. Its index has to stay valid until
  // the tab panels are linked.
  lua_settop(L, table);
  const std::string kind = record->type;
  // An object without an id gets a name from its kind and handle, such as button_12, so that two
  // unnamed objects of one kind stay apart.
  const std::string name = record->id.empty() ? kind + "_" + std::to_string(handle) : record->id;
  // The caller's parent wins over the one named in the descriptor.
  const std::string parentName = parent.empty() ? GetStringField(L, table, "parent", "") : parent;
  // It holds a stack index and not the table itself, so it may be called only while the merged
  // table is still on the stack. The compilers call it before they return and do not keep it.
  const auto common = [this, table, x, y](framework::SFControl& control) {
    ApplyCommonProperties(*this, table, x, y, control);
  };

  std::unique_ptr<framework::SFControl> control;
  // The first matching branch compiles the control. A kind that matches none of them leaves the
  // pointer null and ends in the same exit as a compiler that returned null.
  if (IsOneOf(kind, {"canvas", "render", "render_control", "custom_render"})) {
    control = CompileCanvas(*this, table, common);
  } else if (kind == "panel") {
    control = CompilePanel(*this, table, common);
  } else if (IsOneOf(kind, {"label", "text"})) {
    control = CompileLabel(*this, table, kind, common);
  } else if (kind == "button") {
    control = CompileButton(*this, table, common);
  } else if (kind == "image") {
    control = CompileImage(*this, table, common);
  } else if (IsOneOf(kind, {"checkbox", "check_box"})) {
    control = CompileCheckBoxDescriptor(*this, table, common);
  } else if (IsOneOf(kind, {"combobox", "combo_box", "combo"})) {
    control = CompileComboBoxDescriptor(*this, table, common);
  } else if (kind == "list") {
    control = CompileListDescriptor(*this, table, common);
  } else if (kind == "item_list") {
    control = CompileItemListDescriptor(*this, table, common);
  } else if (kind == "selector") {
    control = CompileSelectorDescriptor(*this, table, common);
  } else if (kind == "tabs") {
    control = CompileTabsDescriptor(*this, table, common);
  } else if (IsOneOf(kind, {"character_preview", "preview"})) {
    control = CompilePreviewDescriptor(*this, table, common);
  } else if (kind == "input_text") {
    control = CompileInputTextDescriptor(*this, table, common);
  } else if (IsOneOf(kind, {"table", "meta_table"})) {
    control = CompileTableDescriptor(*this, table, kind, common);
  } else if (IsOneOf(kind, {"progress_bar", "gauge", "progress", "circle_progress", "circular_progress",
                            "circle_gauge", "circular_gauge"})) {
    control = CompileGaugeDescriptor(*this, table, kind, common);
  }
  if (!control) {
    lua_settop(L, top);
    return false;
  }
  // Ownership passes to the window here, and only the returned pointer may be used from now on.
  // Null means the control was not added.
  framework::SFControl* added = window.AddToNamedParent(name, std::move(control), parentName);
  // The panels are linked only once the strip has been added, and from the merged table, so this
  // has to come before the stack is restored. A null pointer goes through the cast as null and
  // skips the linking.
  if (auto* tabs = dynamic_cast<framework::SFTabs*>(added)) LinkTabPanels(L, table, window, *tabs);
  lua_settop(L, top);
  return added != nullptr;
}

}  // namespace qx::script
