/*
 * Converts file names between UTF-8 and UTF-16 and recognises device names by looking at the text
 * of a path alone, without touching the file system.
 */
#include "dateien/Windowspfad.h"

#include <windows.h>

std::wstring BreiterPfad(const std::string& utf8) {
  // The Windows function fails on a length of 0, so empty text is answered here.
  if (utf8.empty()) return {};
  // The first call, without a buffer, only measures; the second fills. As the length is passed, no
  // terminator is counted: "ä.txt" is 6 bytes and gives 5 units.
  const int laenge = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring breit(static_cast<std::size_t>(laenge), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), breit.data(), laenge);
  return breit;
}

std::string Utf8Pfad(const std::wstring& breit) {
  if (breit.empty()) return {};
  // For CP_UTF8 the last two arguments have to be null, or the call fails.
  const int laenge = WideCharToMultiByte(CP_UTF8, 0, breit.data(), static_cast<int>(breit.size()), nullptr, 0,
                                         nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(laenge), '\0');
  WideCharToMultiByte(CP_UTF8, 0, breit.data(), static_cast<int>(breit.size()), utf8.data(), laenge, nullptr,
                      nullptr);
  return utf8;
}

bool IstGeraet(const std::string& pfad) {
  if (pfad.starts_with("\\\\.\\") || pfad.starts_with("//./")) return true;
  // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
  // kept. "C:\tmp\nul.txt" becomes "nul.txt", then "nul", then "NUL".
  std::string stamm = pfad.substr(pfad.find_last_of("/\\:") + 1);
  stamm = stamm.substr(0, stamm.find('.'));
  while (!stamm.empty() && stamm.back() == ' ') stamm.pop_back();
  for (char& c : stamm)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (stamm == "CON" || stamm == "PRN" || stamm == "AUX" || stamm == "NUL" || stamm == "CONIN$" ||
      stamm == "CONOUT$")
    return true;
  return stamm.size() == 4 && (stamm.starts_with("COM") || stamm.starts_with("LPT")) && stamm[3] >= '1' &&
         stamm[3] <= '9';
}
