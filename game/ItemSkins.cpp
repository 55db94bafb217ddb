/*
 * Turns a skin result packet into up to three effects: a change of the slot's item, a localized
 * notice and a sound. Receive decides which of them apply and reaches the client only through the
 * callbacks it is given, each of which may be empty. ClientItemSkinNeighbours binds them to the
 * real inventory, notices, audio and language. The last reported cost is the only state kept
 * between answers.
 */
#include "game/ItemSkins.h"

#include "audio/AudioService.h"
#include "ui/CustomItemHelpers.h"
#include "ui/inventory/InventoryPositions.h"
#include "ui/inventory/NewUIMyInventory.h"

namespace qx::game {

namespace {

struct SkinTexts {
  int code;
  const char* english;
  const char* spanish;
  const char* portuguese;
};

// The item a registration was asked for: the client holds none pending.
constexpr int kNoPendingSkinType = -1;

// Code 2 has no row because its text carries an amount. Accented letters are UTF-8 bytes in hex
// escapes; such an escape takes in any hex digit that follows, so a letter from a to f right after
// one needs a split string.
constexpr SkinTexts kSkinTexts[] = {
    {1, "Skin registered and applied: ", "Skin registrada y aplicada: ", "Skin registrada e aplicada: "},
    {3, "Skin registered. It shows with an item of the same type equipped.",
     "Skin registrada. Aparece con un objeto del mismo tipo equipado.",
     "Skin registrada. Ela aparece com um item do mesmo tipo equipado."},
    {4, "Skin applied.", "Skin aplicada.", "Skin aplicada."},
    {5, "Skin removed (it stays on your account).", "Skin quitada (sigue en tu cuenta).",
     "Skin retirada (continua na sua conta)."},
    {20, "Loading your skins, try again.", "Cargando tus skins, intenta de nuevo.", "Carregando suas skins, tente de novo."},
    {21, "This skin does not match the equipped item.", "Esa skin no combina con el objeto equipado.",
     "Essa skin n\xC3\xA3o combina com o item equipado."},
    {22, "You already have this skin.", "Ya tienes esta skin.", "Voc\xC3\xAA j\xC3\xA1 tem essa skin."},
    {23, "Not enough zen to apply the skin.", "Zen insuficiente para aplicar la skin.",
     "Zen insuficiente para aplicar a skin."},
    {24, "You do not have this skin.", "No tienes esta skin.", "Voc\xC3\xAA n\xC3\xA3o tem essa skin."},
    {25, "Close the trade, shop or vault first.", "Cierra el intercambio, la tienda o el ba\xC3\xBA antes.",
     "Feche a troca, a loja ou o ba\xC3\xBA antes."},
    {26, "This item cannot become a skin.", "Este objeto no puede ser skin.", "Esse item n\xC3\xA3o pode virar skin."},
    {27, "Account skin limit reached.", "L\xC3\xADmite de skins de la cuenta alcanzado.",
     "Limite de skins da conta atingido."},
    {28, "Equip an item in this slot first.", "Equipa un objeto en este espacio primero.",
     "Equipe um item neste espa\xC3\xA7o primeiro."},
    {29, "Skins are disabled on the server.", "Skins desactivadas en el servidor.", "Skins desligadas no servidor."},
};

// Builds the value byte by byte, so the packet needs no alignment, and shifts unsigned values to
// keep the top byte clear of signed overflow. Bytes 40 42 0F 00 give 1,000,000.
int32_t S32LE(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

std::string ItemSkinMessage(int code, int language, int32_t cost) {
  // Spanish and Portuguese share one wording here.
  if (code == 2) {
    const std::string amount = ui::FormatZenAmount(static_cast<uint32_t>(cost));
    return language == 1 ? "Skin registered. Not enough zen to apply (" + amount + " zen)."
                         : "Skin registrada. Falta zen para aplicar (" + amount + " zen).";
  }
  for (const SkinTexts& row : kSkinTexts) {
    if (row.code != code) continue;
    // Any language index other than 1 and 2 falls back to Portuguese.
    std::string text = language == 1 ? row.english : language == 2 ? row.spanish : row.portuguese;
    // Code 1 names the item of the pending registration.
    if (code == 1) text += ui::GetItemNameOrQuestion(kNoPendingSkinType);
    return text;
  }
  // Receive takes the empty text as nothing to show.
  return std::string();
}

void ItemSkins::Receive(const uint8_t* packet, int size, const ItemSkinNeighbours& n) {
  if (packet == nullptr || size < 25 || packet[0] != 0xC2) return;
  // Stored for every accepted packet, whatever its code, and before the message for code 2 uses
  // it.
  cost_ = S32LE(packet + 7);
  const int code = packet[5];
  // Read from an unsigned byte, so only the upper bound needs checking. A slot of 8 or more
  // changes no item, but its message and sound still go out.
  const int slot = packet[6];
  const uint8_t* item = packet + 11;
  // The account's skin types from byte 23 are not read by any part of the client.
  if (slot < kItemSkinSlots) {
    // A first item byte of 255 leaves the slot as it is. Otherwise slot 3, for example, places its
    // item at position 249.
    if ((code == 1 || code == 4) && item[0] != 255 && n.insertItem) n.insertItem(kFirstSkinPosition + slot, item);
    if (code == 5 && n.removeItem) n.removeItem(kFirstSkinPosition + slot);
  }
  const std::string text = ItemSkinMessage(code, n.language ? n.language() : 0, cost_);
  // Codes from 20 up are shown as errors; the sound below belongs to codes 1 to 5 only.
  if (!text.empty() && n.notice) n.notice(text, code >= 20);
  if (code >= 1 && code <= 5 && n.playSound) n.playSound(kItemSkinSound);
}

ItemSkins& GetItemSkins() {
  static ItemSkins skins;
  return skins;
}

const ItemSkinNeighbours& ClientItemSkinNeighbours() {
  // The initializers are matched by position, so their order must follow the fields of
  // ItemSkinNeighbours.
  static const ItemSkinNeighbours neighbours{
      [](int position, const uint8_t* bytes) {
        if (ui::CNewUIMyInventory* inventory = ui::GetMyInventory()) {
          // The old item goes first so that the new one replaces it.
          inventory->DeleteItem(position - ui::kWirePositionOffset);
          inventory->InsertItem(position - ui::kWirePositionOffset, bytes);
        }
      },
      [](int position) {
        if (ui::CNewUIMyInventory* inventory = ui::GetMyInventory())
          inventory->DeleteItem(position - ui::kWirePositionOffset);
      },
      [](const std::string& text, bool error) { ui::ShowNotice(text, error); },
      [](int sound) { audio::PlaySoundEffect(sound); },
      [] { return ui::GetLanguageIndex(); },
  };
  return neighbours;
}

}  // namespace qx::game
