#include "protokoll/ProtokollDialog.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <exception>
#include <new>

#include "dateien/Benutzerordner.h"
#include "protokoll/ProtokollSpeichern.h"
#include "protokoll/ProtokollZeichnen.h"
#include "protokoll/Zeichenpruefung.h"

ProtokollDialog::ProtokollDialog(ProtokollDaten daten, QWidget* parent)
    : QDialog(parent),
      daten_(std::move(daten)),
      vorschauDrucker_(QPrinter::HighResolution),
      pfadFrage_(PdfPfadErfragen),
      druckerFrage_(DruckerErfragen) {
  setWindowTitle(QStringLiteral("Protokoll der Messreihe"));
  ProtokollSeiteEinrichten(vorschauDrucker_);

  vorschau_ = new QPrintPreviewWidget(&vorschauDrucker_, this);
  vorschau_->setObjectName(QStringLiteral("Vorschau_Protokoll"));
  vorschau_->setZoomMode(QPrintPreviewWidget::FitToWidth);
  connect(vorschau_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* drucker) {
    // The preview's own device cannot fail in a way the user could act on.
    abgesichert([&] { (void)ProtokollZeichnen(*drucker, daten_); });
  });

  auto* knoepfe = new QDialogButtonBox(this);
  auto* knopfDrucken = knoepfe->addButton(QStringLiteral("Drucken…"), QDialogButtonBox::ActionRole);
  auto* knopfSpeichern =
      knoepfe->addButton(QStringLiteral("Als PDF speichern…"), QDialogButtonBox::ActionRole);
  auto* knopfAbbrechen = knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
  knopfDrucken->setObjectName(QStringLiteral("Button_Drucken"));
  knopfSpeichern->setObjectName(QStringLiteral("Button_PdfSpeichern"));
  knopfAbbrechen->setObjectName(QStringLiteral("Button_Abbrechen"));
  connect(knopfDrucken, &QPushButton::clicked, this, [this] { abgesichert([this] { drucken(); }); });
  connect(knopfSpeichern, &QPushButton::clicked, this,
          [this] { abgesichert([this] { alsPdfSpeichern(); }); });
  connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

  vorgabenLaden();
  auto* layout = new QVBoxLayout(this);
  if (daten_.fensterErgebnisseAelter) {
    auto* hinweis = new QLabel(QStringLiteral("Die Ergebnisse im Fenster waren älter als die Einstellungen; "
                                              "das Protokoll zeigt die Messreihe neu ausgewertet."),
                               this);
    hinweis->setObjectName(QStringLiteral("Hinweis_Neuauswertung"));
    hinweis->setWordWrap(true);
    layout->addWidget(hinweis);
  }
  zeichenHinweis_ = new QLabel(this);
  zeichenHinweis_->setObjectName(QStringLiteral("Hinweis_Zeichen"));
  zeichenHinweis_->setWordWrap(true);
  layout->addWidget(zeichenHinweis_);
  zeichenPruefen();
  auto* mitte = new QHBoxLayout;
  mitte->addWidget(kennungsFormular());
  mitte->addWidget(vorschau_, 1);
  layout->addLayout(mitte, 1);
  layout->addWidget(knoepfe);
  vorschau_->setMinimumSize(120, 120);
  const QScreen* bildschirm = parent ? parent->screen() : QGuiApplication::primaryScreen();
  resize(bildschirm ? ProtokollDialogGroesse(bildschirm->availableGeometry()) : QSize(1060, 900));
}

namespace {

QString VorgabeSchluessel(std::string Pruefkennung::*feld) {
  for (const auto& [beschriftung, f] : PruefkennungFelder())
    if (f == feld)
      return QStringLiteral("Protokoll/") +
             QString::fromUtf8(beschriftung.data(), static_cast<qsizetype>(beschriftung.size()));
  return {};
}

// The window's settings file, whatever the program's name.
QSettings Einstellungen() {
  return QSettings(QString::fromStdString(Einstellungsdatei()), QSettings::IniFormat);
}

}  // namespace

