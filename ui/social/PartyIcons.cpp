/*
 * Hands out the texture of a party icon, loading its picture the first time it is asked for and
 * keeping the outcome in one static slot per kind. A slot keeps its texture number or its failure
 * until ResetPartyIcons clears it.
 */
#include "ui/social/PartyIcons.h"

#include <array>

#include "assets/BitmapLoading.h"
#include "assets/GlobalBitmap.h"
#include "platform/ClientLogWrite.h"
#include "ui/kit/FolderPictures.h"

namespace qx::ui::social {

namespace {

constexpr int kPartyIconKinds = 3;
constexpr const char* kPartyIconNames[kPartyIconKinds] = {
    "Interface\\PartyIcon\\x.png", "Interface\\PartyIcon\\follow.png", "Interface\\PartyIcon\\arrows.png"};

struct PartyIconSlot {
  int32_t texture = -1;  // -1 before the first load
  bool failed = false;
};

std::array<PartyIconSlot, kPartyIconKinds>& PartyIconSlots() {
  static std::array<PartyIconSlot, kPartyIconKinds> slots;
  return slots;
}

}  // namespace

const char* PartyIconName(int kind) { return kind >= 0 && kind < kPartyIconKinds ? kPartyIconNames[kind] : nullptr; }

int32_t GetPartyIcon(int kind) {
  if (kind < 0 || kind >= kPartyIconKinds) return kPartyIconNone;
  PartyIconSlot& slot = PartyIconSlots()[static_cast<size_t>(kind)];
  if (slot.failed) return kPartyIconNone;
  // A number already chosen whose picture is no longer loaded falls through and loads again under
  // the same number.
  if (slot.texture >= 0 && FolderPictureLoaded(slot.texture)) return slot.texture;
  if (slot.texture < 0) {
    assets::CGlobalBitmap& bitmaps = assets::CGlobalBitmap::GetInstance();
    // Each kind starts its search ten numbers apart, so kind 2 starts at 1900350, and steps past
    // numbers already in use.
    int32_t texture = kPartyIconFirstTexture + 10 * kind;
    while (bitmaps.FindTexture(texture) != nullptr) ++texture;
    slot.texture = texture;
  }
  if (LoadFolderPicture(slot.texture, kPartyIconNames[kind])) return slot.texture;
  slot.failed = true;
  ClientLogWrite("[PARTY] %s missing or unreadable: the classic pictures stand in for it\r\n", kPartyIconNames[kind]);
  return kPartyIconNone;
}

bool PartyIconReady(int kind) { return GetPartyIcon(kind) != kPartyIconNone; }

void ResetPartyIcons() {
  for (PartyIconSlot& slot : PartyIconSlots()) {
    if (slot.texture >= 0 && FolderPictureLoaded(slot.texture)) assets::DeleteBitmap(slot.texture, true);
    // A fresh slot also clears the failure, so the next request tries the file again.
    slot = PartyIconSlot{};
  }
}

}  // namespace qx::ui::social
