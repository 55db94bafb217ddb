// The choice kinds of registered control objects (check box, combo box,
// selector, tab strip): labels, sizes, colours, image pairs, the initial
// value from the data store, the item and selection bindings, and the
// callbacks, which store the new value before the script's function runs.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/BitmapIdsTextures.h"
#include "framework/CheckBox.h"
#include "framework/ComboBox.h"
#include "framework/ControlSelector.h"
#include "framework/Tabs.h"
#include "script/DescriptorReaders.h"
#include "script/ScriptCallbackWrappers.h"
#include "script/ScriptControlCompiler.h"
#include "script/ScriptDebugLog.h"
#include "script/ScriptWindowManager.h"
#include "script/WidgetRecordReaders.h"

namespace qx::script {

namespace {

// Earlier keys win, and an empty string counts as absent, so the search goes on to the next alias.
std::string ChoiceStringField(lua_State* L, int table, std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    const std::string text = GetStringField(L, table, key, "");
    if (!text.empty()) return text;
  }
  return {};
}

// The first key holding a value of the reader's kind, else the fallback.
template <typename T, typename Reader>
T ChoiceField(lua_State* L, int table, std::initializer_list<const char*> keys, T fallback, Reader read) {
  for (const char* key : keys) {
    // A false result leaves nothing on the stack to pop and ends the search at once with the
    // fallback.
    if (!PushDescriptorField(L, table, key)) return fallback;
    const bool present = !lua_isnil(L, -1);
    lua_pop(L, 1);
    // Any value other than nil settles the choice. If it is of the wrong kind, the later aliases
    // are not tried; the reader is handed the fallback instead.
    if (present) return read(key);
  }
  return fallback;
}

int32_t ChoiceInt(lua_State* L, int table, std::initializer_list<const char*> keys, int32_t fallback) {
  return ChoiceField(L, table, keys, fallback, [&](const char* key) { return GetIntField(L, table, key, fallback); });
}
bool ChoiceBool(lua_State* L, int table, std::initializer_list<const char*> keys, bool fallback) {
  return ChoiceField(L, table, keys, fallback, [&](const char* key) { return GetBoolField(L, table, key, fallback); });
}
float ChoiceFloat(lua_State* L, int table, std::initializer_list<const char*> keys, float fallback) {
  return ChoiceField(L, table, keys, fallback,
                     [&](const char* key) { return GetFloatField(L, table, key, fallback); });
}

uint32_t ChoiceColour(lua_State* L, int table, std::initializer_list<const char*> keys, uint32_t fallback) {
  return ChoiceField(L, table, keys, fallback, [&](const char* key) {
    // The field is pushed a second time because ChoiceField popped it after its presence test.
    // That test has just succeeded for this key, so the result is not checked again, and the pop
    // below balances this push.
    PushDescriptorField(L, table, key);
    const uint32_t colour = ReadColor(L, -1, fallback);
    lua_pop(L, 1);
    return colour;
  });
}

// The second image of a pair: the next row of the first one's strip when
// the second has no path of its own.
struct ImagePair {
  int32_t first = assets::BITMAP_UNKNOWN, second = assets::BITMAP_UNKNOWN;
  float firstSource[4] = {0, 0, 0, 0}, secondSource[4] = {0, 0, 0, 0};
  bool any = false;
};
ImagePair ResolveImagePair(CNewUIScriptWindowManager& manager, TextureSpec a, TextureSpec b) {
  // A first image at v 0 with a height of 20 gives a second one at v 20 in the same texture.
  // Without a region there is no row height to step by, so the second path stays empty and the
  // first image's source is used for both.
  if (b.path.empty() && !a.path.empty() && a.has_region) {
    b = a;
    b.v += a.vh;
  }
  ImagePair pair;
  pair.first = a.path.empty() ? assets::BITMAP_UNKNOWN : manager.ResolveScriptTexture(a.path);
  const int32_t second = b.path.empty() ? assets::BITMAP_UNKNOWN : manager.ResolveScriptTexture(b.path);
  const bool firstOk = pair.first != assets::BITMAP_UNKNOWN && pair.first != assets::BITMAP_UNKNOWN;
  const bool secondOk = second != assets::BITMAP_UNKNOWN && second != assets::BITMAP_UNKNOWN;
  pair.any = firstOk || secondOk;
  const float aSource[4] = {a.u, a.v, a.uw, a.vh};
  const float bSource[4] = {b.u, b.v, b.uw, b.vh};
  for (int i = 0; i < 4; ++i) {
    pair.firstSource[i] = aSource[i];
    pair.secondSource[i] = b.path.empty() ? aSource[i] : bSource[i];
  }
  // The fallback runs one way: a missing second image shows the first, but a missing first image
  // is not replaced by the second.
  pair.second = secondOk ? second : pair.first;
  return pair;
}

void StoreBoolean(CNewUIScriptWindowManager& manager, const std::string& key, bool value) {
  lua_State* L = manager.Lua();
  lua_pushboolean(L, value ? 1 : 0);
  // SetData is given the stack index of the value, so the boolean has to stay on the stack until
  // the call returns and is popped only afterwards.
  manager.SetData(key, lua_gettop(L));
  lua_pop(L, 1);
}

// Reads a stored value through the Lua stack, so that the same conversion and fallback rules apply
// as for script values, and leaves the stack as it was.
bool StoreBoolOf(CNewUIScriptWindowManager& manager, const std::string& key, bool fallback) {
  lua_State* L = manager.Lua();
  manager.GetData(key).Push(L);
  const bool value = ToBool(L, -1, fallback);
  lua_pop(L, 1);
  return value;
}

int32_t StoreIntOf(CNewUIScriptWindowManager& manager, const std::string& key, int32_t fallback) {
  lua_State* L = manager.Lua();
  manager.GetData(key).Push(L);
  const int32_t value = ToInt(L, -1, fallback);
  lua_pop(L, 1);
  return value;
}

void FillComboBox(framework::SFComboBox& combo, const std::vector<framework::SFListItemRecord>& records) {
  // The old entries go first, so the box ends up with exactly the given records. A record without
  // text shows its header instead.
  combo.Clear();
  for (const framework::SFListItemRecord& record : records)
    combo.AddItem(record.id, (record.text.empty() ? record.header : record.text).c_str());
}

}  // namespace

