/*
 * Holds the reconnect page as a fixed text and writes it into the sample folder. The page has no
 * data model: its title, seconds, step, hint and stage elements are empty and carry ids, so
 * whoever shows it has to fill them by id. Its look is switched by classes, with open, done and
 * st1 to st4 on rc_root, and ok and cur on the single stages.
 */
#include "tools/sample/SampleReconnectDocument.h"

#include "tools/writers/GameFolderWriter.h"

namespace qx::sample {

// The transitions sit on the base rules, so the fade and the panel's growth from 0.96 to full size
// run both when open is added and when it is taken away. Without open the page is still laid out,
// just at opacity 0, and pointer-events: none on the body lets clicks through. st0 has no rule, so
// the ring then keeps its base blue. The ring is 54dp plus two borders of 3dp, 60dp in all, which
// matches rc-timer and rc-count and keeps the number in its middle.
std::string SampleReconnectDocumentText() {
  // rc_fill starts as a full bar. Its width is a share of rc-track, so half the budget left would
  // be a width of 50%, whatever size the panel has.
  return R"rml(<rml>
<head>
<title>Reconnect</title>
<style>
/* The panel stands above the middle, clear of the HUD and the notices under it. */
body { display: block; width: 100%; height: 100%; margin: 0; font-family: sans; pointer-events: none; }
div { display: block; }
#rc_root { position: fixed; left: 0; top: 0; right: 0; bottom: 0; display: flex; justify-content: center;
  align-items: center; background-color: #00000073; opacity: 0; transition: opacity 0.3s cubic-out; }
#rc_root.open { opacity: 1; }
#rc_panel { position: relative; width: 500dp; margin-bottom: 110dp; padding: 14dp 20dp 14dp 20dp; border: 1px #9e814ecc;
  border-top: 2dp #d6b472; border-radius: 8dp; decorator: vertical-gradient(#151923f4 #0b0e14f8);
  box-shadow: #000000b0 0 6dp 16dp 2dp; transform: translateY(-8dp) scale(0.96); transition: transform 0.3s cubic-out; }
#rc_root.open #rc_panel { transform: translateY(0dp) scale(1.0); }
#rc_title { text-align: center; font-size: 17dp; font-weight: bold; color: #ffd278; white-space: nowrap; }
#rc_root.done #rc_title { color: #78dc8c; }
.rc-main { display: flex; flex-direction: row; align-items: center; margin-top: 10dp; }
.rc-timer { position: relative; width: 60dp; height: 60dp; margin-right: 16dp; }
.rc-ring { position: absolute; left: 0dp; top: 0dp; width: 54dp; height: 54dp; border: 3dp #6ab4ff;
  border-radius: 30dp; background-color: #0d1118; animation: 1.1s cubic-in-out infinite alternate rc-pulse; }
#rc_root.st1 .rc-ring { border-color: #8cc8ff; }
#rc_root.st2 .rc-ring { border-color: #78dc8c; }
#rc_root.st3 .rc-ring { border-color: #a0f0b4; }
#rc_root.st4 .rc-ring { border-color: #ffd278; }
.rc-count { position: absolute; left: 0dp; top: 0dp; width: 60dp; height: 60dp; display: flex; flex-direction: row;
  justify-content: center; align-items: center; }
#rc_sec { font-size: 20dp; font-weight: bold; color: #ffffff; }
.rc-unit { font-size: 12dp; color: #9ea7b6; margin-left: 2dp; }
.rc-info { flex: 1; }
#rc_step { font-size: 17dp; color: #ffffff; white-space: nowrap; }
.rc-hint { margin-top: 4dp; font-size: 12dp; color: #9ea7b6; white-space: nowrap; }
.rc-stages { display: flex; flex-direction: row; justify-content: center; margin-top: 10dp; }
.rc-stage { font-size: 12dp; color: #737882; white-space: nowrap; }
.rc-stage.ok { color: #78dc8c; }
.rc-stage.cur { color: #b4e0ff; font-weight: bold; }
.rc-sep { font-size: 12dp; color: #5a5f69; margin: 0dp 6dp; }
.rc-track { margin-top: 12dp; margin-bottom: 4dp; height: 12dp; border: 1px #3a4150; border-radius: 6dp; background-color: #07090ef2; }
#rc_fill { width: 100%; height: 100%; border-radius: 5dp; decorator: horizontal-gradient(#3a78d0 #6ab4ff); }
#rc_root.done #rc_fill { decorator: horizontal-gradient(#2f9a52 #78dc8c); }
@keyframes rc-pulse { from { opacity: 1; } to { opacity: 0.45; } }
</style>
</head>
<body>
<div id="rc_root">
  <div id="rc_panel">
    <div id="rc_title"></div>
    <div class="rc-main">
      <div class="rc-timer">
        <div class="rc-ring"></div>
        <div class="rc-count"><div id="rc_sec"></div><div class="rc-unit">s</div></div>
      </div>
      <div class="rc-info">
        <div id="rc_step"></div>
        <div id="rc_left" class="rc-hint"></div>
      </div>
    </div>
    <div class="rc-stages">
      <div id="rc_s0" class="rc-stage"></div><div class="rc-sep">&gt;</div>
      <div id="rc_s1" class="rc-stage"></div><div class="rc-sep">&gt;</div>
      <div id="rc_s2" class="rc-stage"></div><div class="rc-sep">&gt;</div>
      <div id="rc_s3" class="rc-stage"></div>
    </div>
    <div class="rc-track"><div id="rc_fill"></div></div>
  </div>
</div>
</body>
</rml>
)rml";
}

void WriteSampleReconnectDocument(const std::filesystem::path& root) {
  test::WriteTextUnder(root, "Data/UI/Reconnect.rml", SampleReconnectDocumentText());
}

}  // namespace qx::sample
