#include "plattform/Fensterplatz.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <charconv>
#include <optional>

#include "plattform/TEinstellungen.h"

namespace {

// The value itself, or the nearest end of [unten, oben]; `unten` where the range is empty.
int Geklemmt(int wert, int unten, int oben) { return std::max(unten, std::min(wert, oben)); }

long long Ueberdeckung(const TRect& a, const TRect& b) {
  const long long breite = std::min(a.Right(), b.Right()) - std::max(a.Left, b.Left);
  const long long hoehe = std::min(a.Bottom(), b.Bottom()) - std::max(a.Top, b.Top);
  return breite > 0 && hoehe > 0 ? breite * hoehe : 0;
}

bool Enthaelt(const TRect& aussen, const TRect& innen) {
  return innen.Left >= aussen.Left && innen.Top >= aussen.Top && innen.Right() <= aussen.Right() &&
         innen.Bottom() <= aussen.Bottom();
}

TRect AlsTRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

std::string Schluessel(const std::string& name) { return "Fensterplatz/" + name; }

// "links,oben" as PlatzMerken writes it.
std::optional<TPoint> PlatzLesen(const std::string& text) {
  TPoint p;
  const char* ende = text.data() + text.size();
  auto [komma, fehler] = std::from_chars(text.data(), ende, p.X);
  if (fehler != std::errc() || komma == ende || *komma != ',') return std::nullopt;
  auto [rest, fehler2] = std::from_chars(komma + 1, ende, p.Y);
  if (fehler2 != std::errc() || rest != ende) return std::nullopt;
  return p;
}

}  // namespace

TPoint PlatzNeben(const TRect& haupt, int breite, int hoehe, const TRect& flaeche) {
  const int xMax = flaeche.Right() - breite;
  const int yMax = flaeche.Bottom() - hoehe;
  const TPoint seiten[] = {
      {haupt.Right(), Geklemmt(haupt.Top, flaeche.Top, yMax)},        // right
      {haupt.Left - breite, Geklemmt(haupt.Top, flaeche.Top, yMax)},  // left
      {Geklemmt(haupt.Left, flaeche.Left, xMax), haupt.Bottom()},     // below
      {Geklemmt(haupt.Left, flaeche.Left, xMax), haupt.Top - hoehe},  // above
  };
  for (const TPoint& p : seiten)
    if (Enthaelt(flaeche, {p.X, p.Y, breite, hoehe})) return p;
  std::optional<TPoint> bester;
  long long kleinste = 0;
  for (const TPoint& seite : seiten) {
    const TPoint p{Geklemmt(seite.X, flaeche.Left, xMax), Geklemmt(seite.Y, flaeche.Top, yMax)};
    const long long deckt = Ueberdeckung(haupt, {p.X, p.Y, breite, hoehe});
    if (!bester || deckt < kleinste) {
      bester = p;
      kleinste = deckt;
    }
  }
  return *bester;
}

bool GanzAufEinemBildschirm(const TRect& fenster, const std::vector<TRect>& bildschirme) {
  return std::any_of(bildschirme.begin(), bildschirme.end(),
                     [&fenster](const TRect& b) { return Enthaelt(b, fenster); });
}

TPoint ErsterPlatz(const std::string& name, int breite, int hoehe, const QWidget& haupt) {
  if (const auto gemerkt = PlatzLesen(TSettings().ReadString(Schluessel(name)))) {
    std::vector<TRect> bildschirme;
    for (const QScreen* screen : QGuiApplication::screens())
      bildschirme.push_back(AlsTRect(screen->geometry()));
    if (GanzAufEinemBildschirm({gemerkt->X, gemerkt->Y, breite, hoehe}, bildschirme)) return *gemerkt;
  }
  const QScreen* screen = haupt.screen() ? haupt.screen() : QGuiApplication::primaryScreen();
  const TRect flaeche = screen ? AlsTRect(screen->availableGeometry()) : TRect{0, 0, breite, hoehe};
  return PlatzNeben(AlsTRect(haupt.frameGeometry()), breite, hoehe, flaeche);
}

void PlatzMerken(const std::string& name, const QWidget& fenster) {
  const QPoint ecke = fenster.frameGeometry().topLeft();
  TSettings().WriteString(Schluessel(name), std::to_string(ecke.x()) + "," + std::to_string(ecke.y()));
}
