// The drawing side of a context, apart from its input and bindings so that
// those build (for the fuzz targets) without the GL painter.
#include "html/rml/RmlContext.h"
#include "html/rml/RmlPainter.h"

namespace qx::rml {

void Context::Render(RmlPainter& painter) {
  for (const Document* document : VisibleDocuments()) painter.Paint(*document);
}

}  // namespace qx::rml
