#include "html/rml/RmlLayoutReport.h"

namespace qx::rml {

namespace {

IRmlLayoutReport* g_report = nullptr;

}  // namespace

void SetRmlLayoutReport(IRmlLayoutReport* report) { g_report = report; }

IRmlLayoutReport* GetRmlLayoutReport() { return g_report; }

}  // namespace qx::rml
