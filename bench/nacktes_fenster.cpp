// The least a Qt program with the main window's make-up does at start (bench_fensterstart): a window
// of 42 controls of the same kinds, places and fonts (labels, edits, a combo box, a spin box, two
// panels, a list, buttons, a picture) under a menu bar of four menus, and nothing else.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStyleFactory>

#include "plattform/ErstesBild.h"

namespace {

// Builds a fixed main window and enters the event loop. Menue fills the menu bar from lists of
// texts; Neu creates a control, places it by absolute coordinates and gives it a font, which comes
// from Arial except for the list. There are no layouts and no signal connections, so the controls
// keep their places and start values until someone types or clicks.
QFont Arial(int pixel, bool fett) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixel);
  font.setBold(fett);
  return font;
}

// T needs a constructor that takes the parent widget. The position counts from the top left corner
// of eltern, not of the window. eltern deletes the control, so callers must not delete the
// returned pointer.
template <class T>
T* Neu(QWidget* eltern, int links, int oben, int breite, int hoehe, const QFont& font) {
  auto* widget = new T(eltern);
  widget->setGeometry(links, oben, breite, hoehe);
  widget->setFont(font);
  return widget;
}

// An entry whose first character is '-' becomes a separator, whatever follows it. An '&' marks the
// next letter as the keyboard mnemonic.
void Menue(QMenuBar& leiste, const char* titel, std::initializer_list<const char*> eintraege) {
  QMenu* menue = leiste.addMenu(QString::fromUtf8(titel));
  for (const char* eintrag : eintraege) {
    if (*eintrag == '-')
      menue->addSeparator();
    else
      menue->addAction(QString::fromUtf8(eintrag));
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication anwendung(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QMainWindow fenster;
  fenster.setWindowTitle(QStringLiteral("Erfassung und Auswertung von Messwerten"));
  fenster.resize(740, 539);

  QMenuBar* leiste = fenster.menuBar();
  Menue(*leiste, "&Datei",
        {"&Neu", "Ö&ffnen…", "&Zuletzt geöffnet", "-", "&Speichern", "Speichern &unter…", "&Exportieren…",
         "-", "&Protokoll…", "-", "&Beenden"});
  Menue(*leiste, "&Bearbeiten", {"&Rückgängig", "&Wiederherstellen", "-", "&Kopieren", "&Einfügen"});
  Menue(*leiste, "&Waage", {"&Verbinden…", "&Trennen", "-", "&Einstellungen…"});
  Menue(*leiste, "&Prüfung", {"&Genauigkeitsklasse…", "&Prüfbericht…"});

  auto* flaeche = new QWidget;
  flaeche->setAutoFillBackground(true);
  // This is a copy, so the colour takes effect only through setPalette() below; a plain child
  // widget paints it only because autoFillBackground is on.
  QPalette palette = flaeche->palette();
  palette.setColor(QPalette::Window, QColor(0, 128, 128));
  flaeche->setPalette(palette);
  fenster.setCentralWidget(flaeche);

  // 42 controls: a picture, 26 labels, a combo box, 6 edits, a spin box, 2 panels, a list, 4 buttons.
  Neu<QLabel>(flaeche, 144, 288, 121, 57, Arial(11, false));
  const QFont weiss13 = Arial(13, true);
  const QFont navy16 = Arial(16, false);
  const QFont purpur19 = Arial(19, true);
  const char* oben[] = {
      "Einheit:", "Nachkomma-Stellen:",    "Höhstlast:", "g", "statische Anzeige:", "g", "Last:",
      "g",        "dynamische Messreihe:", "Messwert:",  "g"};
  int y = 16;
  for (const char* text : oben) {
    Neu<QLabel>(flaeche, 16, y, 180, 19, weiss13)->setText(QString::fromUtf8(text));
    y += 20;
  }
  auto* ergebnisse = Neu<QFrame>(flaeche, 16, 184, 401, 289, Arial(11, false));
  ergebnisse->setFrameShape(QFrame::Panel);
  ergebnisse->setFrameShadow(QFrame::Raised);
  const char* namen[] = {"Zahl der Wägungen:", "min. Anzeige:",           "max. Anzeige:",     "Mittelwert:",
                         "Abw. des Mittelw.:", "Standardabweichung (s):", "math. Abweichung.:"};
  // From here y counts inside the results frame. The seven names step by 36 (12 to 228), the eight
  // numbers by 30 (12 to 222).
  y = 12;
  for (const char* text : namen) {
    Neu<QLabel>(ergebnisse, 16, y, 233, 22, navy16)->setText(QString::fromUtf8(text));
    y += 36;
  }
  for (int i = 0; i < 8; ++i) {
    auto* zahl = Neu<QLabel>(ergebnisse, 300, 12 + 30 * i, 61, 22, purpur19);
    zahl->setAlignment(Qt::AlignRight);
    zahl->setText(QStringLiteral("0"));
  }
  // Counted as the second panel beside the results frame, not among the 26 labels (11 + 7 + 8).
  auto* titel = Neu<QLabel>(flaeche, 24, 8, 385, 57, Arial(35, false));
  titel->setAutoFillBackground(true);
  titel->setAlignment(Qt::AlignCenter);
  titel->setText(QStringLiteral("Dynamisches Wägen"));

  auto* einheit = Neu<QComboBox>(flaeche, 120, 80, 41, 24, weiss13);
  einheit->addItems({QStringLiteral("g"), QStringLiteral("kg"), QStringLiteral("t")});
  Neu<QLineEdit>(flaeche, 368, 80, 17, 24, weiss13)->setText(QStringLiteral("0"));
  Neu<QSpinBox>(flaeche, 385, 80, 15, 24, Arial(11, false))->setRange(0, 9);
  const QFont eingabe15 = Arial(15, true);
  Neu<QLineEdit>(flaeche, 88, 112, 73, 26, eingabe15)->setText(QStringLiteral("     0.00"));
  Neu<QLineEdit>(flaeche, 328, 144, 73, 26, eingabe15)->setText(QStringLiteral("1000.00"));
  Neu<QLineEdit>(flaeche, 88, 144, 73, 26, eingabe15)->setText(QStringLiteral("1000.00"));
  // 13 is a point size here, unlike the pixel sizes that Arial() sets, so its height in pixels
  // depends on the screen resolution.
  Neu<QListWidget>(flaeche, 448, 64, 265, 377, QFont(QStringLiteral("Courier New"), 13));
  Neu<QLineEdit>(flaeche, 448, 40, 265, 24, weiss13)->setEnabled(false);
  Neu<QLineEdit>(flaeche, 528, 448, 73, 26, eingabe15)->setText(QStringLiteral("1000.00"));
  const char* knoepfe[] = {"übernehmen", "gew. Messwert löschen", "alle Messwerte löschen",
                           "Messergebnisse als Protokoll drucken oder als PDF-Datei speicheren"};
  // A width of 160 and a step of 170 leave gaps of 10; the fourth button ends at 32 + 3 * 170 +
  // 160 = 702, inside the window's 740.
  int x = 32;
  for (const char* text : knoepfe) {
    Neu<QPushButton>(flaeche, x, 480, 160, 25, Arial(11, false))->setText(QString::fromUtf8(text));
    x += 170;
  }

  ErstesBildMelden();
  fenster.show();
  // Runs until the last window closes, which is Qt's default. fenster is then destroyed before
  // anwendung, the order that widgets need.
  return QApplication::exec();
}