std::unique_ptr<framework::SFControl> CompileCheckBoxDescriptor(CNewUIScriptWindowManager& manager, int table,
                                                                const CommonPropertyApplier& common) {
  lua_State* L = manager.Lua();
  auto box = std::make_unique<framework::SFCheckBox>();
  // The shared properties come before the kind's own, as in the other compilers here.
  common(*box);
  box->SetLabel(ChoiceStringField(L, table, {"text", "label"}));
  // One number sets both sides, and box_width or box_height then overrides its own side. A
  // box_size of 14 with a box_height of 10 gives 14 by 10; with none of these keys the box is 12
  // by 12, while a plain height of 20 makes it 20 by 20.
  const int32_t boxSize = ChoiceInt(L, table, {"box_size", "check_size", "size_box", "height"}, 12);
  const int32_t width = GetIntField(L, table, "box_width", boxSize);
  box->SetBoxSize(width, GetIntField(L, table, "box_height", boxSize));
  box->SetTextGap(GetIntField(L, table, "text_gap", 4));
  const bool initial = ChoiceBool(L, table, {"checked", "value"}, false);
  const std::string key = ChoiceStringField(L, table, {"checked_bind", "value_bind", "bind"});
  // With a bind key the store decides the starting state, and the descriptor's own value is only
  // the fallback for that read.
  box->SetChecked(key.empty() ? initial : StoreBoolOf(manager, key, initial));
  box->SetLocked(ChoiceBool(L, table, {"locked", "read_only"}, false));
  box->SetCheckedTextColor(ChoiceColour(L, table, {"checked_text_color", "text_color"}, 0xFFFFE4A0u));
  box->SetUncheckedTextColor(ChoiceColour(L, table, {"unchecked_text_color", "disabled_text_color"}, 0xFF808080u));
  // The unchecked image is the first of the pair. With a region and no checked_texture, the
  // checked state therefore uses the row below it in the same strip.
  const ImagePair images = ResolveImagePair(manager, ReadFirstTextureSpec(L, table, {"unchecked_texture", "texture"}),
                                            ReadFirstTextureSpec(L, table, {"checked_texture"}));
  if (images.any) box->SetImages(images.first, images.firstSource, images.second, images.secondSource);
  // The callbacks keep this plain pointer, so the manager has to outlive the control. Everything
  // else they need is captured by value, because the descriptor table is gone from the Lua stack
  // by the time they run.
  CNewUIScriptWindowManager* owner = &manager;
  if (!key.empty()) {
    // Each run copies the stored value into the box, so the store is the authority for a bound
    // box. The cast holds because the binding is set on the check box itself.
    box->SetBinding("checked", [owner, key, initial](framework::SFBindableControl& control) {
      static_cast<framework::SFCheckBox&>(control).SetChecked(StoreBoolOf(*owner, key, initial));
    });
  }
  std::shared_ptr<LuaRef> function = CallableField(L, table, "on_change");
  // A bound box needs the handler even without a script function: if the change were not written
  // to the store, the next run of the binding would put the old state back.
  if (function || !key.empty()) {
    box->onChanged = [owner, key, function](bool checked) {
      // The write comes before the call, so a function that reads the same key already sees the
      // new value.
      if (!key.empty()) StoreBoolean(*owner, key, checked);
      if (!function) return;
      lua_State* state = owner->Lua();
      function->Push(state);
      lua_pushboolean(state, checked ? 1 : 0);
      std::string error;
      // A script error is logged and goes no further, and the value stored above stays in place.
      if (!ProtectedCall(state, 1, 0, error)) ScriptCallFailureWrite("[SFLuaWindow] Checkbox callback error: ", error);
    };
  }
  return box;
}

