#include "plattform/TEinstellungen.h"

#include <QSettings>

#include "dateien/Benutzerordner.h"
#include "plattform/QtBruecke.h"

namespace {

// The file of the package's folder, whatever the program's name: not Qt's default, which is named
// after the organisation and the program.
QSettings Einstellungen() { return QSettings(ZuQString(Einstellungsdatei()), QSettings::IniFormat); }

}  // namespace

std::string TSettings::ReadString(std::string_view key, std::string_view standard) const {
  return ZuUtf8(Einstellungen().value(ZuQString(key), ZuQString(standard)).toString());
}

void TSettings::WriteString(std::string_view key, std::string_view value) {
  Einstellungen().setValue(ZuQString(key), ZuQString(value));
}

std::vector<std::string> TSettings::ReadStrings(std::string_view key) const {
  std::vector<std::string> werte;
  for (const QString& wert : Einstellungen().value(ZuQString(key)).toStringList())
    werte.push_back(ZuUtf8(wert));
  return werte;
}

void TSettings::WriteStrings(std::string_view key, const std::vector<std::string>& values) {
  QStringList liste;
  for (const std::string& wert : values) liste.push_back(ZuQString(wert));
  Einstellungen().setValue(ZuQString(key), liste);
}
