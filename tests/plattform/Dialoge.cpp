#include "Dialoge.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

std::string Utf8(const QString& s) { return s.toUtf8().toStdString(); }

}  // namespace

Dialoge::Dialoge() {
  timer_.setInterval(5);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Pruefen(); });
  timer_.start();
}

Dialoge::~Dialoge() {
  timer_.stop();
  EXPECT_EQ(geplant_.size(), 0u) << "planned dialog answers left unused";
}

void Dialoge::Antworte(std::string knopfText, std::function<void()> solangeOffen) {
  geplant_.push_back({Antwort::Art::knopf, std::move(knopfText), Qt::Key_unknown, std::move(solangeOffen)});
}

void Dialoge::AntworteMitTaste(Qt::Key taste) { geplant_.push_back({Antwort::Art::taste, {}, taste, {}}); }

void Dialoge::Schliesse() { geplant_.push_back({Antwort::Art::schliessen, {}, Qt::Key_unknown, {}}); }

void Dialoge::Pruefen() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box || !box->isVisible() || box->property("beantwortet").toBool()) return;
  box->setProperty("beantwortet", true);

  GesehenerDialog dialog;
  dialog.titel = Utf8(box->windowTitle());
  dialog.text = Utf8(box->text());
  dialog.symbol = box->icon();
  for (QAbstractButton* knopf : box->buttons()) dialog.knoepfe.push_back(Utf8(knopf->text()));
  if (box->defaultButton()) dialog.standardKnopf = Utf8(box->defaultButton()->text());
  if (box->escapeButton()) dialog.escapeKnopf = Utf8(box->escapeButton()->text());
  gesehen_.push_back(dialog);

  if (geplant_.empty()) {
    ADD_FAILURE() << "unexpected dialog \"" << dialog.titel << "\": " << dialog.text;
    box->reject();
    return;
  }
  const Antwort antwort = geplant_.front();
  geplant_.pop_front();
  // It may run the event loop: the box is marked answered, so this check passes it by meanwhile.
  if (antwort.solangeOffen) antwort.solangeOffen();
  switch (antwort.art) {
    case Antwort::Art::knopf:
      for (QAbstractButton* knopf : box->buttons()) {
        if (Utf8(knopf->text()) == antwort.knopfText) {
          QTest::mouseClick(knopf, Qt::LeftButton);
          return;
        }
      }
      ADD_FAILURE() << "dialog has no button \"" << antwort.knopfText << "\"";
      box->reject();
      return;
    case Antwort::Art::taste: {
      QWidget* ziel = box->focusWidget() ? box->focusWidget() : box;
      QTest::keyClick(ziel, antwort.taste);
      return;
    }
    case Antwort::Art::schliessen:
      box->close();
      return;
  }
}
