/*
 * Builds the notice board's page and stores it under the game folder; the page has no data model,
 * so its lines are filled and restyled from outside through their ids and classes.
 */
#include "tools/sample/SampleNoticeDocument.h"

#include "tools/writers/GameFolderWriter.h"

namespace qx::sample {

// The slots run from line_out down to line1 because the column is packed against its bottom end,
// which puts the last element lowest. All six start empty, and an empty slot takes no height, so a
// single notice in line1 sits on the bottom edge. stage-out sets opacity 0 beside its animation:
// once the 1.5s run is over that rule applies, and without it the faded line would show again.
std::string SampleNoticeDocumentText() {
  return R"rml(<rml>
<head>
<title>MonsterDieNotice</title>
<style>
/* The column ends above the hero (the client ends it above the hero's plate); the newest line is its last. */
body { display: block; width: 100%; height: 100%; margin: 0; font-family: sans; pointer-events: none; }
div { display: block; }
#nt_board { position: fixed; left: 0; right: 0; top: 0; height: 41%; display: flex; flex-direction: column;
  justify-content: flex-end; align-items: center; }
.notice-line { white-space: nowrap; font-size: 14dp; font-weight: bold; color: #ffda6a; margin-top: 2dp;
  padding: 1dp 12dp 2dp 12dp; border-radius: 4dp; decorator: horizontal-gradient(#00000040 #000000a0);
  border-bottom: 1dp #d9a03880; }
.notice-line.tone-guild { color: #8ce6aa; border-bottom-color: #5ab47880; }
.notice-line.empty { display: none; }
.notice-line.stage-in { animation: 0.3s cubic-out nt-in; }
.notice-line.stage-2 { opacity: 0.95; }
.notice-line.stage-3 { opacity: 0.88; }
.notice-line.stage-4 { opacity: 0.8; }
.notice-line.stage-5 { opacity: 0.72; }
.notice-line.stage-out { opacity: 0; animation: 1.5s quadratic-in nt-out; }
/* The frame a line was pushed off: the new line waits unseen, then slides in. */
.notice-line.prep.snap { opacity: 0; }
@keyframes nt-in { from { opacity: 0; transform: translateY(15dp); } to { opacity: 1; transform: translateY(0dp); } }
@keyframes nt-out { from { opacity: 0.8; transform: translateY(0dp); } to { opacity: 0; transform: translateY(-12dp); } }
</style>
</head>
<body>
<div id="nt_board">
  <div id="line_out" class="notice-line empty"></div>
  <div id="line5" class="notice-line empty"></div>
  <div id="line4" class="notice-line empty"></div>
  <div id="line3" class="notice-line empty"></div>
  <div id="line2" class="notice-line empty"></div>
  <div id="line1" class="notice-line empty"></div>
</div>
</body>
</rml>
)rml";
}

void WriteSampleNoticeDocument(const std::filesystem::path& root) {
  test::WriteTextUnder(root, "Data/UI/MonsterDieNotice.rml", SampleNoticeDocumentText());
}

}  // namespace qx::sample