QSize ProtokollDialogGroesse(const QRect& verfuegbar) {
  // Room for the frame and caption bar that the window system adds around the dialog.
  const QSize rahmen(16, 48);
  return QSize(1060, 900).boundedTo(verfuegbar.size() - rahmen);
}

QWidget* ProtokollDialog::kennungsFormular() {
  auto* formular = new QWidget(this);
  auto* felder = new QFormLayout(formular);
  felder->setContentsMargins(0, 0, 0, 0);
  for (const auto& [beschriftung, feld] : PruefkennungFelder()) {
    const QString name = QString::fromUtf8(beschriftung.data(), static_cast<qsizetype>(beschriftung.size()));
    const QString text = QString::fromStdString(daten_.kennung.*feld);
    // Each edit goes into the protocol's data and the preview follows.
    const auto uebernehmen = [this, feld = feld](const QString& neu) {
      daten_.kennung.*feld = neu.toStdString();
      zeichenPruefen();
      vorschau_->updatePreview();
    };
    QWidget* eingabe = nullptr;
    if (feld == &Pruefkennung::bemerkung) {
      auto* mehrzeilig = new QPlainTextEdit(text, formular);
      mehrzeilig->setTabChangesFocus(true);
      connect(mehrzeilig, &QPlainTextEdit::textChanged, this,
              [mehrzeilig, uebernehmen] { uebernehmen(mehrzeilig->toPlainText()); });
      eingabe = mehrzeilig;
    } else {
      auto* zeile = new QLineEdit(text, formular);
      connect(zeile, &QLineEdit::textChanged, this, uebernehmen);
      eingabe = zeile;
    }
    eingabe->setObjectName(QStringLiteral("Feld_") + name);
    eingabe->setAccessibleName(name);
    felder->addRow(name + QLatin1Char(':'), eingabe);
  }
  formular->setMinimumWidth(220);
  formular->setMaximumWidth(320);
  return formular;
}

void ProtokollDialog::zeichenPruefen() {
  const QString hinweis = ZeichenHinweis(daten_);
  zeichenHinweis_->setText(hinweis);
  zeichenHinweis_->setVisible(!hinweis.isEmpty());
}

void ProtokollDialog::vorgabenLaden() {
  const QSettings einstellungen = Einstellungen();
  for (std::string Pruefkennung::*feld :
       {&Pruefkennung::pruefer, &Pruefkennung::ort, &Pruefkennung::pruefgewichte, &Pruefkennung::labor,
        &Pruefkennung::verfahren, &Pruefkennung::freigabe}) {
    const QString schluessel = VorgabeSchluessel(feld);
    if ((daten_.kennung.*feld).empty() && einstellungen.contains(schluessel))
      daten_.kennung.*feld = einstellungen.value(schluessel).toString().toStdString();
  }
}

void ProtokollDialog::vorgabenMerken() const {
  QSettings einstellungen = Einstellungen();
  for (std::string Pruefkennung::*feld :
       {&Pruefkennung::pruefer, &Pruefkennung::ort, &Pruefkennung::pruefgewichte, &Pruefkennung::labor,
        &Pruefkennung::verfahren, &Pruefkennung::freigabe})
    einstellungen.setValue(VorgabeSchluessel(feld), QString::fromStdString(daten_.kennung.*feld));
}

QString ProtokollDialog::pfadVorschlag() const {
  QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (ordner.isEmpty() || !QDir(ordner).exists()) ordner = QDir::homePath();
  return QDir(ordner).filePath(ProtokollDateiname(daten_.zeitpunkt));
}

