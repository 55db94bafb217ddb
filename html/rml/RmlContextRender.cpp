// The drawing side of a context, apart from its input and bindings so that
// those build (for the fuzz targets) without the GL painter.
#include "html/rml/RmlContext.h"
#include "html/rml/RmlPainter.h"

namespace qx::rml {

void Context::Render(RmlPainter& painter) {
  for (const Document* document : VisibleDocuments())
    if (!IsUnderInterface(document)) painter.Paint(*document);
}

void Context::RenderUnderInterface(RmlPainter& painter) {
  for (const Entry& e : documents_)
    if (e.visible && !e.closing && e.underInterface) painter.Paint(*e.document);
}

}  // namespace qx::rml
