// The Sciter host's built-in pages (the empty page that closes a document,
// the experimental page of a failed start-up document) and the external
// pages it tries before the experimental one.
#pragma once

#include <string_view>

namespace qx::html {

inline constexpr char16_t kSciterEmptyPageBase[] = u"this://app/htmlui-empty/";
inline constexpr char16_t kSciterExperimentalPageBase[] = u"this://app/sciter-experimental/";

// A transparent HTML5 page with an empty body and no margins.
std::string_view SciterEmptyPage();
// A transparent page with one centred panel, a button and a status line
// that the page's script changes when the button is clicked.
std::string_view SciterExperimentalPage();

// The external pages, game paths in the order they are tried.
inline constexpr const char* kSciterExternalPages[] = {
    "Data\\SciterUI\\Ranking\\index.html",
    "Data\\SciterUI\\Market\\index.html",
};

}  // namespace qx::html
