#include "plattform/TFormularDialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "plattform/Anwendungsdienste.h"
#include "plattform/QtBruecke.h"

namespace {

void Geschuetzt(const std::function<void()>& was) {
  if (was) BewachtAusfuehren([&was](TObject*) { was(); }, nullptr);
}

}  // namespace

struct TFormularDialog::Fenster {
  QDialog dialog;
  QFormLayout* zeilen = nullptr;
  QHBoxLayout* knoepfe = nullptr;
  QLabel* hinweis = nullptr;
};

TFormularDialog::TFormularDialog(std::string name, std::string_view caption)
    : fenster_(std::make_unique<Fenster>()) {
  QDialog& d = fenster_->dialog;
  d.setObjectName(ZuQString(name));
  d.setWindowTitle(ZuQString(caption));
  auto* aussen = new QVBoxLayout(&d);
  fenster_->zeilen = new QFormLayout;
  aussen->addLayout(fenster_->zeilen);
  fenster_->knoepfe = new QHBoxLayout;
  aussen->addLayout(fenster_->knoepfe);
  fenster_->hinweis = new QLabel(&d);
  fenster_->hinweis->setObjectName(QStringLiteral("Hinweis"));
  fenster_->hinweis->setTextFormat(Qt::PlainText);
  fenster_->hinweis->setWordWrap(true);
  aussen->addWidget(fenster_->hinweis);
  auto* okAbbrechen = new QDialogButtonBox(&d);
  okAbbrechen->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)
      ->setObjectName(QStringLiteral("OK"));
  okAbbrechen->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole)
      ->setObjectName(QStringLiteral("Abbrechen"));
  aussen->addWidget(okAbbrechen);
  QObject::connect(okAbbrechen, &QDialogButtonBox::accepted, &d, [this] {
    // A check that stops with an error keeps the dialog open.
    bool schliessen = !BeiOk;
    if (BeiOk) Geschuetzt([&] { schliessen = BeiOk(); });
    if (schliessen) fenster_->dialog.accept();
  });
  QObject::connect(okAbbrechen, &QDialogButtonBox::rejected, &d, &QDialog::reject);
}

TFormularDialog::~TFormularDialog() = default;

void TFormularDialog::AddText(std::string name, std::string_view beschriftung, std::string_view text) {
  auto* feld = new QLineEdit(ZuQString(text), &fenster_->dialog);
  feld->setObjectName(ZuQString(name));
  feld->setAccessibleName(ZuQString(beschriftung));
  fenster_->zeilen->addRow(ZuQString(beschriftung), feld);
}

void TFormularDialog::AddAuswahl(std::string name, std::string_view beschriftung,
                                 const std::vector<std::string>& eintraege, std::string_view text,
                                 bool freierText) {
  auto* liste = new QComboBox(&fenster_->dialog);
  liste->setObjectName(ZuQString(name));
  liste->setAccessibleName(ZuQString(beschriftung));
  liste->setEditable(freierText);
  for (const std::string& eintrag : eintraege) liste->addItem(ZuQString(eintrag));
  const int index = liste->findText(ZuQString(text));
  if (index >= 0)
    liste->setCurrentIndex(index);
  else if (freierText)
    liste->setCurrentText(ZuQString(text));
  fenster_->zeilen->addRow(ZuQString(beschriftung), liste);
}

void TFormularDialog::AddKnopf(std::string name, std::string_view caption, std::function<void()> beiKlick) {
  auto* knopf = new QPushButton(ZuQString(caption), &fenster_->dialog);
  knopf->setObjectName(ZuQString(name));
  knopf->setAutoDefault(false);
  fenster_->knoepfe->addWidget(knopf);
  QObject::connect(knopf, &QPushButton::clicked, knopf,
                   [beiKlick = std::move(beiKlick)] { Geschuetzt(beiKlick); });
}

std::string TFormularDialog::Text(std::string_view name) const {
  const QString qname = ZuQString(name);
  if (const auto* feld = fenster_->dialog.findChild<QLineEdit*>(qname, Qt::FindDirectChildrenOnly))
    return ZuUtf8(feld->text());
  if (const auto* liste = fenster_->dialog.findChild<QComboBox*>(qname, Qt::FindDirectChildrenOnly))
    return ZuUtf8(liste->currentText());
  return {};
}

void TFormularDialog::SetHinweis(std::string_view text) { fenster_->hinweis->setText(ZuQString(text)); }

std::string TFormularDialog::Hinweis() const { return ZuUtf8(fenster_->hinweis->text()); }

bool TFormularDialog::Execute() {
  QDialog& d = fenster_->dialog;
  d.setParent(Anwendung().dialogEltern ? Anwendung().dialogEltern() : nullptr, d.windowFlags() | Qt::Dialog);
  return d.exec() == QDialog::Accepted;
}
