// The host calls an HTML panel makes, behind one interface: the panels take
// it by reference so a test can record what they ask of the host. The
// default set forwards to the running host.
#pragma once

#include <cstdint>
#include <string>

#include "html/RmlData.h"

namespace qxrml {

class IRmlPanelCalls {
 public:
  virtual ~IRmlPanelCalls() = default;
  virtual bool IsPanelEnabled(const std::string& panel);
  virtual bool IsDocumentVisible(const std::string& document);
  // Opens and shows the document with the model bound, no events.
  virtual bool OpenDocumentWithModel(const std::string& document, const std::string& model, const Data& data);
  virtual void UpdateModel(const std::string& model, const Data& data);
  virtual void SetElementProperty(const std::string& document, const std::string& id, const std::string& property,
                                  const std::string& value);
  virtual void SetElementClass(const std::string& document, const std::string& id, const std::string& cls, bool on);
  virtual void ShowDocument(const std::string& document, bool show);
  // HTML panel passes completed so far.
  virtual uint32_t GetUiReloadCount();
};

// The set that forwards to the host.
IRmlPanelCalls& HostPanelCalls();

}  // namespace qxrml
