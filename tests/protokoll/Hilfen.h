#pragma once
// Shared fixtures of the protocol tests: literal series, reading a PDF back as text, the contents of
// a folder, and answering modal dialogs.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QApplication>
#include <QDialog>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "protokoll/ProtokollDaten.h"

// Replaces every · by a blank, so that blanks in literal texts are countable.
std::string Blanks(const char* text);

// The series of 999.5, 1000.5 and 1001.0 taken over with one decimal, load 1000, maximum capacity
// 2000, unit g, and the result texts the window shows for it; requested on 15.12.2026 at 14:32.
// Prepared for drawing: a test that changes the series, the settings or the verdict prepares anew.
ProtokollDaten DreiWerte();

// A series of `anzahl` lines with distinct values 900.1, 900.2, … (one decimal, load 1000, unit g).
ProtokollDaten VieleWerte(int anzahl);
// The text of line `nr` (1-based) of VieleWerte as pdftotext shows it, blanks collapsed:
// e.g. "1 900.1 g -99.9 g".
QString VieleWerteZeile(int nr);

// The text of each page of a PDF by `pdftotext -layout`, every run of blanks collapsed to one blank.
QStringList PdfSeiten(const QString& pfad);

// A word of a PDF page as `pdftotext -bbox` boxes it.
struct Wortbox {
  QString text;
  QRectF box;  // in points, y downwards
};

struct Seite {
  QSizeF groesse;
  std::vector<Wortbox> woerter;
};

// The output of pdftotext run with `argumente`; a failure is a test failure.
QByteArray PdfToText(const QStringList& argumente);
// Every page of a PDF with the boxes of its words.
std::vector<Seite> Boxen(const QString& pfad);
// `text` without any white space.
QString OhneBlanks(QString text);

// Every file below `ordner`, relative paths with sizes, to compare a folder before and after.
QStringList Ordnerinhalt(const QString& ordner);

// A full disk, made real for root too: the file size limit makes every write beyond it fail.
// While it lives.
class Dateigroessengrenze {
 public:
  explicit Dateigroessengrenze(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &alt_);
    alterHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit neu = alt_;
    neu.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &neu);
  }
  ~Dateigroessengrenze() {
    setrlimit(RLIMIT_FSIZE, &alt_);
    std::signal(SIGXFSZ, alterHandler_);
  }

 private:
  rlimit alt_{};
  void (*alterHandler_)(int) = nullptr;
};

// Runs `antwort` on the first modal widget of type T once it shows; gives up after five seconds,
// rejecting whatever modal dialog is open, so that a test never blocks.
template <class T>
void BeiModalem(std::function<void(T*)> antwort) {
  auto* timer = new QTimer;
  auto* gestartet = new int(0);
  QObject::connect(timer, &QTimer::timeout, [timer, gestartet, antwort] {
    if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      delete gestartet;
      antwort(w);
    } else if (++*gestartet > 500) {
      timer->stop();
      timer->deleteLater();
      delete gestartet;
      ADD_FAILURE() << "expected dialog did not appear";
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    }
  });
  timer->start(10);
}
