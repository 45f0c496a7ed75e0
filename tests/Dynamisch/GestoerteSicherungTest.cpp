// The journal on a disk that stops taking writes and takes them again: while it cannot be written the
// menu bar says so, and the first change after the disk works again (or the retry a second later)
// writes the whole series, so that what was typed meanwhile is in the journal. Real file systems,
// mounted by the test: a small tmpfs filled up, and an ext4 image mounted read-only; both need root.

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "FensterTest.h"
#include "dateien/Benutzerordner.h"
#include "messreihe-auswerten/Prozess.h"
#include "messreihe/Reihenjournal.h"

namespace {

constexpr const char* kGestoert = "Sicherung gestört – nicht gespeichert";

// The system's program of that name, or empty.
std::string Systemprogramm(const std::string& name) {
  for (const char* ordner : {"/usr/sbin/", "/sbin/", "/usr/bin/", "/bin/"})
    if (::access((ordner + name).c_str(), X_OK) == 0) return ordner + name;
  return {};
}

// A file system of its own at `pfad`, unmounted with the object.
class Datentraeger {
 public:
  Datentraeger() = default;
  ~Datentraeger() {
    if (eingehaengt_) ::umount2(ziel_.path().toUtf8().constData(), MNT_DETACH);
  }
  std::string Pfad() const { return ziel_.path().toStdString(); }

  // A tmpfs of 2 MiB; the reason when it cannot be mounted.
  std::string Tmpfs() {
    if (::mount("tmpfs", Pfad().c_str(), "tmpfs", 0, "size=2m") != 0)
      return std::string("tmpfs kann nicht eingehängt werden: ") + std::strerror(errno);
    eingehaengt_ = true;
    return {};
  }
  // An ext4 image of 16 MiB on a loop device.
  std::string Ext4() {
    if (Systemprogramm("mkfs.ext4").empty() || Systemprogramm("mount").empty())
      return "mkfs.ext4 or mount is missing";
    const std::string bild = bild_.filePath("ext4.img").toStdString();
    ::close(::open(bild.c_str(), O_WRONLY | O_CREAT, 0600));
    std::filesystem::resize_file(bild, 16 << 20);
    const Lauf mkfs = Ausfuehren(Systemprogramm("mkfs.ext4"), {"-q", bild});
    if (mkfs.status != 0) return "mkfs.ext4: " + mkfs.fehler;
    const Lauf mount = Ausfuehren(Systemprogramm("mount"), {"-o", "loop", bild, Pfad()});
    if (mount.status != 0) return "mount -o loop: " + mount.fehler;
    eingehaengt_ = true;
    return {};
  }
  bool Umhaengen(const char* art) {
    return Ausfuehren(Systemprogramm("mount"), {"-o", std::string("remount,") + art, Pfad()}).status == 0;
  }

