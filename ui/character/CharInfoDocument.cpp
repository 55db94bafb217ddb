#include "ui/character/CharInfoDocument.h"

namespace qx::ui::character {

namespace {

ICharInfoDocument g_nullCharInfoDocument;
ICharInfoDocument* g_charInfoDocument = &g_nullCharInfoDocument;

}  // namespace

ICharInfoDocument& CharInfoDocument() { return *g_charInfoDocument; }

void SetCharInfoDocument(ICharInfoDocument* document) {
  g_charInfoDocument = document != nullptr ? document : &g_nullCharInfoDocument;
}

}  // namespace qx::ui::character
