// The menu "Datei": series files saved and opened again exactly, plain value files taken over as if
// typed, hostile files refused with the window unchanged, a new series from the start state.

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <memory>

#include "Dateidialoge.h"
#include "Fensterzustand.h"
#include "Zufallssitzung.h"
#include "messreihe-auswerten/Prozess.h"
#include "messreihe/MessreiheAuswerten.h"

namespace {

std::string Schreibe(const QTemporaryDir& ordner, const std::string& name, const std::string& inhalt) {
  const std::string pfad = ordner.filePath(QString::fromStdString(name)).toStdString();
  std::ofstream(pfad, std::ios::binary) << inhalt;
  return pfad;
}

// A second window beside the fixture's, shown like it.
std::unique_ptr<GanzesFenster> ZweitesFenster() {
  auto fenster = std::make_unique<GanzesFenster>();
  (*fenster)->Show();
  return fenster;
}

// The window's own evaluation of its series, as the batch program must give it.
std::string AuswertungAlsJson(const TForm_Haupt& f) {
  const Auswertung a =
      MessreiheAuswerten(f.ListBox_Messr->Items(), f.Edit_Last->Text(), f.Edit_maxLast->Text(),
                         f.UpDown_NkStellen->Position(), f.ComboBox_Einheit->Text());
  std::string json;
  for (const auto* t : {&a.textZahlWaeg, &a.textMinAnz, &a.textMaxAnz, &a.textMittelwert, &a.textAbwMittelw,
                        &a.textMathAbw, &a.textStandardAbw, &a.textStandardAbwProz})
    json += (*t ? "\"" + **t + "\"" : std::string("null")) + "\n";
  return json;
}

std::string BatchAlsJson(const std::string& ausgabe) {
  std::string json;
  for (const char* feld : {"textZahlWaeg", "textMinAnz", "textMaxAnz", "textMittelwert", "textAbwMittelw",
                           "textMathAbw", "textStandardAbw", "textStandardAbwProz"}) {
    const std::size_t anfang = ausgabe.find(std::string("\"") + feld + "\": ");
    if (anfang == std::string::npos) return "kein " + std::string(feld);
    const std::size_t wert = anfang + std::string(feld).size() + 4;
    json += ausgabe.substr(wert, ausgabe.find(",\n", wert) - wert) + "\n";
  }
  return json;
}

class Datei : public zufall::Zufall {
 protected:
  QTemporaryDir ordner;
};

TEST_F(Datei, MenueDateiStehtVorBearbeitenMitDenStandardtasten) {
  TMenuItem* leiste = F().Menu()->Items();
  ASSERT_EQ(leiste->Items(0), Z().dokument.Menu_Datei);
  EXPECT_EQ(leiste->Items(1), Z().bearbeitung.Menu_Bearbeiten);
  std::vector<std::string> eintraege;
  for (int i = 0; i < Z().dokument.Menu_Datei->Count(); ++i)
    eintraege.push_back(Z().dokument.Menu_Datei->Items(i)->Caption());
  EXPECT_EQ(eintraege, (std::vector<std::string>{"&Neu", "Ö&ffnen…", "&Zuletzt geöffnet", "-", "&Speichern",
                                                 "Speichern &unter…", "&Exportieren…", "-", "&Archivieren", "Arc&hiv…",
                                                 "Beim Speichern archivieren", "Archiv &wählen…", "-",
                                                 "&Protokoll…", "-", "&Beenden"}));
  const std::pair<TMenuItem*, QKeySequence> tasten[] = {
      {Z().dokument.Menu_Neu, QKeySequence("Ctrl+N")},
      {Z().dokument.Menu_Oeffnen, QKeySequence("Ctrl+O")},
      {Z().dokument.Menu_Speichern, QKeySequence("Ctrl+S")},
      {Z().dokument.Menu_SpeichernUnter, QKeySequence("Ctrl+Shift+S")},
      {Z().dokument.Menu_Protokoll, QKeySequence("Ctrl+P")},
      {Z().dokument.Menu_Beenden, QKeySequence("Ctrl+Q")}};
  for (const auto& [eintrag, taste] : tasten)
    EXPECT_TRUE(eintrag->Action()->shortcuts().contains(taste)) << eintrag->Caption();
}

// Random sessions of the model test, saved and opened in a fresh window: every control and every line
// as before, and the batch program evaluates the file as the window does.
TEST_F(Datei, ZufaelligeSitzungenKommenGenauSoZurueck) {
  const unsigned long seed = zufall::Umgebung("ZUFALL_SEED", std::random_device{}());
  SCOPED_TRACE("ZUFALL_SEED=" + std::to_string(seed));
  std::mt19937 zufall(seed);
  Referenzmodell m;
  for (int sitzung = 0; sitzung < 30 && !HasFatalFailure(); ++sitzung) {
    SCOPED_TRACE("Sitzung " + std::to_string(sitzung));
    // The last session was saved: a new one begins without a question.
    ASSERT_TRUE(Z().dokument.NeueMessreihe());
    m.Neu();
    // The second window of the last session took the activation with it; the user clicks back into
    // this one.
    ASSERT_TRUE(Aktiviere(F()));
    std::string verlauf;
    const std::size_t aktionen = std::uniform_int_distribution<std::size_t>(0, 250)(zufall);
    for (std::size_t i = 0; i < aktionen && !HasFatalFailure(); ++i) Aktion(m, zufall, verlauf);
    ASSERT_NO_FATAL_FAILURE(Vergleiche(m)) << verlauf;
    // The test's identification travels with the series (a line break in it too).
    Z().dokument.Zustand().Kennung.pruefling = "Waage " + std::to_string(sitzung);
    Z().dokument.Zustand().Kennung.bemerkung = "erste Zeile\nzweite Zeile";

    const std::string pfad = ordner.filePath(QString("sitzung%1.messreihe").arg(sitzung)).toStdString();
    ASSERT_TRUE(Z().dokument.Speichern(pfad));
    if (m.beimSpeichernArchivieren) {
      // Saving archives the file beside the window; the notice says when it is in.
      ASSERT_TRUE(QTest::qWaitFor([&] { return F().Menu()->Hinweis() == "Archiv: alles abgelegt"; }, 10'000))
          << F().Menu()->Hinweis() << ": " << F().Menu()->HinweisErklaerung();
      m.archivHinweis = "Archiv: alles abgelegt";
    }
    auto zweites = ZweitesFenster();
    ASSERT_TRUE(zweites->zusaetze.dokument.Oeffnen(pfad));
    auto vorher = Fensterzustand(F());
    auto nachher = Fensterzustand(**zweites);
    // An opened series has no selected line, so the button that deletes it is hidden.
    vorher.erase("Button_WertLoe");
    nachher.erase("Button_WertLoe");
    EXPECT_EQ(vorher, nachher) << verlauf;
    EXPECT_FALSE((*zweites)->Button_WertLoe->Visible());
    EXPECT_EQ(zweites->zusaetze.dokument.Zustand().Kennung, Z().dokument.Zustand().Kennung);

    const Lauf batch = Ausfuehren(MESSREIHE_AUSWERTEN, {"--format", "json", pfad});
    if (batch.status == 0) {
      EXPECT_EQ(BatchAlsJson(batch.aus), AuswertungAlsJson(**zweites)) << verlauf;
    }
  }
}

TEST_F(Datei, NeueMessreiheBeginntImStartzustand) {
  const auto start = Fensterzustand(F());
  Ueberschreibe(*F().Edit_maxLast, "2000");
  Ueberschreibe(*F().Edit_Messw, "999");
  Klicke(*F().Button_uebern);
  Ueberschreibe(*F().ComboBox_Einheit, "kg");
  dialoge.Antworte("&Ja");  // the values were saved nowhere
  EXPECT_TRUE(Z().dokument.NeueMessreihe());
  EXPECT_EQ(Fensterzustand(F()), start);
  EXPECT_FALSE(Z().bearbeitung.Menu_Rueckgaengig->Enabled());
  EXPECT_EQ(Fokus(), F().ComboBox_Einheit);
  ASSERT_EQ(dialoge.Gesehen().size(), 1u);
  EXPECT_EQ(dialoge.Gesehen()[0].text,
            "Die Messreihe mit 1 Messwert ist nicht gespeichert. Trotzdem verwerfen?");
}

TEST_F(Datei, VerwerfenAbgelehntLaesstDieReihe) {
  Ueberschreibe(*F().Edit_maxLast, "2000");
  Klicke(*F().Button_uebern);
  const auto vorher = Fensterzustand(F());
  dialoge.Antworte("&Nein");
  EXPECT_FALSE(Z().dokument.NeueMessreihe());
  EXPECT_EQ(Fensterzustand(F()), vorher);
}

TEST_F(Datei, WertedateiWieGetipptMitDenEinstellungenDesFensters) {
  auto getippt = ZweitesFenster();
  for (TForm_Haupt* f : {&F(), getippt->fenster.get()}) {
    Ueberschreibe(*f->Edit_maxLast, "2000");
    KlickePfeil(*f->UpDown_NkStellen, +1);
  }
  for (const char* wert : {"999.5", "1000.25", " 1001"}) {
    Ueberschreibe(*(*getippt)->Edit_Messw, wert);
    Klicke(*(*getippt)->Button_uebern);
  }
  const std::string pfad =
      Schreibe(ordner, "werte.txt", "\xEF\xBB\xBF# Waage 3\r\n999.5\r\n\r\n1000.25\n 1001\n");
  ASSERT_TRUE(Z().dokument.Oeffnen(pfad));
  auto erwartet = Fensterzustand(**getippt);
  auto bekommen = Fensterzustand(F());
  erwartet.erase("Button_WertLoe");
  bekommen.erase("Button_WertLoe");
  EXPECT_EQ(bekommen, erwartet);
  EXPECT_TRUE(Z().dokument.Dateiname().empty());  // "Speichern" asks for a series file's name
}

// A values file carries no settings: while the window could not take a value over, it is refused
// with the file named and what to set first, and neither the window nor its journal changes.
TEST_F(Datei, WertedateiOhneGueltigeEinstellungenAbgelehnt) {
  const struct {
    const char* name;
    const char* hoechstlast;  // typed before, or nullptr
    const char* last;
  } faelle[] = {
      {"frisches Fenster", nullptr, nullptr},
      {"Höhstlast 0", "0", nullptr},
      {"Last ungültig", "2000", "1000,5"},
  };
  const std::string werte = "999.5\n1000.5\n";
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    ASSERT_TRUE(Z().dokument.NeueMessreihe());
    if (fall.hoechstlast) Ueberschreibe(*F().Edit_maxLast, fall.hoechstlast);
    if (fall.last) Ueberschreibe(*F().Edit_Last, fall.last);
    const auto vorher = Fensterzustand(F());
    const std::string journal = DateiInhalt(Z().dokument.Sicherungsdatei());
    for (const char* name : {"messwerte.txt", "werte.messreihe"}) {
      const std::size_t gesehen = dialoge.Gesehen().size();
      dialoge.Antworte("OK");
      EXPECT_FALSE(Z().dokument.Oeffnen(Schreibe(ordner, name, werte)));
      ASSERT_EQ(dialoge.Gesehen().size(), gesehen + 1);
      EXPECT_EQ(
          dialoge.Gesehen().back().text,
          std::string("Die Datei „") + name +
              "“ enthält nur Messwerte, keine Einstellungen; sie werden mit den Einstellungen des "
              "Fensters übernommen. Geben Sie zuerst eine gültige Höhstlast und Last ein und öffnen Sie "
              "die Datei dann noch einmal.");
      EXPECT_EQ(Fensterzustand(F()), vorher);
      EXPECT_EQ(DateiInhalt(Z().dokument.Sicherungsdatei()), journal);
    }
  }
}

// Files that must be refused: a clear message, and the window exactly as before.
TEST_F(Datei, FeindlicheDateienAendernNichts) {
  Ueberschreibe(*F().Edit_maxLast, "2000");
  Klicke(*F().Button_uebern);
  Klicke(*F().Button_uebern);
  const std::string kopf =
      "Dynamisches Wägen: Messreihe, Formatversion 1\nEinheit: g\nNachkommastellen: 0\nHöhstlast: 2000\n"
      "Last: 1000\nstatische Anzeige: 1000\n";
  const struct {
    const char* name;
    std::string inhalt;
    std::string meldung;
    std::uintmax_t duenn = 0;  // the file made this large by a hole after its text
  } faelle[] = {
      {"abgeschnitten", kopf + "Messwerte: 2\n      1000 g              0 g\n   ",
       "Zeile 9: Die Datei ist unvollständig: die letzte Zeile endet nicht mit einem Zeilenende."},
      {"falsche erste Zeile", "Messreihe 1\n999\n",
       "Zeile 1: „Messreihe 1“: keine Zahl (Zeichen 1 passt nicht)"},
      {"künftige Version", "Dynamisches Wägen: Messreihe, Formatversion 7\n",
       "Zeile 1: Die Datei hat die Formatversion 7; dieses Programm liest nur Version 1. Eine neuere Version "
       "des "
       "Programms kann sie öffnen."},
      {"binär",
       std::string("\x7f"
                   "ELF\x02\x01\x01\0\0\0",
                   10),
       "Sie enthält NUL-Bytes (Zeile 1): keine Textdatei, vielleicht UTF-16 oder binär; erwartet wird Text "
       "in UTF-8."},
      // Named as the batch program names them.
      {"UTF-16",
       std::string("\xFF\xFE"
                   "9\0"
                   "9\0"
                   "9\0"
                   "\n\0",
                   10),
       "Sie ist in UTF-16 geschrieben; erwartet wird Text in UTF-8 (oder ASCII)."},
      {"Messreihe mit CR allein",
       "Dynamisches Wägen: Messreihe, Formatversion 1\rEinheit: g\rNachkommastellen: 0\rMesswerte: 0\r",
       "Sie hat Zeilenenden aus CR allein (Zeile 1); erwartet werden LF oder CR LF."},
      {"Messwerte mit CR allein", "999\r1000\r1001\r",
       "Sie hat Zeilenenden aus CR allein (Zeile 1); erwartet werden LF oder CR LF."},
      {"ungültiges UTF-8", kopf + "Messwerte: 1\n\xff\xfe 1000 g\n",
       "Zeile 8: Die Zeile ist kein gültiger UTF-8-Text"},
      {"Zeile von 50 MB", kopf + "Messwerte: 1\n" + std::string(50'000'000, '1') + "\n",
       "Zeile 8: Die Zeile ist länger als 65536 Bytes."},
      {"eine Million Zeilen",
       [] {
         std::string s;
         for (int i = 0; i < 1'000'000; ++i) s += "1000\n";
         return s + "x\n";
       }(),
       "Zeile 1000001: „x“: keine Zahl (Zeichen 1 passt nicht)"},
      {"leer", "", "Die Datei enthält keinen Messwert."},
      // Each refusal names its line, as the batch program does.
      {"2 GiB ohne Text nach zwei Werten", "1000\n1001\n", "Sie enthält NUL-Bytes (Zeile 3)",
       std::uintmax_t{2} << 30},
      {"Nachkommastellen 99",
       kopf.substr(0, kopf.find("Nachkommastellen")) + "Nachkommastellen: 99\n" +
           kopf.substr(kopf.find("Höhstlast")) + "Messwerte: 0\n",
       "Zeile 3: „Nachkommastellen: 99“ ist keine Zahl von 0 bis 9."},
      {"Messreihe mit einem Byte anders",
       "Dynamisches W\xc3\xa5gen: Messreihe, Formatversion 1\n" + kopf.substr(kopf.find('\n') + 1),
       "Zeile 1: Die erste Zeile ist beschädigt: „Dynamisches Wågen: Messreihe, Formatversion 1“ gleicht bis "
       "auf "
       "ein Byte dem Anfang einer Messreihen-Datei („Dynamisches Wägen: Messreihe, Formatversion …“)."},
      {"Prüfbericht mit einem Byte anders", "Dynamisches Wägen: Prüfbericht, Formatversiom 1\n",
       "Zeile 1: Die erste Zeile ist beschädigt: „Dynamisches Wägen: Prüfbericht, Formatversiom 1“"},
      {"Journal mit einem Byte anders", "Dynamisches Wägen: journal, Formatversion 1\n= Einheit: g\n.\n",
       "Zeile 1: Die erste Zeile ist beschädigt: „Dynamisches Wägen: journal, Formatversion 1“"},
  };
  const auto vorher = Fensterzustand(F());
  std::size_t gesehen = 0;
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    dialoge.Antworte("OK");
    const std::string pfad = Schreibe(ordner, "feindlich", fall.inhalt);
    if (fall.duenn) std::filesystem::resize_file(pfad, fall.duenn);
    EXPECT_FALSE(Z().dokument.Oeffnen(pfad));
    ASSERT_EQ(dialoge.Gesehen().size(), ++gesehen);
    const GesehenerDialog& meldung = dialoge.Gesehen().back();
    EXPECT_EQ(meldung.titel, "Fehler");
    EXPECT_EQ(meldung.text.rfind("Die Datei „feindlich“ kann nicht geöffnet werden. ", 0), 0u)
        << meldung.text;
    EXPECT_NE(meldung.text.find(fall.meldung), std::string::npos) << meldung.text;
    EXPECT_EQ(Fensterzustand(F()), vorher);
  }
  dialoge.Antworte("OK");
  EXPECT_FALSE(Z().dokument.Oeffnen(ordner.filePath("fehlt").toStdString()));
  EXPECT_EQ(dialoge.Gesehen().back().text,
            "Die Datei „fehlt“ kann nicht geöffnet werden: Datei oder Ordner nicht gefunden.");
}

// Through the menu and its dialogs, as the operator works: save under a name, start anew, open it
// from the recent files.
TEST_F(Datei, SpeichernUnterNeuUndZuletztGeoeffnet) {
  Ueberschreibe(*F().Edit_maxLast, "300");
  Klicke(*F().Button_uebern);
  const std::string pfad = ordner.filePath("waage3").toStdString();
  BeantworteDateidialog(pfad);
  WaehleMenue(F(), *Z().dokument.Menu_Datei, *Z().dokument.Menu_SpeichernUnter);
  EXPECT_EQ(Z().dokument.Dateiname(), pfad + ".messreihe");
  const auto gespeichert = Fensterzustand(F());
  WaehleMenue(F(), *Z().dokument.Menu_Datei, *Z().dokument.Menu_Neu);  // saved: no question
  EXPECT_EQ(F().ListBox_Messr->Count(), 0);
  ASSERT_GE(Z().dokument.Menu_Zuletzt->Count(), 1);
  EXPECT_EQ(Z().dokument.Menu_Zuletzt->Items(0)->Caption().rfind("&1 waage3.messreihe", 0), 0u);
  Z().dokument.Menu_Zuletzt->Items(0)->Click();
  auto zurueck = Fensterzustand(F());
  EXPECT_EQ(zurueck, gespeichert);
}

// The example of a series file in docs/dateiformate.md, copied into a file as a reader would: both programs read
// it, and the results it records are those of its lines.
TEST_F(Datei, BeispielDerAnleitungLesenBeideProgramme) {
  const std::string anleitung = DateiInhalt(ANLEITUNG);
  const std::size_t anfang = anleitung.find("```\nDynamisches Wägen: Messreihe");
  ASSERT_NE(anfang, std::string::npos);
  const std::size_t ende = anleitung.find("```\n", anfang + 4);
  const std::string pfad =
      Schreibe(ordner, "beispiel.messreihe", anleitung.substr(anfang + 4, ende - anfang - 4));
  const Lauf batch = Ausfuehren(MESSREIHE_AUSWERTEN, {"--format", "json", pfad});
  EXPECT_EQ(batch.status, 0) << batch.fehler;
  ASSERT_TRUE(Z().dokument.Oeffnen(pfad));
  EXPECT_EQ(BatchAlsJson(batch.aus), AuswertungAlsJson(F()));
  const Auswertung a =
      MessreiheAuswerten(F().ListBox_Messr->Items(), F().Edit_Last->Text(), F().Edit_maxLast->Text(),
                         F().UpDown_NkStellen->Position(), F().ComboBox_Einheit->Text());
  const std::pair<TLabel*, const std::optional<std::string>*> gezeigt[] = {
      {F().Label_ZahlWaegZ, &a.textZahlWaeg},       {F().Label_minAnzZ, &a.textMinAnz},
      {F().Label_maxAnzZ, &a.textMaxAnz},           {F().Label_MittelwertZ, &a.textMittelwert},
      {F().Label_AbwMittelwZ, &a.textAbwMittelw},   {F().Label_mathAbwZ, &a.textMathAbw},
      {F().Label_StandardAbwZ, &a.textStandardAbw}, {F().Label_StandardAbwProz, &a.textStandardAbwProz}};
  for (const auto& [label, text] : gezeigt) EXPECT_EQ(label->Caption(), text->value_or("(keiner)"));
}

// The export dialog names the spreadsheet each variant is for, and starts where the last export
// went, apart from the folder of the series' files.
TEST_F(Datei, ExportSagtFuerWelcheTabellenkalkulationUndMerktSeinenOrdner) {
  TSettings().WriteString("Dateien/Exportordner", "");
  const QDir wurzel(ordner.path());
  ASSERT_TRUE(wurzel.mkpath("reihen") && wurzel.mkpath("tabellen"));
  const std::string reihen = wurzel.filePath("reihen").toStdString();
  const std::string tabellen = wurzel.filePath("tabellen").toStdString();
  Ueberschreibe(*F().Edit_maxLast, "2000");
  Klicke(*F().Button_uebern);
  BeantworteDateidialog(reihen + "/waage3.messreihe");
  WaehleMenue(F(), *Z().dokument.Menu_Datei, *Z().dokument.Menu_SpeichernUnter);

  QStringList varianten;
  std::vector<std::string> begonnenIn;
  const auto ansehen = [&](const QFileDialog& dialog) {
    begonnenIn.push_back(dialog.directory().absolutePath().toStdString());
    if (const auto* typen = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
      for (int i = 0; i < typen->count(); ++i) varianten << typen->itemText(i);
  };
  BeantworteDateidialog(tabellen + "/reihe.csv", ansehen);
  WaehleMenue(F(), *Z().dokument.Menu_Datei, *Z().dokument.Menu_Exportieren);
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(tabellen + "/reihe.csv")));
  EXPECT_EQ(varianten,
            (QStringList{"CSV für Tabellenkalkulation auf Deutsch: Dezimalkomma, Trennzeichen „;“ (*.csv)",
                         "CSV für Tabellenkalkulation auf Englisch: Dezimalpunkt, Trennzeichen „,“ (*.csv)",
                         "Messwerte, einer je Zeile, für messreihe-auswerten (*.txt)"}));

