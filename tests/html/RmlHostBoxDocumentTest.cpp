// While the HTML UI does not run, the box documents' host answers as one
// that is not running: no panel, no document, no pass counted.
#include "html/RmlHost.h"

#include <gtest/gtest.h>

#include "ui/CommonMessageBox.h"

namespace qxrml {
namespace rml_host_box_document_test {

TEST(RmlHostBoxDocuments, AnswerAsAHostThatIsNotRunning) {
  RegisterBoxDocumentHost();
  qx::ui::IBoxDocumentHost& host = qx::ui::BoxDocumentHost();
  EXPECT_FALSE(host.IsPanelEnabled("MessageBox"));
  EXPECT_FALSE(host.OpenDocumentWithModel("MessageBox", "message_box", {}, {"Press"}, qx::ui::OnMessageBoxDocumentEvent));
  const uint32_t passes = host.GetHtmlPassCount();
  UpdateHtmlPanels();
  EXPECT_EQ(host.GetHtmlPassCount(), passes);
  qx::ui::CNewUICommonMessageBox box;
  box.Initialize(0, "text", 0xFFFFFFFFu, 0, 3.0f);
  EXPECT_FALSE(box.RenderHtml()) << "every box draws the classic way";
  qx::ui::PumpMessageBoxDocument();
  EXPECT_FALSE(qx::ui::GetMessageBoxDocumentState().shown);
  qx::ui::SetBoxDocumentHost(nullptr);
}

}  // namespace rml_host_box_document_test
}  // namespace qxrml
