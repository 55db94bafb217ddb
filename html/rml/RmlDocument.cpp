/*
 * Loads an RML document and keeps its styles, animations and layout current. Loading cleans the
 * text, parses it as XML, feeds the head's styles to the sheet in document order and then fills a
 * new body tree; trouble on the way becomes a warning. From then on Update restyles, samples
 * animations and lays out, in that order. The first two steps raise layoutStale_ when boxes may
 * move, and the last one clears it.
 */
#include "html/rml/RmlDocument.h"

#include <pugixml.hpp>

#include <cstdint>
#include <set>

#include "html/rml/LayoutEngine.h"
#include "html/rml/RmlMarkup.h"
#include "html/rml/RmlAnimator.h"
#include "html/rml/StyleCascade.h"
#include "html/rml/RmlValuelessAttributes.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogWrite.h"

namespace qx::rml {
namespace {

constexpr size_t kMaxDocumentBytes = 8u << 20;
constexpr int kMaxLinkedSheets = 32;
constexpr size_t kMaxDocumentWarnings = 64;

// Continuation bytes have the top bits 10, that is 0x80 to 0xBF.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

int RepairUtf8(std::string& text) {
  std::string out;
  int repaired = 0;
  size_t i = 0;
  bool changed = false;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte gives the sequence's length, and min is the smallest code that needs that
    // length. Length stays 0 for a stray continuation byte or a lead of 0xF8 and above.
    size_t length = 0;
    uint32_t min = 0;
    if (c < 0x80) length = 1;
    else if ((c & 0xE0) == 0xC0) { length = 2; min = 0x80; }
    else if ((c & 0xF0) == 0xE0) { length = 3; min = 0x800; }
    else if ((c & 0xF8) == 0xF0) { length = 4; min = 0x10000; }
    // A sequence cut off by the end of the text fails here, before the loop would read past it.
    bool ok = length > 0 && i + length <= text.size();
    // The shift leaves the lead byte's payload bits: 0x1F, 0x0F and 0x07 for lengths 2, 3 and 4.
    // C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
    uint32_t code = length == 1 ? c : (c & (0x7F >> length));
    for (size_t k = 1; ok && k < length; ++k) {
      const auto n = static_cast<unsigned char>(text[i + k]);
      ok = IsContinuation(n);
      code = (code << 6) | (n & 0x3F);
    }
    // Refuses overlong forms, surrogates and codes past the Unicode range. C0 AF decodes to 0x2F,
    // below the minimum of 0x80 for two bytes.
    if (ok && length > 1) ok = code >= min && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
    if (!ok) {
      // The copy starts at the first bad byte; well-formed text is never copied.
      if (!changed) {
        out.assign(text, 0, i);
        changed = true;
      }
      out += "\xEF\xBF\xBD";
      ++repaired;
      // Steps one byte, not the claimed length, so a good character after a broken lead survives.
      // E2 82 followed by "A" gives two replacements and the "A".
      ++i;
      continue;
    }
    if (changed) out.append(text, i, length);
    i += length;
  }
  if (changed) text = std::move(out);
  return repaired;
}

bool ReadThroughDataFiles(const std::string& path, std::string& out) {
  std::vector<uint8_t> bytes;
  if (!qx::client::data::ReadDataFile(path, bytes)) return false;
  out.assign(bytes.begin(), bytes.end());
  return true;
}

std::string ResolveRelativePath(std::string_view fromFile, std::string_view href) {
  // A leading slash means the path starts at the root: the slash goes and fromFile is ignored. A
  // lone "/" gives an empty string.
  if (!href.empty() && (href.front() == '/' || href.front() == '\\')) return std::string(href.substr(1));
  const size_t slash = fromFile.find_last_of("/\\");
  if (slash == std::string_view::npos) return std::string(href);
  std::string out(fromFile.substr(0, slash + 1));
  out += href;
  return out;
}

Document::Document() : body_(std::make_unique<Element>("body")) {}

void Document::Warn(std::string text) {
  // Past the limit a warning is neither logged nor kept.
  if (warnings_.size() >= kMaxDocumentWarnings) return;
  ClientLogWrite("[RML] %s: %s\r\n", path_.c_str(), text.c_str());
  warnings_.push_back(std::move(text));
}

std::vector<std::string> Document::AllWarnings() const {
  std::vector<std::string> all = warnings_;
  all.insert(all.end(), sheet_.Warnings().begin(), sheet_.Warnings().end());
  return all;
}

void Document::AddStyleSheetText(std::string_view text, std::string_view path) {
  sheet_.Parse(text, path);
  // New rules alone do not move the stale count, and without this mark UpdateStyles could return
  // early and not apply them.
  body_->MarkSubtreeStale();
}

bool Document::LoadFromFile(const std::string& path, const FileReader& reader) {
  std::string text;
  if (!reader(path, text)) {
    // Set before warning, since Warn logs path_.
    path_ = path;
    Warn("cannot be read");
    return false;
  }
  return LoadFromText(text, path, reader);
}

bool Document::LoadFromText(std::string_view input, std::string_view path, const FileReader& reader) {
  path_ = path;
  reader_ = reader;
  body_ = std::make_unique<Element>("body");
  title_.clear();
  layoutStale_ = true;
  if (input.size() > kMaxDocumentBytes) {
    Warn("document larger than 8 MiB refused");
    return false;
  }
  std::string text(input);
  if (const int repaired = RepairUtf8(text); repaired > 0) {
    Warn("broken UTF-8 replaced in " + std::to_string(repaired) + " places");
  }
  // Has to come before the XML parser, which treats an attribute without a value as an error.
  AddMissingAttributeValues(text);
  pugi::xml_document xml;
  // parse_ws_pcdata keeps text made of blanks alone, which pugixml drops by default; the space
  // between two inline elements would be lost.
  const pugi::xml_parse_result parsed =
      xml.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
  // pugixml keeps the nodes read before an error, so loading goes on with them. The offset counts
  // in the repaired text, not in the input.
  if (!parsed) {
    Warn(std::string("XML error at byte ") + std::to_string(parsed.offset) + ": " + parsed.description());
  }
  pugi::xml_node rml = xml.child("rml");
  if (!rml) {
    // A fragment without the rml root is still read as a body.
    rml = xml;
  }

  std::set<std::string> linked;
  for (pugi::xml_node head : rml.children("head")) {
    for (pugi::xml_node node : head.children()) {
      const std::string name = ToLowerAscii(node.name());
      if (name == "title") {
        title_ = node.text().get();
      } else if (name == "style") {
        sheet_.Parse(node.text().get(), path_ + " <style>");
      } else if (name == "link") {
        const std::string type = ToLowerAscii(node.attribute("type").value());
        const std::string href = node.attribute("href").value();
        if (type != "text/rcss" || href.empty()) continue;
        const std::string resolved = ResolveRelativePath(path_, href);
        // A sheet linked twice is parsed at its first place only. The path is entered before it is
        // read, so unreadable sheets count towards the limit too.
        if (!linked.insert(resolved).second) continue;
        if (static_cast<int>(linked.size()) > kMaxLinkedSheets) {
          Warn("more than 32 linked sheets; " + href + " ignored");
          continue;
        }
        std::string sheetText;
        if (!reader(resolved, sheetText)) {
          Warn("linked sheet " + href + " cannot be read");
          continue;
        }
        sheet_.Parse(sheetText, resolved);
      }
    }
  }

  pugi::xml_node body = rml.child("body");
  if (!body) {
    // A fragment without an rml root fails without this warning.
    if (rml != xml) Warn("no body");
    return false;
  }
  for (pugi::xml_attribute a : body.attributes()) body_->SetAttribute(ToLowerAscii(a.name()), a.value());
  body_->ResolveInlineDecoratorSources(path_);

  AppendXmlChildren(body, *body_, path_, 0, [this](std::string warning) { Warn(std::move(warning)); });
  return true;
}

int Document::UpdateStyles(const LengthContext& context) {
  // These two values change what relative lengths resolve to, so every element has to be restyled.
  if (context.dpRatio != laidOutContext_.dpRatio || context.rootFontSize != laidOutContext_.rootFontSize) {
    body_->MarkSubtreeStale();
    laidOutContext_ = context;
  }
  // Read before the restyle, so a mark made while it runs leaves the counts unequal and the next
  // call walks the tree again. The count belongs to the Element class, so marks in another
  // document also cause a walk.
  const uint64_t generation = Element::StaleGeneration();
  if (generation == styledGeneration_) return 0;
  styledGeneration_ = generation;
  StyleAnimationClock clock{now_, &animated_};
  const int restyled = qx::rml::UpdateStyles(*body_, sheet_, context, &clock);
  if (restyled > 0) layoutStale_ = true;
  return restyled;
}

void Document::UpdateAnimations(const LengthContext& context) {
  bool inheritedChanged = false;
  for (const ElementRef& ref : animated_) {
    Element* e = ref.Get();
    // The list may still name elements that are gone or were taken out of the body; they are
    // skipped here and dropped below.
    if (e == nullptr || !e->IsInside(*body_)) continue;
    const int changes = SampleAnimations(*e, now_);
    if ((changes & kAnimationChangedLayout) != 0) layoutStale_ = true;
    if ((changes & kAnimationChangedInherited) != 0) {
      // Children take the new value from their parent when they restyle.
      for (int i = 0; i < e->ChildCount(); ++i) e->Child(i)->SetStyleStale(true);
      inheritedChanged = true;
    }
  }
  std::erase_if(animated_, [&](const ElementRef& r) {
    Element* e = r.Get();
    return e == nullptr || e->Animations().empty() || !e->IsInside(*body_);
  });
  // Runs after the loop because the restyle is handed animated_ and may change it. Doing it now
  // lets the layout of the same Update see the inherited values.
  if (inheritedChanged) UpdateStyles(context);
}

int Document::AnimatedElementCount() const { return static_cast<int>(animated_.size()); }

bool Document::Update(FontMetrics& fonts, const LengthContext& context, float viewportWidth, float viewportHeight) {
  UpdateStyles(context);
  UpdateAnimations(context);
  // The stored viewport starts at -1, so a first call with a real size lays out in any case.
  if (!layoutStale_ && viewportWidth == laidOutWidth_ && viewportHeight == laidOutHeight_) return false;
  LayoutEngine(fonts, context).Layout(*body_, viewportWidth, viewportHeight);
  laidOutWidth_ = viewportWidth;
  laidOutHeight_ = viewportHeight;
  layoutStale_ = false;
  return true;
}

}  // namespace qx::rml
