/*
 * Supplies shared language, number, item name, notice and panel drawing helpers that keep no state
 * of their own and mostly wrap a lookup in a global service with a fallback.
 */
#include "ui/CustomItemHelpers.h"

#include <cstring>
#include <strings.h>

#include "text/LanguageService.h"
#include "ui/ChatLine.h"
#include "ui/ChatLogWindow.h"
#include "ui/kit/GroupedNumbers.h"
#include "ui/kit/WindowFrame.h"
#include "world/character/ItemAttributes.h"

namespace qx::ui {

int LanguageIndexOf(const std::string& code) {
  // Any code other than these two, "Por" included, falls through to 0.
  if (strcasecmp(code.c_str(), "Eng") == 0) return 1;
  if (strcasecmp(code.c_str(), "Spn") == 0) return 2;
  return 0;
}

int GetLanguageIndex() {
  const text::CLanguageService* language = text::CLanguageService::Global();
  return language != nullptr ? LanguageIndexOf(language->LanguageCode()) : 0;
}

std::string FormatZenAmount(uint32_t value) {
  // For example, 1234567 becomes "1.234.567".
  std::string text = std::to_string(value);
  AddThousandsSeparators(text);
  return text;
}

std::string GetItemNameOrQuestion(int type) {
  // Negative types are turned away before the attribute lookup.
  if (type < 0) return "?";
  const world::ITEM_ATTRIBUTE& attribute = world::CGMItemMng::GetInstance().GetItemAttribute(type);
  // The name is a fixed-size array, so the length is capped in case no terminator is found.
  return std::string(attribute.Name, strnlen(attribute.Name, sizeof attribute.Name));
}

void ShowNotice(const std::string& text, bool error) {
  if (CNewUIChatLogWindow* log = GetChatLogWindow())
    log->AddText("", text, error ? TYPE_ERROR_MESSAGE : TYPE_SYSTEM_MESSAGE, 0, nullptr);
}

void DrawDarkPanel(int x, int y, int width, int height, float alpha) {
  if (width <= 0 || height <= 0) return;
  FillColorRect(x, y, width, height, 0.04f, 0.05f, 0.08f, alpha);
  FillColorRect(x, y, width, 1, 0.64f, 0.52f, 0.30f, 0.62f);
  // The lower line lies inside the panel: y 10 and height 20 put it at 29.
  FillColorRect(x, y + height - 1, width, 1, 0.64f, 0.52f, 0.30f, 0.62f);
}

}  // namespace qx::ui
