#include "html/SciterPages.h"

namespace qx::html {

std::string_view SciterEmptyPage() {
  static constexpr char kPage[] =
      "<!DOCTYPE html>\n"
      "<html><head><meta charset=\"utf-8\"/>\n"
      "<style>html, body { margin: 0; padding: 0; width: 100%; height: 100%; background: transparent; }</style>\n"
      "</head><body></body></html>\n";
  return kPage;
}

std::string_view SciterExperimentalPage() {
  // The page's script is a Lua handler, as the client's page engine runs them.
  static constexpr char kPage[] =
      "<!DOCTYPE html>\n"
      "<html><head><meta charset=\"utf-8\"/>\n"
      "<style>\n"
      "html, body { margin: 0; padding: 0; width: 100%; height: 100%; background: transparent; }\n"
      "body { display: flex; align-items: center; justify-content: center; }\n"
      "#panel { width: 420px; padding: 16px; background-color: rgba(10, 14, 20, 0.82); border: 2px #3fbf5f;"
      " color: #e8f0e8; }\n"
      "</style>\n"
      "</head><body>\n"
      "<div id=\"panel\">\n"
      "<h1>Sciter UI Experimental</h1>\n"
      "<p>Overlay HTML/CSS/JS sobre el cliente OpenGL. Esta pantalla es solo la primera prueba de vida.</p>\n"
      "<button id=\"hello-button\" onclick=\"page.set_text('status', 'Click recibido desde Sciter.JS')\">"
      "Probar boton</button>\n"
      "<p id=\"status\">Esperando interaccion...</p>\n"
      "</div>\n"
      "</body></html>\n";
  return kPage;
}

}  // namespace qx::html
