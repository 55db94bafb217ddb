/*
 * Keeps one replaceable pointer to the documents in use, which falls back to a do-nothing object
 * so callers need no null check.
 */
#include "ui/map/MiniMapDocuments.h"

namespace qx::ui::map {

namespace {

IMiniMapDocuments g_noDocuments;
IMiniMapDocuments* g_documents = &g_noDocuments;

}  // namespace

IMiniMapDocuments& MiniMapDocuments() { return *g_documents; }

void SetMiniMapDocuments(IMiniMapDocuments* documents) {
  g_documents = documents != nullptr ? documents : &g_noDocuments;
}

}  // namespace qx::ui::map
