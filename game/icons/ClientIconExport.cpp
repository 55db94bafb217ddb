/*
 * Builds the client's single exporter on the first call and hands it a renderer, two item table
 * lookups and a chat output.
 */
#include "game/icons/ClientIconExport.h"

#include <cstring>

#include "game/icons/GlIconRenderer.h"
#include "ui/ChatLine.h"
#include "ui/ChatLogWindow.h"
#include "world/character/ItemAttributes.h"

namespace qx::game::icons {

IconExporter& ClientIconExport() {
  // Declared before the exporter, which keeps a reference to it, so it is destroyed after it.
  static GlIconRenderer renderer;
  static IconExporter exporter(
      renderer,
      [](int type) {
        const world::ITEM_ATTRIBUTE& attr = world::CGMItemMng::GetInstance().GetItemAttribute(type);
        return IconItemInfo{attr.Name[0] != '\0', attr.CellWidth, attr.CellHeight};
      },
      [](int type) {
        const world::ITEM_ATTRIBUTE& attr = world::CGMItemMng::GetInstance().GetItemAttribute(type);
        // strnlen stops at the array's end when a name fills it without a terminator.
        return std::string(attr.Name, strnlen(attr.Name, sizeof attr.Name));
      },
      [](const std::string& line) {
        if (ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow()) chat->AddText("", line, ui::TYPE_SYSTEM_MESSAGE, 0, nullptr);
      });
  return exporter;
}

}  // namespace qx::game::icons