bool ProtokollDialog::drucken() {
  QPrinter drucker(QPrinter::HighResolution);
  ProtokollSeiteEinrichten(drucker);
  drucker.setDocName(QFileInfo(ProtokollDateiname(daten_.zeitpunkt)).completeBaseName());
  if (!druckerFrage_(this, drucker)) return false;
  // Printing into a file follows the rule of every file the program writes: all or nothing. The
  // printer's own file output would write the target in place and report no failed write.
  if (!drucker.outputFileName().isEmpty()) {
    if (const auto fehler =
            ProtokollAlsPdfSpeichern(drucker.outputFileName(), daten_, drucker.pageLayout())) {
      fehlerZeigen(QStringLiteral("Protokoll drucken"), *fehler);
      return false;
    }
    vorgabenMerken();
    accept();
    return true;
  }
  if (!ProtokollZeichnen(drucker, daten_)) {
    fehlerZeigen(QStringLiteral("Protokoll drucken"),
                 QStringLiteral("Das Protokoll konnte nicht an den Drucker „%1“ ausgegeben werden.\n\n"
                                "Grund: Der Drucker hat den Auftrag nicht angenommen.")
                     .arg(drucker.printerName()));
    return false;
  }
  vorgabenMerken();
  accept();
  return true;
}

bool ProtokollDialog::alsPdfSpeichern() {
  const QString pfad = pfadFrage_(this, pfadVorschlag());
  if (pfad.isEmpty()) return false;
  if (const auto fehler = ProtokollAlsPdfSpeichern(pfad, daten_)) {
    fehlerZeigen(QStringLiteral("Protokoll speichern"), *fehler);
    return false;
  }
  vorgabenMerken();
  accept();
  return true;
}

void ProtokollDialog::abgesichert(const std::function<void()>& aktion) {
  // An error must not reach Qt's event loop, which cannot pass it on: it is shown like any other.
  try {
    aktion();
  } catch (const std::bad_alloc&) {
    fehlerZeigen(QStringLiteral("Protokoll"),
                 QStringLiteral("Nicht genügend Arbeitsspeicher für das Protokoll."));
  } catch (const std::exception& fehler) {
    fehlerZeigen(QStringLiteral("Protokoll"), QString::fromUtf8(fehler.what()));
  }
}

void ProtokollDialog::fehlerZeigen(const QString& titel, const QString& text) {
  QMessageBox meldung(QMessageBox::Critical, titel, text, QMessageBox::Ok, this);
  meldung.exec();
}

QString PdfPfadErfragen(QWidget* eltern, const QString& vorschlag) {
  QFileDialog dialog(eltern, QStringLiteral("Protokoll als PDF-Datei speichern"));
  // Qt's own dialog, not the desktop's: it looks the same everywhere and can be driven in tests.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);  // asked below, in German
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(QStringLiteral("PDF-Dateien (*.pdf)"));
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Speichern in:"));
  dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Dateiname:"));
  dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
  dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Speichern"));
  dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
  const QFileInfo info(vorschlag);
  dialog.setDirectory(info.absolutePath());
  dialog.selectFile(info.fileName());
  for (;;) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString pfad = dialog.selectedFiles().constFirst();
    if (!QFileInfo::exists(pfad)) return pfad;
    QMessageBox frage(QMessageBox::Question, QStringLiteral("Protokoll als PDF-Datei speichern"),
                      QStringLiteral("Die Datei „%1“ besteht bereits.\nSoll sie ersetzt werden?")
                          .arg(QDir::toNativeSeparators(pfad)),
                      QMessageBox::Yes | QMessageBox::No, eltern);
    frage.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
    frage.button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
    frage.setDefaultButton(QMessageBox::No);
    if (frage.exec() == QMessageBox::Yes) return pfad;
  }
}

bool DruckerErfragen(QWidget* eltern, QPrinter& drucker) {
  QPrintDialog dialog(&drucker, eltern);
  dialog.setWindowTitle(QStringLiteral("Protokoll drucken"));
  // The protocol is always printed whole.
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                    QAbstractPrintDialog::PrintCollateCopies);
  return dialog.exec() == QDialog::Accepted;
}
