#include "plattform/TEinstellungen.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include "plattform/QtBruecke.h"

std::string TSettings::ReadString(std::string_view key, std::string_view standard) const {
  return ZuUtf8(QSettings().value(ZuQString(key), ZuQString(standard)).toString());
}

void TSettings::WriteString(std::string_view key, std::string_view value) {
  QSettings().setValue(ZuQString(key), ZuQString(value));
}

std::vector<std::string> TSettings::ReadStrings(std::string_view key) const {
  std::vector<std::string> werte;
  for (const QString& wert : QSettings().value(ZuQString(key)).toStringList()) werte.push_back(ZuUtf8(wert));
  return werte;
}

void TSettings::WriteStrings(std::string_view key, const std::vector<std::string>& values) {
  QStringList liste;
  for (const std::string& wert : values) liste.push_back(ZuQString(wert));
  QSettings().setValue(ZuQString(key), liste);
}

std::string AppDataFolder() {
  const QString ordner = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
  if (ordner.isEmpty() || !QDir().mkpath(ordner)) return {};
  return ZuUtf8(ordner);
}
