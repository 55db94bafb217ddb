// The host's 21 named contexts and the fixed table that routes a document
// name to one of them.
#pragma once

#include "html/RmlHostState.h"

namespace qxrml {

struct ContextDefinition {
  const char* name;
  bool fixedRatio;  // dp ratio 1.0 whatever the window height
};
// In creation order; "main" first, then the slots 0..19.
extern const ContextDefinition kContextDefinitions[kContextSlotCount + 1];

// The index in kContextDefinitions of the context a document name is routed
// to (0 "main" for a null or unlisted name). Names compare exactly.
int ContextIndexForDocument(const char* name);
// The context that loads the document: the routed one, or "main" when that
// was not created; null only while the host is off.
qx::rml::Context* GetContextForDocument(const char* name);
// The slot that feeds and draws the context of a document name; names of
// the main context give the slot of "inline".
ContextSlot& ResolveContext(const char* name);

}  // namespace qxrml
