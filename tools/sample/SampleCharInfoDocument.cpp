#include "tools/sample/SampleCharInfoDocument.h"

#include <vector>

#include "tests/support/GameFolderWriter.h"

namespace qx::sample {

std::string SampleCharInfoDocumentText() {
  return R"rml(<rml>
<head>
<title>CharInfo</title>
<style>
body { display: block; width: 100%; height: 100%; margin: 0; font-family: sans; font-size: 12px; color: #e8e0c8;
  pointer-events: none; }
div { display: block; }
#ci_root { position: absolute; box-sizing: border-box; background-color: #0c1420f0; border: 2px #c8a24a;
  border-radius: 6px; }
#ci_name { position: absolute; left: 0px; width: 100%; text-align: center; font-weight: bold; }
#ci_sub { position: absolute; left: 0px; width: 100%; text-align: center; color: #ffffff; }
#ci_head { position: absolute; left: 6%; top: 10%; width: 88%; height: 18%; font-size: 0.9em; background-color: #000000b0; }
.hv { display: block; height: 16%; padding-left: 4%; }
.hv .l { display: inline-block; width: 58%; white-space: nowrap; color: #e6d23c; }
.hv .v { display: inline-block; color: #ffffff; }
#ci_stats { position: absolute; left: 6%; top: 30%; width: 88%; }
.box { display: block; margin-bottom: 4%; }
.box .bh { display: block; height: 1.5em; padding-left: 3%; background-color: #2a3448; }
.box .bn { display: inline-block; width: 60%; font-weight: bold; }
.box .bv { display: inline-block; color: #ffffff; }
.box .ln { display: block; padding-left: 5%; font-size: 0.9em; }
</style>
</head>
<body data-model="CharInfoData">
<div id="ci_root">
  <div id="ci_name" data-style-top="TitleTop" data-style-color="NameColor">{{Name}}</div>
  <div id="ci_sub" data-style-top="SubTop">{{Sub}}</div>
  <div id="ci_head">
    <div class="hv"><div class="l">{{LvLabel}}</div><div class="v">{{Level}}</div></div>
    <div class="hv"><div class="l">{{MlLabel}}</div><div class="v">{{MLevel}}</div></div>
    <div class="hv"><div class="l">{{RsLabel}}</div><div class="v">{{Reset}} / {{GReset}}</div></div>
    <div class="hv"><div class="l">Gear Score</div><div class="v">{{Gear}}</div></div>
    <div class="hv"><div class="l">PK / Guild</div><div class="v">{{Pk}} / {{Guild}}</div></div>
    <div class="hv" data-if="HasPoints"><div class="l">{{PtsLabel}}</div><div class="v">{{Points}}</div></div>
  </div>
  <div id="ci_stats">
    <div class="box" data-for="s : Stats">
      <div class="bh"><div class="bn" data-style-color="s.Color">{{s.Name}}</div><div class="bv">{{s.Value}}</div></div>
      <div class="ln" data-for="l : s.Lines" data-style-color="l.Color">{{l.T}}</div>
    </div>
  </div>
</div>
</body>
</rml>
)rml";
}

void WriteSampleCharInfoDocument(const std::filesystem::path& root) {
  const std::string text = SampleCharInfoDocumentText();
  test::WriteFileUnder(root, "Data/UI/CharInfo.rml", std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace qx::sample