std::unique_ptr<framework::SFControl> CompileComboBoxDescriptor(CNewUIScriptWindowManager& manager, int table,
                                                                const CommonPropertyApplier& common) {
  lua_State* L = manager.Lua();
  auto combo = std::make_unique<framework::SFComboBox>();
  common(*combo);
  combo->SetTextColor(ChoiceColour(L, table, {"text_color"}, 0xFF00FF00u));
  combo->SetDisabledTextColor(ChoiceColour(L, table, {"disabled_text_color"}, 0xFF808080u));
  combo->SetPadding(GetIntField(L, table, "padding_x", 4), GetIntField(L, table, "padding_y", 0));
  combo->SetArrowLayout(ChoiceFloat(L, table, {"arrow_width", "arrow_w", "draw_width", "render_width"}, 11.0f),
                        ChoiceFloat(L, table, {"arrow_height", "arrow_h", "draw_height", "render_height"}, 10.0f),
                        ChoiceFloat(L, table, {"arrow_slot_width", "arrow_slot"}, 16.0f),
                        ChoiceFloat(L, table, {"arrow_margin_right", "arrow_right"}, 5.0f),
                        ChoiceFloat(L, table, {"arrow_offset_x", "arrow_x"}, 0.0f),
                        ChoiceFloat(L, table, {"arrow_offset_y", "arrow_y"}, -1.0f));
  // Applies an image only when its path is given and resolves, so otherwise the combo box keeps
  // what it had. The two arrays live on this call's stack, so the setter must be done with the
  // pointers before it returns.
  const auto sliced = [&manager](const TextureSpec& spec, auto apply) {
    if (spec.path.empty()) return;
    const int32_t texture = manager.ResolveScriptTexture(spec.path);
    if (texture == assets::BITMAP_UNKNOWN) return;
    const float source[4] = {spec.u, spec.v, spec.uw, spec.vh};
    const float slices[4] = {spec.slice.left, spec.slice.top, spec.slice.right, spec.slice.bottom};
    apply(texture, source, slices);
  };
  // Moving the unique_ptr out to the caller does not move the object, so this pointer is still
  // good in the selection callback after the compiler has returned.
  framework::SFComboBox* raw = combo.get();
  sliced(ReadFirstTextureSpec(L, table, {"background_texture", "texture"}),
         [raw](int32_t texture, const float* source, const float* slices) {
           raw->SetBackgroundImage(texture, source, slices);
         });
  sliced(ReadFirstTextureSpec(L, table, {"dropdown_texture"}),
         [raw](int32_t texture, const float* source, const float* slices) {
           raw->SetDropDownImage(texture, source, slices);
         });
  // The collapsed arrow comes first. An expanded arrow without a path of its own is taken from the
  // next row of the collapsed one's region.
  const ImagePair arrows =
      ResolveImagePair(manager, ReadFirstTextureSpec(L, table, {"collapsed_texture", "arrow_texture"}),
                       ReadFirstTextureSpec(L, table, {"expanded_texture"}));
  if (arrows.any) combo->SetArrowImages(arrows.first, arrows.firstSource, arrows.second, arrows.secondSource);

  const std::string itemsKey = GetStringField(L, table, "items_bind", "");
  const std::string valueKey = ChoiceStringField(L, table, {"selected_bind", "value_bind", "current_bind", "bind"});
  const int32_t initial = ChoiceInt(L, table, {"selected", "value", "current"}, -1);
  std::vector<framework::SFListItemRecord> records;
  if (PushDescriptorField(L, table, "items")) {
    records = ReadListItemRecords(L, -1, {});
    lua_pop(L, 1);
  }
  // The entries go in before the selection is made below, so that SelectValue has the list to work
  // on.
  FillComboBox(*combo, records);
  // The signature stands for the entries now in the box. It is shared so that the binding, whose
  // captures are constant, can still update it from one run to the next.
  auto signature = std::make_shared<std::string>(BuildListSignature(records));
  combo->SelectValue(valueKey.empty() ? initial : StoreIntOf(manager, valueKey, initial));
  CNewUIScriptWindowManager* owner = &manager;
  if (!itemsKey.empty() || !valueKey.empty()) {
    // Items are brought up to date before the value, so that a new selection is looked up in the
    // new list. Both steps act only on a difference, which avoids refilling the box or selecting
    // the same value again on each run.
    combo->SetBinding("combo_state", [owner, itemsKey, valueKey, initial, signature](framework::SFBindableControl& c) {
      auto& box = static_cast<framework::SFComboBox&>(c);
      if (!itemsKey.empty()) {
        lua_State* state = owner->Lua();
        owner->GetData(itemsKey).Push(state);
        const std::vector<framework::SFListItemRecord> bound = ReadListItemRecords(state, -1, {});
        lua_pop(state, 1);
        std::string now = BuildListSignature(bound);
        // Refilling clears the box, so an unchanged list is left alone. The new signature is kept
        // only after the refill, ready for the next comparison.
        if (now != *signature) {
          FillComboBox(box, bound);
          *signature = std::move(now);
        }
      }
      if (!valueKey.empty()) {
        const int32_t value = StoreIntOf(*owner, valueKey, initial);
        if (value != box.GetSelectedValue()) box.SelectValue(value);
      }
    });
  }
  std::shared_ptr<LuaRef> function = CallableField(L, table, "on_change");
  if (function || !valueKey.empty()) {
    // The event carries no arguments, so the value is read back from the box. It is stored first
    // when a key is bound, then passed to the script together with the entry's text.
    combo->SetOnSelectionChanged([owner, raw, valueKey, function] {
      const int value = raw->GetSelectedValue();
      if (!valueKey.empty()) owner->SetDataInteger(valueKey, value);
      if (!function) return;
      lua_State* state = owner->Lua();
      function->Push(state);
      lua_pushinteger(state, value);
      const std::string text = raw->GetSelectedText();
      // The length is passed explicitly, so text with a zero byte inside reaches Lua whole.
      lua_pushlstring(state, text.data(), text.size());
      std::string error;
      if (!ProtectedCall(state, 2, 0, error)) ScriptCallFailureWrite("[SFLuaWindow] ComboBox callback error: ", error);
    });
  }
  return combo;
}

