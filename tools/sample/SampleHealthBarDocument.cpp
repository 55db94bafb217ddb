/*
 * Builds the health bar page as one string, a fixed head of styles followed by a loop of identical
 * hidden slots, and writes it to Data/UI/HealthBar.rml.
 */
#include "tools/sample/SampleHealthBarDocument.h"

#include "tools/writers/GameFolderWriter.h"

namespace qx::sample {

std::string SampleHealthBarDocumentText() {
  std::string text = R"rml(<rml>
<head>
<title>HealthBar</title>
<style>
body { display: block; width: 100%; height: 100%; margin: 0; pointer-events: none; }
div { display: block; }
.hb { display: none; position: absolute; width: 168dp; height: 10dp; background-color: #101010d0;
  border: 1dp #000000; border-radius: 2dp; }
.hb.show { display: block; }
.hp-ghost { position: absolute; left: 0dp; top: 0dp; height: 100%; background-color: #e8d070; }
.hp-fill { position: absolute; left: 0dp; top: 0dp; height: 100%; background-color: #40c040; }
.monster .hp-fill { background-color: #d03020; }
.sd-track { position: absolute; left: 0dp; top: 10dp; width: 100%; height: 3dp; background-color: #3060d0; }
</style>
</head>
<body>
)rml";
  for (int slot = 0; slot < 32; ++slot) {
    // The ghost comes before the fill, so the fill is painted over it and the ghost shows only
    // where it is wider. The styles give neither a width, so whatever drives the bars must set it.
    text += "<div id=\"hb" + std::to_string(slot) +
            "\" class=\"hb\"><div class=\"hp-ghost\"></div><div class=\"hp-fill\"></div><div "
            "class=\"sd-track\"></div></div>\n";
  }
  text += "</body>\n</rml>\n";
  return text;
}

void WriteSampleHealthBarDocument(const std::filesystem::path& root) {
  test::WriteTextUnder(root, "Data/UI/HealthBar.rml", SampleHealthBarDocumentText());
}

}  // namespace qx::sample