  // Fills the file system to its last byte.
  void Fuellen() {
    const int fd = ::open((Pfad() + "/fuellung").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string block(1 << 16, 'x');
    for (std::size_t n = block.size(); n > 0; n /= 2)
      while (::write(fd, block.data(), n) == static_cast<ssize_t>(n)) {
      }
    ::close(fd);
  }
  void Leeren() { std::filesystem::remove(Pfad() + "/fuellung"); }

 private:
  QTemporaryDir ziel_, bild_;
  bool eingehaengt_ = false;
};

struct Stoerfall {
  const char* name;
  std::string (Datentraeger::*einhaengen)();
  // Before the window starts: whether the disk takes no writes from the start.
  std::function<bool(Datentraeger&)> vorDemStart;
  std::function<void(Datentraeger&)> stoeren;
  std::function<bool(Datentraeger&)> beheben;
  int werteWaehrendDerStoerung;  // enough to fill the journal's last block on a full disk
  int werteDanach;               // none: the retry of the next second writes them
};

class GestoerteSicherung : public FensterTest, public testing::WithParamInterface<Stoerfall> {
 protected:
  void Uebernimm(TForm_Haupt& f, int wert) {
    Ueberschreibe(*f.Edit_Messw, std::to_string(wert));
    Taste(*f.Edit_Messw, Qt::Key_Return);
  }
};

TEST_P(GestoerteSicherung, WasWaehrendDerStoerungGetipptWurdeStehtDanachImJournal) {
  const Stoerfall& fall = GetParam();
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a file system of its own needs root";
  Datentraeger platte;
  if (const std::string grund = (platte.*fall.einhaengen)(); !grund.empty()) GTEST_SKIP() << grund;
  // The data folder on it for this test only, also when the test stops early.
  const struct Datenordner {
    QByteArray vorher = qgetenv("XDG_DATA_HOME");
    ~Datenordner() { qputenv("XDG_DATA_HOME", vorher); }
  } datenordner;
  qputenv("XDG_DATA_HOME", QByteArray::fromStdString(platte.Pfad()));
  ASSERT_TRUE(fall.vorDemStart(platte));

  dialoge.Antworte("OK");  // the box at the first failure
  {
    GanzesFenster fenster;
    fenster->Show();
    TForm_Haupt& f = *fenster;
    Ueberschreibe(*f.Edit_maxLast, "3000");
    fall.stoeren(platte);
    int wert = 1000;
    for (int i = 0; i < fall.werteWaehrendDerStoerung; ++i) Uebernimm(f, wert++);
    EXPECT_EQ(f.Menu()->Hinweis(), kGestoert);
    EXPECT_FALSE(f.Menu()->HinweisErklaerung().empty());
    ASSERT_EQ(dialoge.Gesehen().size(), 1u);
    EXPECT_TRUE(dialoge.Gesehen()[0].text.starts_with("Die laufende Sicherung der Messreihe ist gestört: "))
        << dialoge.Gesehen()[0].text;

    // Unchanged for a second: the retry fails as the changes did.
    QTest::qWait(1100);
    EXPECT_EQ(f.Menu()->Hinweis(), kGestoert);

    ASSERT_TRUE(fall.beheben(platte));
    for (int i = 0; i < fall.werteDanach; ++i) Uebernimm(f, wert++);
    // Every value in the journal, as a kill -9 would leave it: at once after a change, else within a
    // second.
    const auto vollstaendig = [&] {
      const std::string journal = fenster.zusaetze.dokument.Sicherungsdatei();
      const auto stand = JournalLesen(journal.empty() ? "" : DateiInhalt(journal));
      return stand && stand->reihe.eintraege == f.ListBox_Messr->Items();
    };
    EXPECT_TRUE(fall.werteDanach > 0 ? vollstaendig() : QTest::qWaitFor(vollstaendig, 1100));
    EXPECT_EQ(f.ListBox_Messr->Count(), fall.werteWaehrendDerStoerung + fall.werteDanach);
    EXPECT_EQ(f.Menu()->Hinweis(), "");
    EXPECT_EQ(dialoge.Gesehen().size(), 1u);  // told once
  }
}

const Stoerfall kFaelle[] = {
    {"TmpfsVoll", &Datentraeger::Tmpfs, [](Datentraeger&) { return true; },
     [](Datentraeger& d) { d.Fuellen(); },
     [](Datentraeger& d) {
       d.Leeren();
       return true;
     },
     150, 6},
    {"TmpfsVollOhneWeitereAenderung", &Datentraeger::Tmpfs, [](Datentraeger&) { return true; },
     [](Datentraeger& d) { d.Fuellen(); },
     [](Datentraeger& d) {
       d.Leeren();
       return true;
     },
     150, 0},
    // A disk that is read-only can be made so only while no file on it is open for writing: so it
    // is read-only from the start, its folders made before.
    {"Ext4SchreibgeschuetztEingehaengt", &Datentraeger::Ext4,
     [](Datentraeger& d) {
       std::filesystem::create_directories(d.Pfad() + "/" + kPaketname + "/Sicherung");
       return d.Umhaengen("ro");
     },
     [](Datentraeger&) {}, [](Datentraeger& d) { return d.Umhaengen("rw"); }, 13, 6},
};

INSTANTIATE_TEST_SUITE_P(Datentraeger, GestoerteSicherung, testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