std::unique_ptr<framework::SFControl> CompileSelectorDescriptor(CNewUIScriptWindowManager& manager, int table,
                                                                const CommonPropertyApplier& common) {
  lua_State* L = manager.Lua();
  // The descriptor gives the largest value, counted from 0, while the selector wants the number of
  // values. A max of 4 means values 0 to 4 and a count of 5, and a current of 9 is pulled down to
  // 4. A negative max is treated as 0, which leaves a single value.
  const int32_t largest = std::max(GetIntField(L, table, "max", 0), 0);
  const int32_t current = std::clamp(GetIntField(L, table, "current", 0), 0, largest);
  auto selector = std::make_unique<framework::SFControlSelector>();
  selector->Setup(0, 0, current, largest + 1);
  // This default has to be set before the shared properties, which keep the control's present size
  // wherever the descriptor gives no positive width or height.
  selector->SetSize(94, 22);
  common(*selector);
  selector->SetWrap(GetBoolField(L, table, "wrap", false));
  CNewUIScriptWindowManager* owner = &manager;
  if (const std::string key = GetStringField(L, table, "current_bind", ""); !key.empty())
    selector->SetValueSource([owner, key, current] { return StoreIntOf(*owner, key, current); });
  // The stored number is again the largest value and not the count, hence the added 1: a stored 4
  // gives 5, and anything below 0 gives 1.
  if (const std::string key = GetStringField(L, table, "max_bind", ""); !key.empty())
    selector->SetCountSource([owner, key, largest] { return std::max(StoreIntOf(*owner, key, largest), 0) + 1; });
  std::shared_ptr<LuaRef> format = CallableField(L, table, "format_text");
  selector->SetFormatter([owner, format](int32_t value, int32_t count) {
    // Undoes the added 1, so that the script's formatter receives the largest value, as the
    // descriptor states it, and the value itself counted from 0.
    const int32_t maximum = std::max(count - 1, 0);
    const std::string fallback = std::to_string(value + 1) + " / " + std::to_string(maximum);
    if (!format) return fallback;
    lua_State* state = owner->Lua();
    format->Push(state);
    lua_pushinteger(state, value);
    lua_pushinteger(state, maximum);
    std::string error;
    if (!ProtectedCall(state, 2, 1, error)) {
      // The call asks for one result, so one value is removed on this path too; otherwise each
      // failed formatting would leave the Lua stack one higher.
      lua_pop(state, 1);
      ScriptCallFailureWrite("[SFLuaWindow] Selector formatter error: ", error);
      return fallback;
    }
    std::string text = ArgumentText(state, -1);
    lua_pop(state, 1);
    return text;
  });
  // The new value goes to the script's function alone; this callback does not write it under
  // current_bind.
  if (std::shared_ptr<LuaRef> change = CallableField(L, table, "on_change")) {
    selector->SetOnChanged([owner, change](int32_t value) {
      lua_State* state = owner->Lua();
      change->Push(state);
      lua_pushinteger(state, value);
      std::string error;
      if (!ProtectedCall(state, 1, 0, error)) ScriptCallFailureWrite("[SFLuaWindow] Selector callback error: ", error);
    });
  }
  return selector;
}

