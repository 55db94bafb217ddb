/*
 * Builds the question box asked before a mix, and keeps one registered function that supplies the
 * tax percent. RaiseMixCheckBox hands an empty layout pointer to CreateMessageBox, SetLayout fills
 * the box from the recipe manager's current recipe, and MixCheckOk carries the answer back to the
 * mix window. The tax hook works independently of the box.
 */
#include "ui/mix/MixWindowBoxes.h"

#include <memory>
#include <string>

#include "audio/AudioService.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "ui/MessageBoxManager.h"
#include "ui/mix/MixWindowHooks.h"
#include "ui/mix/NewUIMixInventory.h"
#include "world/items/MixRecipeMgr.h"

namespace qx::ui {

namespace {

constexpr int kMixQuestionText = 539;
constexpr uint32_t kMixBoxYellow = 0xFF30FFFFu;
constexpr uint32_t kMixBoxWhite = 0xFFFFFFFFu;
constexpr float kMixBoxDepth = 10.0f;

// Setter and getter share this one slot by reference; while it holds null, MixTaxPercent gives 0.
MixTaxPercentSource& MixTaxSlot() {
  static MixTaxPercentSource source = nullptr;
  return source;
}

int MixCheckOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  if (CNewUIMixInventory* window = GetMixInventory()) window->ConfirmMix();
  return PostMsgBoxClose(box);
}

}  // namespace

void SetMixTaxPercentSource(MixTaxPercentSource source) { MixTaxSlot() = source; }
int MixTaxPercent() { return MixTaxSlot() != nullptr ? MixTaxSlot()() : 0; }

bool CMixCheckMsgBoxLayout::SetLayout() {
  CNewUICommonMessageBox* box = GetMsgBox();
  if (box == nullptr) return false;
  std::string name;
  // The name is read once, as the box is made, so the recipe has to be matched before the box is
  // raised.
  world::GetMixRecipeMgr().Current().GetRecipeName(name, 1);
  if (!box->Initialize(kCommonBoxOkCancel, name, kMixBoxYellow, 0, kMixBoxDepth)) return false;
  box->AddMsg("", kMixBoxWhite, 0);
  box->AddMsg(text::GetGlobalText(kMixQuestionText), kMixBoxWhite, 0);
  box->AddCallback(MixCheckOk, kMsgBoxEventOk);
  box->AddCallback(MixCheckOk, kMsgBoxEventEnter);
  box->AddCallback(MsgBoxCloseCallback, kMsgBoxEventCancel);
  box->AddCallback(MsgBoxCloseCallback, kMsgBoxEventEscape);
  return true;
}

bool RaiseMixCheckBox() {
  std::unique_ptr<CMixCheckMsgBoxLayout> layout;
  if (!CreateMessageBox(layout)) return false;
  ClientLogWrite("[MIX] mix question box open\r\n");
  return true;
}

}  // namespace qx::ui
