// Saving all or nothing on Windows: the temporary file is flushed with FlushFileBuffers and moved over
// the target with MoveFileExW, which replaces it in one step and returns only once the move is on the
// disk. The refusals and the clean-up are those of the POSIX version.

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <charconv>

#include "dateien/AtomareDatei.h"
#include "dateien/Systemursache.h"
#include "dateien/Windowspfad.h"

namespace {

constexpr const char* kGeraet =
    "Unter diesem Namen besteht ein Gerät, eine Pipe oder ein Socket, keine gewöhnliche Datei; "
    "es wird nicht ersetzt.";
constexpr const char* kOrdner = "Unter diesem Namen besteht bereits ein Ordner.";

bool Schreiben(void* datei, const void* bytes, unsigned long anzahl, unsigned long* geschrieben) {
  return WriteFile(datei, bytes, anzahl, geschrieben, nullptr);
}
bool Synchronisieren(void* datei) { return FlushFileBuffers(datei); }
bool Schliessen(void* datei) { return CloseHandle(datei); }
bool Umbenennen(const wchar_t* von, const wchar_t* nach) {
  return MoveFileExW(von, nach, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

std::string OrdnerVon(const std::string& pfad) {
  const std::size_t trenner = pfad.find_last_of("/\\");
  if (trenner == std::string::npos) return pfad.size() >= 2 && pfad[1] == ':' ? pfad.substr(0, 2) : ".";
  // "C:\" and "\" are folders of their own; "C:" alone would be the drive's current folder.
  if (trenner == 0 || (trenner == 2 && pfad[1] == ':')) return pfad.substr(0, trenner + 1);
  return pfad.substr(0, trenner);
}

std::string NameVon(const std::string& pfad) { return pfad.substr(pfad.find_last_of("/\\:") + 1); }

std::string ZahlText(unsigned long long n) {
  char puffer[24];
  return std::string(puffer, std::to_chars(puffer, puffer + sizeof puffer, n).ptr);
}

DWORD Attribute(const std::string& pfad) { return GetFileAttributesW(BreiterPfad(pfad).c_str()); }

// Why the folder of the target cannot take it: it is missing, or a file stands where a folder should.
std::string OrdnerGrund(const std::string& ordner) {
  std::string teil = ordner;
  DWORD attribute = Attribute(teil);
  while (attribute == INVALID_FILE_ATTRIBUTES && OrdnerVon(teil) != teil) {
    teil = OrdnerVon(teil);
    attribute = Attribute(teil);
  }
  if (attribute != INVALID_FILE_ATTRIBUTES && !(attribute & FILE_ATTRIBUTE_DIRECTORY))
    return "„" + teil + "“ ist eine Datei, kein Ordner.";
  return "Der Ordner „" + ordner + "“ existiert nicht.";
}

// The path a link finally leads to, in the form the caller gave (without the "\\?\" of the result).
std::string Endpfad(HANDLE datei) {
  std::wstring pfad(32768, L'\0');
  const DWORD laenge = GetFinalPathNameByHandleW(datei, pfad.data(), static_cast<DWORD>(pfad.size()), 0);
  if (laenge == 0 || laenge >= pfad.size()) return {};
  pfad.resize(laenge);
  if (pfad.starts_with(L"\\\\?\\UNC\\")) return Utf8Pfad(L"\\\\" + pfad.substr(8));
  if (pfad.starts_with(L"\\\\?\\")) return Utf8Pfad(pfad.substr(4));
  return Utf8Pfad(pfad);
}

}  // namespace

Dateiaufrufe::Dateiaufrufe()
    : schreiben(&Schreiben), synchronisieren(&Synchronisieren), schliessen(&Schliessen), umbenennen(&Umbenennen) {}

AtomareDatei::AtomareDatei(std::string ziel, Dateiaufrufe aufrufe)
    : ziel_(std::move(ziel)), aufrufe_(aufrufe) {}

AtomareDatei::~AtomareDatei() {
  if (datei_ != nullptr) CloseHandle(datei_);
  if (!temp_.empty()) DeleteFileW(BreiterPfad(temp_).c_str());
}

std::optional<Speicherfehler> AtomareDatei::Fehlschlag(std::string grund) {
  if (datei_ != nullptr) CloseHandle(datei_);
  datei_ = nullptr;
  if (!temp_.empty()) DeleteFileW(BreiterPfad(temp_).c_str());
  temp_.clear();
  return Speicherfehler{std::move(grund)};
}

std::optional<Speicherfehler> AtomareDatei::Oeffnen() {
  if (ziel_.empty()) return Speicherfehler{"Kein Dateiname angegeben."};
  // CON, NUL, COM1 … exist in every folder; opening one to look at it could already talk to a device.
  if (IstGeraet(ziel_)) return Speicherfehler{kGeraet};
  const DWORD attribute = Attribute(ziel_);
  if (attribute != INVALID_FILE_ATTRIBUTES) {
    if (attribute & FILE_ATTRIBUTE_DIRECTORY) return Speicherfehler{kOrdner};
    // Opened to see what it is and where a link leads; asking for the right to delete tells at once
    // whether another program holds the file so that it cannot be replaced.
    const HANDLE vorhanden =
        CreateFileW(BreiterPfad(ziel_).c_str(), DELETE | FILE_READ_ATTRIBUTES,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (vorhanden == INVALID_HANDLE_VALUE) {
      const DWORD code = GetLastError();
      if ((attribute & FILE_ATTRIBUTE_REPARSE_POINT) && (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND))
        return Speicherfehler{"Die symbolische Verknüpfung zeigt auf keine vorhandene Datei."};
      return Speicherfehler{Windowsursache(code)};
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const bool platte = GetFileType(vorhanden) == FILE_TYPE_DISK && GetFileInformationByHandle(vorhanden, &info);
    const std::string echt = (attribute & FILE_ATTRIBUTE_REPARSE_POINT) ? Endpfad(vorhanden) : ziel_;
    CloseHandle(vorhanden);
    if (!platte) return Speicherfehler{kGeraet};
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return Speicherfehler{kOrdner};
    if (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY)
      return Speicherfehler{"Die vorhandene Datei ist schreibgeschützt."};
    // A link stays a link: the file it points to is the one replaced.
    if (echt.empty()) return Speicherfehler{Windowsursache(GetLastError())};
    ziel_ = echt;
  } else if (const DWORD code = GetLastError(); code == ERROR_PATH_NOT_FOUND) {
    return Speicherfehler{OrdnerGrund(OrdnerVon(ziel_))};
  } else if (code != ERROR_FILE_NOT_FOUND) {
    return Speicherfehler{Windowsursache(code)};
  }

  const std::string ordner = OrdnerVon(ziel_);
  const DWORD ordnerAttribute = Attribute(ordner);
  if (ordnerAttribute == INVALID_FILE_ATTRIBUTES || !(ordnerAttribute & FILE_ATTRIBUTE_DIRECTORY))
    return Speicherfehler{OrdnerGrund(ordner)};

  // ".name-PID-N.tmp": tied to its process, and recognisable for the clean-up. Not hidden: the
  // attributes travel with the file to the target.
  const std::string praefix = "." + NameVon(ziel_).substr(0, 100) + "-";
  AlteResteEntfernen(ordner, praefix);
  static std::atomic<unsigned> zaehler{0};
  for (int versuch = 0; versuch < 1000; ++versuch) {
    std::string name = ordner + "/" + praefix + ZahlText(GetCurrentProcessId()) + "-" + ZahlText(zaehler++) + ".tmp";
    const HANDLE datei = CreateFileW(BreiterPfad(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
    if (datei == INVALID_HANDLE_VALUE) {
      const DWORD code = GetLastError();
      if (code == ERROR_FILE_EXISTS) continue;
      return Speicherfehler{"In diesem Ordner kann keine Datei angelegt werden. " + Windowsursache(code)};
    }
    datei_ = datei;
    temp_ = std::move(name);
    return std::nullopt;
  }
  return Speicherfehler{"In diesem Ordner kann keine Datei angelegt werden. " + Windowsursache(ERROR_FILE_EXISTS)};
}

std::optional<Speicherfehler> AtomareDatei::Schreiben(std::string_view bytes) {
  if (datei_ == nullptr) return Speicherfehler{"Die Datei ist nicht zum Schreiben geöffnet."};
  while (!bytes.empty()) {
    const auto anzahl = static_cast<unsigned long>(std::min<std::size_t>(bytes.size(), std::size_t{1} << 30));
    unsigned long geschrieben = 0;
    if (!aufrufe_.schreiben(datei_, bytes.data(), anzahl, &geschrieben))
      return Fehlschlag(Windowsursache(GetLastError()));
    // A write that takes nothing without an error would loop for ever; the disk is full in effect.
    if (geschrieben == 0) return Fehlschlag(Windowsursache(ERROR_DISK_FULL));
    bytes.remove_prefix(geschrieben);
  }
  return std::nullopt;
}

std::optional<Speicherfehler> AtomareDatei::Fertigstellen() {
  if (datei_ == nullptr) return Speicherfehler{"Die Datei ist nicht zum Schreiben geöffnet."};
  if (!aufrufe_.synchronisieren(datei_)) return Fehlschlag(Windowsursache(GetLastError()));
  void* const datei = datei_;
  datei_ = nullptr;
  if (!aufrufe_.schliessen(datei)) return Fehlschlag(Windowsursache(GetLastError()));
  return std::nullopt;
}

std::optional<Speicherfehler> AtomareDatei::Uebernehmen() {
  if (datei_ != nullptr) {
    if (auto fehler = Fertigstellen()) return fehler;
  }
  if (temp_.empty()) return Speicherfehler{"Die Datei ist nicht zum Schreiben geöffnet."};
  if (!aufrufe_.umbenennen(BreiterPfad(temp_).c_str(), BreiterPfad(ziel_).c_str()))
    return Fehlschlag("Die fertige Datei konnte nicht an ihren Platz gebracht werden. " +
                      Windowsursache(GetLastError()));
  temp_.clear();
  return std::nullopt;
}

void AtomareDatei::AlteResteEntfernen(const std::string& ordner, const std::string& praefix) const {
  WIN32_FIND_DATAW fund{};
  const HANDLE suche = FindFirstFileW(BreiterPfad(ordner + "/" + praefix + "*.tmp").c_str(), &fund);
  if (suche == INVALID_HANDLE_VALUE) return;
  do {
    const std::string name = Utf8Pfad(fund.cFileName);
    if (!name.starts_with(praefix) || !name.ends_with(".tmp")) continue;
    const std::string_view rest = std::string_view(name).substr(praefix.size());
    unsigned long pid = 0;
    const auto [ende, fehler] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    if (fehler != std::errc() || ende == rest.data() || *ende != '-' || pid == 0) continue;
    // Only files of processes that no longer run: a save in progress elsewhere keeps its file.
    if (pid == GetCurrentProcessId()) continue;
    if (const HANDLE prozess = OpenProcess(SYNCHRONIZE, FALSE, pid)) {
      const bool laeuft = WaitForSingleObject(prozess, 0) == WAIT_TIMEOUT;
      CloseHandle(prozess);
      if (laeuft) continue;
    } else if (GetLastError() != ERROR_INVALID_PARAMETER) {
      continue;  // a process of another user: alive
    }
    DeleteFileW(BreiterPfad(ordner + "/" + name).c_str());
  } while (FindNextFileW(suche, &fund));
  FindClose(suche);
}