std::unique_ptr<framework::SFControl> CompileTabsDescriptor(CNewUIScriptWindowManager& manager, int table,
                                                            const CommonPropertyApplier& common) {
  lua_State* L = manager.Lua();
  auto tabs = std::make_unique<framework::SFTabs>();
  common(*tabs);
  tabs->SetSpacing(GetIntField(L, table, "spacing", 2));
  tabs->SetTextColors(ChoiceColour(L, table, {"text_color"}, 0xFFF4F4F4u),
                      ChoiceColour(L, table, {"selected_text_color"}, 0xFFFFE4A0u));
  const ImagePair images = ResolveImagePair(manager, ReadFirstTextureSpec(L, table, {"texture"}),
                                            ReadFirstTextureSpec(L, table, {"selected_texture"}));
  // The pair is set even when neither image was found, in which case both numbers are
  // BITMAP_UNKNOWN.
  tabs->SetTextures(images.first, images.firstSource, images.second, images.secondSource);

  std::vector<framework::SFTabItemData> staticTabs;
  if (PushDescriptorField(L, table, "tabs")) {
    // Anything but a table leaves the static list empty. Besides being the plain tab list, it is
    // copied into the providers below as their fallback.
    if (lua_istable(L, -1)) staticTabs = ReadTabItemData(L, -1, {});
    lua_pop(L, 1);
  }
  CNewUIScriptWindowManager* owner = &manager;
  const std::string key = GetStringField(L, table, "bind", "");
  // One source of tabs is chosen, in the order bind_items, bind, then the static list. If
  // bind_items is callable, bind is not used at all.
  if (std::shared_ptr<LuaRef> items = CallableField(L, table, "bind_items")) {
    tabs->SetTabsProvider([owner, items, staticTabs] {
      lua_State* state = owner->Lua();
      items->Push(state);
      std::string error;
      if (!ProtectedCall(state, 0, 1, error)) {
        lua_pop(state, 1);
        ScriptCallFailureWrite("[SFLuaWindow] Tabs items binding error: ", error);
        // A failing function shows the static tabs instead of an empty strip. A call that succeeds
        // is read with an empty fallback, so the static tabs do not come back in that case.
        return staticTabs;
      }
      std::vector<framework::SFTabItemData> read = ReadTabItemData(state, -1, {});
      lua_pop(state, 1);
      return read;
    });
  } else if (!key.empty()) {
    tabs->SetTabsProvider([owner, key, staticTabs] {
      lua_State* state = owner->Lua();
      owner->GetData(key).Push(state);
      // Unlike the result of bind_items, the stored value is read with the static tabs as its
      // fallback.
      std::vector<framework::SFTabItemData> read = ReadTabItemData(state, -1, staticTabs);
      lua_pop(state, 1);
      return read;
    });
  } else {
    tabs->SetTabs(staticTabs);
  }
  const int32_t current = GetIntField(L, table, "current", 0);
  // A bound selection is asked for through the provider, and the descriptor's current serves only
  // as its fallback; without a key the selection is set once, after the tabs are in place.
  if (const std::string currentKey = GetStringField(L, table, "current_bind", ""); !currentKey.empty())
    tabs->SetSelectedProvider([owner, currentKey, current] { return StoreIntOf(*owner, currentKey, current); });
  else
    tabs->SetSelected(current);
  if (std::shared_ptr<LuaRef> change = CallableField(L, table, "on_change")) {
    // The script receives the position of the tab and then its value, which need not be the same
    // number.
    tabs->SetOnTabSelected([owner, change](int position, int value) {
      lua_State* state = owner->Lua();
      change->Push(state);
      lua_pushinteger(state, position);
      lua_pushinteger(state, value);
      std::string error;
      if (!ProtectedCall(state, 2, 0, error)) ScriptCallFailureWrite("[SFLuaWindow] Tabs callback error: ", error);
    });
  }
  return tabs;
}

}  // namespace qx::script
