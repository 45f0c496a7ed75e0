// Where --pdf may write: all or nothing, never onto the input, a device or the results. Each row is a
// target or a failure with the expected status, message and the state of the old file afterwards.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Prozess.h"

namespace {

namespace fs = std::filesystem;

const std::string kProgramm = MESSREIHE_AUSWERTEN;
const std::string kAlt = "altes Protokoll";

std::string ZweitausendWerte() {
  std::string werte;
  for (int i = 0; i < 2000; ++i) werte += i % 2 ? "1000.5\n" : "999.5\n";
  return werte;
}

struct Zielfall {
  const char* name;
  // Prepares the folder; returns the --pdf argument.
  std::function<std::string(const TempVerzeichnis&)> ziel;
  const char* vorspann;  // shell commands before the program, e.g. a limit; "" for none
  int status;
  const char* meldung;    // part of standard error; "" when it must be empty
  const char* altBleibt;  // the file below the folder that must still hold kAlt, or nullptr
  bool pdfEntsteht;       // the target holds a PDF afterwards
};

void PrintTo(const Zielfall& f, std::ostream* os) { *os << f.name; }

class Speicherziel : public testing::TestWithParam<Zielfall> {};

TEST_P(Speicherziel, StatusMeldungUndAlteDatei) {
  const Zielfall& f = GetParam();
  const TempVerzeichnis dir;
  const std::string eingabe = dir.Datei("werte.txt", ZweitausendWerte());
  const std::string ziel = f.ziel(dir);
  const std::vector<std::string> argumente{"--last", "1000", "--hoechstlast", "2000", "--pdf", ziel, eingabe};
  const Lauf lauf = AusfuehrenNach(*f.vorspann ? f.vorspann : ":", kProgramm, argumente);

  EXPECT_EQ(lauf.status, f.status) << lauf.fehler;
  if (*f.meldung) {
    EXPECT_NE(lauf.fehler.find(f.meldung), std::string::npos) << lauf.fehler;
  } else {
    EXPECT_EQ(lauf.fehler, "");  // no stray notes of the toolkit either
  }
  if (f.status != 0) {
    EXPECT_EQ(lauf.aus, "");
  }
  if (f.altBleibt) {
    EXPECT_EQ(DateiInhalt(dir.pfad() + "/" + f.altBleibt), kAlt);
  }
  // A FIFO or device is never read: it would block or never end.
  EXPECT_EQ(fs::is_regular_file(ziel) && DateiInhalt(ziel).starts_with("%PDF-"), f.pdfEntsteht);
  EXPECT_EQ(DateiInhalt(eingabe), ZweitausendWerte());
  for (const auto& e : fs::directory_iterator(dir.pfad()))
    EXPECT_FALSE(e.path().filename().string().ends_with(".tmp")) << e.path();
}

std::string MitAlterDatei(const TempVerzeichnis& dir, const char* name) { return dir.Datei(name, kAlt); }

INSTANTIATE_TEST_SUITE_P(
    Faelle, Speicherziel,
    testing::Values(
        Zielfall{"NeueDatei", [](const auto& d) { return d.pfad() + "/neu.pdf"; }, "", 0, "", nullptr, true},
        Zielfall{"ErsetztAlteDatei", [](const auto& d) { return MitAlterDatei(d, "p.pdf"); }, "", 0, "",
                 nullptr, true},
        // The file size limit stops a write in the middle, as a full disk does.
        Zielfall{"Dateigroessengrenze", [](const auto& d) { return MitAlterDatei(d, "p.pdf"); },
                 "ulimit -f 8", 1, "„" /* file name follows */, "p.pdf", false},
        Zielfall{"VollerDatentraegerGrund", [](const auto& d) { return MitAlterDatei(d, "p.pdf"); },
                 "ulimit -f 8", 1, "gespeichert werden: Die Datei würde größer, als das System erlaubt.",
                 "p.pdf", false},
        Zielfall{"Fifo",
                 [](const auto& d) {
                   mkfifo((d.pfad() + "/fifo").c_str(), 0644);
                   return d.pfad() + "/fifo";
                 },
                 "", 1, "keine gewöhnliche Datei", nullptr, false},
        Zielfall{"Geraet", [](const auto&) { return std::string("/dev/null"); }, "", 1,
                 "keine gewöhnliche Datei", nullptr, false},
        Zielfall{"Eingabedatei", [](const auto& d) { return d.pfad() + "/werte.txt"; }, "", 1,
                 "--pdf: die Protokolldatei ist die Eingabedatei selbst", nullptr, false},
        Zielfall{"VerknuepfungAufEingabe",
                 [](const auto& d) {
                   fs::create_symlink(d.pfad() + "/werte.txt", d.pfad() + "/p.pdf");
                   return d.pfad() + "/p.pdf";
                 },
                 "", 1, "die Eingabedatei selbst", nullptr, false},
        Zielfall{"StandardausgabeInDatei", [](const auto&) { return std::string("/dev/stdout"); }, "", 1,
                 "die Protokolldatei ist die Standardausgabe", nullptr, false},
        Zielfall{"VerknuepfungAufDatei",
                 [](const auto& d) {
                   MitAlterDatei(d, "echt.pdf");
                   fs::create_symlink("echt.pdf", d.pfad() + "/link.pdf");
                   return d.pfad() + "/link.pdf";
                 },
                 "", 0, "", nullptr, true},
        Zielfall{"Schreibgeschuetzt",
                 [](const auto& d) {
                   const std::string p = MitAlterDatei(d, "p.pdf");
                   chmod(p.c_str(), 0444);
                   return p;
                 },
                 "", 1, "gespeichert werden: Die vorhandene Datei ist schreibgeschützt.", "p.pdf", false},
        Zielfall{"Ordner",
                 [](const auto& d) {
                   fs::create_directory(d.pfad() + "/p.pdf");
                   return d.pfad() + "/p.pdf";
                 },
                 "", 1, "besteht bereits ein Ordner", nullptr, false},
        Zielfall{"DateiAlsOrdner", [](const auto& d) { return d.pfad() + "/werte.txt/p.pdf"; }, "", 1,
                 "werte.txt“ ist eine Datei, kein Ordner.", nullptr, false},
        // Results that cannot be written: the protocol is not saved either, the old file stays.
        Zielfall{"AusgabeVoll", [](const auto& d) { return MitAlterDatei(d, "p.pdf"); }, "exec >/dev/full", 1,
                 "Die Ausgabe kann nicht geschrieben werden. Das Protokoll wird nicht gespeichert.", "p.pdf",
                 false}),
    [](const testing::TestParamInfo<Zielfall>& info) { return std::string(info.param.name); });

}  // namespace
