#include "Dynamisch/Datei/Dateiablage.h"

#include <filesystem>
#include <utility>
#include <variant>

#include "dateien/AtomareDatei.h"
#include "dateien/Benutzerordner.h"
#include "dateien/DateiLesen.h"
#include "dateien/Textform.h"
#include "plattform/Plattform.h"

namespace {

constexpr const char* kOrdnerSchluessel = "Dateien/Ordner";

}  // namespace

std::optional<std::string> TextLesen(const std::string& pfad) {
  auto inhalt = DateiLesen(pfad);
  if (const auto* fehler = std::get_if<Lesefehlschlag>(&inhalt)) {
    // A file too large to be read may be no text at all, which says more: its first bytes tell.
    if (const auto form = fehler->anfang.empty() ? std::nullopt : TextformPruefen(fehler->anfang))
      Melden("Die Datei „" + NurName(pfad) + "“ kann nicht geöffnet werden. Sie " + TextformGrund(*form));
    else
      Melden("Die Datei „" + NurName(pfad) + "“ kann nicht geöffnet werden: " + fehler->grund);
    return std::nullopt;
  }
  std::string& text = std::get<std::string>(inhalt);
  if (const auto form = TextformPruefen(text)) {
    Melden("Die Datei „" + NurName(pfad) + "“ kann nicht geöffnet werden. Sie " + TextformGrund(*form));
    return std::nullopt;
  }
  return std::move(text);
}

bool DateiSchreiben(const std::string& pfad, std::string_view inhalt) {
  if (auto fehler = AtomarSpeichern(pfad, inhalt)) {
    Melden("Die Datei „" + NurName(pfad) + "“ kann nicht gespeichert werden: " + fehler->grund);
    return false;
  }
  return true;
}

std::string LetzterOrdner() { return TSettings().ReadString(kOrdnerSchluessel); }

void OrdnerMerken(const std::string& pfad) { TSettings().WriteString(kOrdnerSchluessel, Ordner(pfad)); }

std::string Sicherungsordner() {
  const std::string sicherung = Sicherungsordnerpfad();
  if (sicherung.empty()) return {};
  std::error_code fehler;
  std::filesystem::create_directories(sicherung, fehler);
  return std::filesystem::is_directory(sicherung, fehler) ? sicherung : std::string();
}

std::string NurName(const std::string& pfad) { return std::filesystem::path(pfad).filename().string(); }
std::string Ordner(const std::string& pfad) { return std::filesystem::path(pfad).parent_path().string(); }

void Melden(const std::string& text) { MessageDlg(text, mtError, {mbOK}, 0); }
