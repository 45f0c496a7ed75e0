#include "plattform/Meldungsfenster.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>
#include <map>

#include "plattform/QtBruecke.h"

namespace {

bool programmendet = false;
std::vector<QMessageBox*> offeneBoxen;  // the innermost last

class ZentrierteMeldung : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect flaeche = screen->geometry();
      move(flaeche.center() - rect().center());
    }
  }
};

}  // namespace

void MeldungenSchliessen() {
  programmendet = true;
  for (QMessageBox* box : offeneBoxen) box->done(kUnbeantwortet);
}

int ZeigeMeldung(QWidget* eltern, std::string_view titel, std::string_view text, QMessageBox::Icon symbol,
                 const std::vector<Meldungsknopf>& knoepfe, int standardKnopf, int escapeKnopf) {
  ZentrierteMeldung box(symbol, ZuQString(titel), ZuQString(text), QMessageBox::NoButton, eltern);
  box.setWindowModality(Qt::ApplicationModal);
  box.setTextFormat(Qt::PlainText);
  std::map<QAbstractButton*, int> ergebnisse;
  for (const Meldungsknopf& knopf : knoepfe) {
    // One role for all keeps the buttons in the order given.
    QPushButton* button = box.addButton(knopf.text, QMessageBox::ActionRole);
    ergebnisse[button] = knopf.ergebnis;
    if (knopf.ergebnis == standardKnopf) box.setDefaultButton(button);
    if (knopf.ergebnis == escapeKnopf) box.setEscapeButton(button);
  }
  if (programmendet) return kUnbeantwortet;
  offeneBoxen.push_back(&box);
  box.exec();
  offeneBoxen.erase(std::find(offeneBoxen.begin(), offeneBoxen.end(), &box));
  if (programmendet) return kUnbeantwortet;
  const auto gedrueckt = ergebnisse.find(box.clickedButton());
  return gedrueckt != ergebnisse.end() ? gedrueckt->second : escapeKnopf;
}
