/*
 * Reduces each path or descriptor to its volume serial number and file index and compares those.
 * Whatever cannot be identified becomes an empty optional, which both public functions turn into
 * false.
 */
#include <io.h>
#include <windows.h>

#include <optional>
#include <tuple>

#include "dateien/DieselbeDatei.h"
#include "dateien/Windowspfad.h"

namespace {

using Kennung = std::tuple<DWORD, DWORD, DWORD>;  // volume, file index high and low

std::optional<Kennung> KennungVon(HANDLE datei) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (datei == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(datei, &info)) return std::nullopt;
  return Kennung{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
}

std::optional<Kennung> KennungVon(const std::string& pfad) {
  if (IstGeraet(pfad)) return std::nullopt;
  // Without any access right: a file that another program holds can still be asked.
  const HANDLE datei = CreateFileW(BreiterPfad(pfad).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  const std::optional<Kennung> kennung = KennungVon(datei);
  // Closed here because this overload opened it; the overload taking a handle leaves it open.
  if (datei != INVALID_HANDLE_VALUE) CloseHandle(datei);
  return kennung;
}

}  // namespace

bool DieselbeDatei(const std::string& pfad, const std::string& anderer) {
  const std::optional<Kennung> a = KennungVon(pfad);
  // Two empty optionals compare equal, so without testing a first, two missing files would count
  // as the same one.
  return a && a == KennungVon(anderer);
}

bool DieselbeDatei(const std::string& pfad, int offen) {
  const std::optional<Kennung> a = KennungVon(pfad);
  // The handle still belongs to the C descriptor and must not be closed here.
  return a && a == KennungVon(reinterpret_cast<HANDLE>(_get_osfhandle(offen)));
}
