#include "messreihe-auswerten/Eingabe.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "dateien/DateiLesen.h"
#include "dateien/Textform.h"
#include "dateien/Zitat.h"

namespace {

constexpr std::size_t kBlock = 1 << 16;

// The system's error texts come from the C library in the process locale, which the program never
// sets; the usual causes are worded here in German instead.
std::string Ursache(int fehlernummer) {
  switch (fehlernummer) {
    case ENOENT:
      return "Datei nicht gefunden";
    case EACCES:
    case EPERM:
      return "keine Leseberechtigung";
    case EISDIR:
      return "ist ein Verzeichnis";
    default:
      return "Lesefehler (errno " + NummerAlsText(fehlernummer) + ")";
  }
}

std::string Dateiname(const std::string& name) { return "Die Datei „" + name + "“"; }

}  // namespace

std::variant<Eingabedatei, Lesefehler> EingabeOeffnen(const std::string& pfad) {
  if (pfad == "-") return Eingabedatei{"Standardeingabe", {stdin, [](std::FILE*) { return 0; }}};
  const std::string name = Zitat(pfad, 200);
  errno = 0;
  Eingabedatei eingabe{name, {LesendOeffnen(pfad), &std::fclose}};
  if (!eingabe.datei) return Lesefehler{Dateiname(name) + " kann nicht gelesen werden: " + Ursache(errno)};
  return eingabe;
}

Messwertzeilen::Messwertzeilen(Eingabedatei& eingabe) : eingabe_(eingabe) {}

bool Messwertzeilen::Abbrechen(std::string grund) {
  const std::string wer =
      eingabe_.name == "Standardeingabe" ? std::string("Die Standardeingabe") : Dateiname(eingabe_.name);
  fehler_ = Lesefehler{wer + " " + std::move(grund)};
  return false;
}

bool Messwertzeilen::Nachfuellen() {
  puffer_.erase(0, position_);
  position_ = 0;
  const std::size_t alt = puffer_.size();
  puffer_.resize(alt + kBlock);
  errno = 0;
  const std::size_t gelesen = std::fread(puffer_.data() + alt, 1, kBlock, eingabe_.datei.get());
  puffer_.resize(alt + gelesen);
  if (gelesen < kBlock) {
    // A directory opens on Linux and fails only at the first read.
    if (std::ferror(eingabe_.datei.get())) return Abbrechen("kann nicht gelesen werden: " + Ursache(errno));
    dateiende_ = true;
  }
  const std::string_view neu(puffer_.data() + alt, gelesen);
  if (amAnfang_ && puffer_.size() >= 2) {
    amAnfang_ = false;
    if (Utf16Anfang(puffer_)) return Abbrechen(TextformGrund({Textmangel::utf16}));
    if (puffer_.starts_with("\xEF\xBB\xBF")) position_ = 3;
  }
  if (const std::size_t nul = neu.find('\0'); nul != std::string_view::npos) {
    // Its line: the next one to be read, and one more for each line end before it not read yet.
    const auto ungelesen = puffer_.begin() + static_cast<std::ptrdiff_t>(position_);
    const auto zeilenenden =
        std::count(ungelesen, puffer_.begin() + static_cast<std::ptrdiff_t>(alt + nul), '\n');
    return Abbrechen(
        TextformGrund({Textmangel::nulBytes, nummer_ + 1 + static_cast<std::size_t>(zeilenenden)}));
  }
  return true;
}

std::string_view Messwertzeilen::Anfang() {
  if (puffer_.empty() && !dateiende_ && !Nachfuellen()) return {};
  return std::string_view(puffer_).substr(position_);
}

bool Messwertzeilen::GanzLesen(std::string& inhalt, std::size_t grenze) {
  while (!dateiende_) {
    if (puffer_.size() > grenze) break;
    // Keeps what was read: the buffer grows by a block each time.
    const std::size_t behalten = position_;
    position_ = 0;
    puffer_.erase(0, behalten);
    if (!Nachfuellen()) return false;
  }
  if (puffer_.size() - position_ > grenze)
    return Abbrechen("ist größer als " + NummerAlsText(static_cast<long long>(grenze / (1 << 20))) + " MiB.");
  inhalt.assign(puffer_, position_);
  // Read as one, the file is checked as the window checks a file it opens.
  if (const auto fehler = TextformPruefen(inhalt)) return Abbrechen(TextformGrund(*fehler));
  return true;
}

std::size_t Messwertzeilen::HoechstensWertzeilen() const {
  struct stat status {};
  if (fstat(fileno(eingabe_.datei.get()), &status) != 0 || (status.st_mode & S_IFMT) != S_IFREG ||
      status.st_size <= 0)
    return 0;
  return (static_cast<std::size_t>(status.st_size) + 1) / 2;
}

bool Messwertzeilen::RoheZeile(Eingabezeile& zeile) {
  zeile.text.clear();
  zeile.zuLang = false;
  bool etwasGelesen = false;
  for (;;) {
    if (position_ == puffer_.size()) {
      if (dateiende_) {
        if (!etwasGelesen) return false;
        break;
      }
      if (!Nachfuellen()) return false;
      continue;
    }
    etwasGelesen = true;
    const char* anfang = puffer_.data() + position_;
    const std::size_t rest = puffer_.size() - position_;
    const auto* zeilenende = static_cast<const char*>(std::memchr(anfang, '\n', rest));
    const std::size_t laenge = zeilenende ? static_cast<std::size_t>(zeilenende - anfang) : rest;
    // Only the start of an over-long line is kept, for the message.
    if (!zeile.zuLang) {
      zeile.text.append(anfang, std::min(laenge, kZeilenGrenze + 1 - zeile.text.size()));
      if (zeile.text.size() > kZeilenGrenze) zeile.zuLang = true;
    }
    position_ += laenge;
    if (zeilenende) {
      ++position_;
      break;
    }
  }
  zeile.nummer = ++nummer_;
  if (zeile.text.ends_with('\r')) zeile.text.pop_back();
  if (zeile.zuLang) zeile.text.resize(kZeilenGrenze);
  if (zeile.text.find('\r') != std::string::npos)
    return Abbrechen(TextformGrund({Textmangel::nurCr, zeile.nummer}));
  return true;
}

bool Messwertzeilen::Naechste(Eingabezeile& zeile) {
  while (RoheZeile(zeile)) {
    const std::size_t erstes = zeile.text.find_first_not_of(' ');
    if (erstes == std::string::npos || zeile.text[erstes] == '#') continue;
    return true;
  }
  return false;
}
