/*
 * Provides a document that has no layout of its own: the model supplies the boxes, pictures and
 * texts, and the writer saves the text as it stands.
 */
#include "tools/sample/SampleVaultDocument.h"

#include <vector>

#include "tools/writers/GameFolderWriter.h"

namespace qx::sample {

// Unlike numbers with a unit added here, these positions and sizes reach the style directly, so
// the model must include the unit. Texts follow the pictures and so draw over them; if both
// alignment flags are set, the later rule, right, wins.
std::string SampleVaultDocumentText() {
  // The custom delimiter lets bindings contain a bracket followed by a quote without ending the
  // literal.
  return R"rml(<rml>
<head>
<title>BauWin</title>
<style>
body { display: block; width: 100%; height: 100%; margin: 0; font-family: sans; pointer-events: none; }
div { display: block; }
#bau_root { position: absolute; }
.pic { position: absolute; }
.txt { position: absolute; white-space: nowrap; }
.txt.center { text-align: center; }
.txt.right { text-align: right; }
.txt.bold { font-weight: bold; }
</style>
</head>
<body data-model="BauWinData">
<div id="bau_root" data-style-left="L" data-style-top="T" data-style-width="W" data-style-height="H"
  data-style-font-size="Fs">
  <div class="pic" data-for="i : Imgs" data-style-left="i.L" data-style-top="i.T" data-style-width="i.W"
    data-style-height="i.H" data-style-decorator="'image(' + i.S + ')'"></div>
  <div class="txt" data-for="t : Texts" data-style-left="t.L" data-style-top="t.T" data-style-width="t.W"
    data-style-height="t.H" data-style-color="t.C" data-class-center="t.A" data-class-right="t.R"
    data-class-bold="t.B">{{t.X}}</div>
</div>
</body>
</rml>
)rml";
}

void WriteSampleVaultDocument(const std::filesystem::path& root) {
  const std::string text = SampleVaultDocumentText();
  test::WriteTextUnder(root, "Data/UI/BauWin.rml", text);
}

}  // namespace qx::sample