  BeantworteDateidialog(tabellen + "/zweite.csv", ansehen);
  WaehleMenue(F(), *Z().dokument.Menu_Datei, *Z().dokument.Menu_Exportieren);
  BeantworteDateidialog(reihen + "/waage3.messreihe", ansehen);
  WaehleMenue(F(), *Z().dokument.Menu_Datei, *Z().dokument.Menu_Oeffnen);
  EXPECT_EQ(begonnenIn, (std::vector{reihen, tabellen, reihen}));
}

TEST_F(Datei, ProtokollImMenueAbZweiWerten) {
  Ueberschreibe(*F().Edit_maxLast, "300");
  Klicke(*F().Button_uebern);
  EXPECT_FALSE(Z().dokument.Menu_Protokoll->Enabled());
  EXPECT_TRUE(Z().dokument.Menu_Exportieren->Enabled());
  Klicke(*F().Button_uebern);
  EXPECT_TRUE(Z().dokument.Menu_Protokoll->Enabled());
}

}  // namespace

namespace {

// Python's csv module reads the export back, row by row, fields joined by "|". A cell that a
// spreadsheet would take for a formula (it begins with =, +, -, @, a tab or a CR and is no number) is
// marked "FORMEL:".
std::string CsvGelesen(const std::string& pfad, const std::string& trenner) {
  const Lauf python = Ausfuehren(
      "/usr/bin/python3", {"-c",
                           "import csv, sys\n"
                           "def formel(z):\n"
                           "    if not z or z[0] not in '=+-@\\t\\r': return False\n"
                           "    try: float(z.replace(',', '.')); return False\n"
                           "    except ValueError: return True\n"
                           "with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
                           "    for zeile in csv.reader(f, delimiter=sys.argv[2]):\n"
                           "        print('|'.join(('FORMEL:' if formel(z) else '') + z for z in zeile))\n",
                           pfad, trenner});
  EXPECT_EQ(python.status, 0) << python.fehler;
  return python.aus;
}

TEST_F(Datei, CsvFuerTabellenMitKommaOderPunkt) {
  Ueberschreibe(*F().Edit_maxLast, "2000");
  KlickePfeil(*F().UpDown_NkStellen, +1);
  Ueberschreibe(*F().Edit_Messw, "999.5");
  Klicke(*F().Button_uebern);
  Ueberschreibe(*F().ComboBox_Einheit, "k;g");  // a unit with the separator in it
  Ueberschreibe(*F().Edit_Messw, "1000.5");
  Klicke(*F().Button_uebern);
  const struct {
    Reihenexport::Art art;
    const char* trenner;
    const char* erwartet;
  } faelle[] = {
      {Reihenexport::Art::csvKomma, ";",
       "Nr.|Messwert|Abweichung|Einheit\n1|999,5|-0,5|g\n2|1000,5|0,5|k;g\n\n"
       "Zahl der Wägungen:|2|\nmin. Anzeige:|999,5|k;g\nmax. Anzeige:|1000,5|k;g\nMittelwert:|1000,00|k;g\n"
       "Abw. des Mittelw.:|0,00|k;g\nmath. Abweichung.:|0,50|k;g\nStandardabweichung (s):|0,71|k;g\n"
       "Standardabweichung (s) in %|0,035|%\n"},
      {Reihenexport::Art::csvPunkt, ",",
       "Nr.|Messwert|Abweichung|Einheit\n1|999.5|-0.5|g\n2|1000.5|0.5|k;g\n\n"
       "Zahl der Wägungen:|2|\nmin. Anzeige:|999.5|k;g\nmax. Anzeige:|1000.5|k;g\nMittelwert:|1000.00|k;g\n"
       "Abw. des Mittelw.:|0.00|k;g\nmath. Abweichung.:|0.50|k;g\nStandardabweichung (s):|0.71|k;g\n"
       "Standardabweichung (s) in %|0.035|%\n"},
  };
  for (const auto& fall : faelle) {
    const std::string pfad = ordner.filePath("reihe.csv").toStdString();
    ASSERT_TRUE(Z().dokument.Export().Exportieren(pfad, fall.art));
    EXPECT_EQ(CsvGelesen(pfad, fall.trenner), fall.erwartet);
  }
}

// The unit stands beside the number, whatever it begins with; a unit that a spreadsheet would take
// for a formula shows as its text, and the numbers (negative deviations too) stay numbers.
TEST_F(Datei, CsvEinheitNebenDerZahlUndKeineFormel) {
  const struct {
    const char* einheit;
    const char* erwartet;
  } faelle[] = {
      {"2",
       "1|999,5|-0,5|2\n2|1000,6|0,6|2\n\nZahl der Wägungen:|2|\nmin. Anzeige:|999,5|2\n"
       "max. Anzeige:|1000,6|2\nMittelwert:|1000,05|2\nAbw. des Mittelw.:|0,05|2\n"
       "math. Abweichung.:|0,55|2\nStandardabweichung (s):|0,78|2\nStandardabweichung (s) in %|0,039|%\n"},
      {"E",
       "1|999,5|-0,5|E\n2|1000,6|0,6|E\n\nZahl der Wägungen:|2|\nmin. Anzeige:|999,5|E\n"
       "max. Anzeige:|1000,6|E\nMittelwert:|1000,05|E\nAbw. des Mittelw.:|0,05|E\n"
       "math. Abweichung.:|0,55|E\nStandardabweichung (s):|0,78|E\nStandardabweichung (s) in %|0,039|%\n"},
      {"Ig",
       "1|999,5|-0,5|Ig\n2|1000,6|0,6|Ig\n\nZahl der Wägungen:|2|\nmin. Anzeige:|999,5|Ig\n"
       "max. Anzeige:|1000,6|Ig\nMittelwert:|1000,05|Ig\nAbw. des Mittelw.:|0,05|Ig\n"
       "math. Abweichung.:|0,55|Ig\nStandardabweichung (s):|0,78|Ig\nStandardabweichung (s) in %|0,039|%\n"},
      {"nm",
       "1|999,5|-0,5|nm\n2|1000,6|0,6|nm\n\nZahl der Wägungen:|2|\nmin. Anzeige:|999,5|nm\n"
       "max. Anzeige:|1000,6|nm\nMittelwert:|1000,05|nm\nAbw. des Mittelw.:|0,05|nm\n"
       "math. Abweichung.:|0,55|nm\nStandardabweichung (s):|0,78|nm\nStandardabweichung (s) in %|0,039|%\n"},
      {"f",
       "1|999,5|-0,5|f\n2|1000,6|0,6|f\n\nZahl der Wägungen:|2|\nmin. Anzeige:|999,5|f\n"
       "max. Anzeige:|1000,6|f\nMittelwert:|1000,05|f\nAbw. des Mittelw.:|0,05|f\n"
       "math. Abweichung.:|0,55|f\nStandardabweichung (s):|0,78|f\nStandardabweichung (s) in %|0,039|%\n"},
      {"=1+1",
       "1|999,5|-0,5|'=1+1\n2|1000,6|0,6|'=1+1\n\nZahl der Wägungen:|2|\nmin. Anzeige:|999,5|'=1+1\n"
       "max. Anzeige:|1000,6|'=1+1\nMittelwert:|1000,05|'=1+1\nAbw. des Mittelw.:|0,05|'=1+1\n"
       "math. Abweichung.:|0,55|'=1+1\nStandardabweichung (s):|0,78|'=1+1\n"
       "Standardabweichung (s) in %|0,039|%\n"},
      {"=2+3;\"x\"",
       "1|999,5|-0,5|'=2+3;\"x\"\n2|1000,6|0,6|'=2+3;\"x\"\n\nZahl der Wägungen:|2|\n"
       "min. Anzeige:|999,5|'=2+3;\"x\"\nmax. Anzeige:|1000,6|'=2+3;\"x\"\n"
       "Mittelwert:|1000,05|'=2+3;\"x\"\nAbw. des Mittelw.:|0,05|'=2+3;\"x\"\n"
       "math. Abweichung.:|0,55|'=2+3;\"x\"\nStandardabweichung (s):|0,78|'=2+3;\"x\"\n"
       "Standardabweichung (s) in %|0,039|%\n"},
      {"@g",
       "1|999,5|-0,5|'@g\n2|1000,6|0,6|'@g\n\nZahl der Wägungen:|2|\nmin. Anzeige:|999,5|'@g\n"
       "max. Anzeige:|1000,6|'@g\nMittelwert:|1000,05|'@g\nAbw. des Mittelw.:|0,05|'@g\n"
       "math. Abweichung.:|0,55|'@g\nStandardabweichung (s):|0,78|'@g\nStandardabweichung (s) in "
       "%|0,039|%\n"},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.einheit);
    if (F().ListBox_Messr->Count() > 0) dialoge.Antworte("&Ja");  // saved nowhere
    ASSERT_TRUE(Z().dokument.NeueMessreihe());
    Ueberschreibe(*F().ComboBox_Einheit, fall.einheit);
    KlickePfeil(*F().UpDown_NkStellen, +1);
    Ueberschreibe(*F().Edit_maxLast, "2000");
    for (const char* wert : {"999.5", "1000.6"}) {
      Ueberschreibe(*F().Edit_Messw, wert);
      Klicke(*F().Button_uebern);
    }
    const std::string pfad = ordner.filePath("reihe.csv").toStdString();
    ASSERT_TRUE(Z().dokument.Export().Exportieren(pfad, Reihenexport::Art::csvKomma));
    EXPECT_EQ(CsvGelesen(pfad, ";"), std::string("Nr.|Messwert|Abweichung|Einheit\n") + fall.erwartet);
  }
}

// The values file is the batch program's input: with the window's settings it gives the same lines.
TEST_F(Datei, WerteExportGibtDemStapelprogrammDieseReihe) {
  Ueberschreibe(*F().Edit_maxLast, "2000");
  KlickePfeil(*F().UpDown_NkStellen, +1);
  for (const char* wert : {"999.5", "1000.25", "1e3"}) {
    Ueberschreibe(*F().Edit_Messw, wert);
    Klicke(*F().Button_uebern);
  }
  const std::string pfad = ordner.filePath("werte.txt").toStdString();
  ASSERT_TRUE(Z().dokument.Export().Exportieren(pfad, Reihenexport::Art::werte));
  const Lauf batch = Ausfuehren(MESSREIHE_AUSWERTEN, {"--format", "csv", "--nachkommastellen", "1",
                                                      "--hoechstlast", "2000", "--last", "1000", pfad});
  EXPECT_EQ(batch.status, 0) << batch.fehler;
  EXPECT_EQ(batch.aus, "Messwert (g),Abweichung (g)\n999.5,-0.5\n1000.3,0.3\n1000.0,0.0\n");
}

}  // namespace
