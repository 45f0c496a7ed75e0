// Running the program as a whole process on Windows: CreateProcessW with its standard streams in
// files, as cmd.exe would redirect them. The shell's limits of AusfuehrenNach have no counterpart;
// the host's commands of Befehlsausgabe are at hand under wine, which starts Unix programs as well.

#include <windows.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Prozess.h"

namespace {

namespace fs = std::filesystem;

std::wstring Breit(const std::string& utf8) {
  const fs::path pfad(std::u8string(utf8.begin(), utf8.end()));
  return pfad.wstring();
}

fs::path Pfad(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

// One argument quoted so that the program's CommandLineToArgvW gives it back unchanged.
std::wstring Gequotet(const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) return argument;
  std::wstring text = L"\"";
  for (auto it = argument.begin();; ++it) {
    std::size_t rueckstriche = 0;
    while (it != argument.end() && *it == L'\\') {
      ++it;
      ++rueckstriche;
    }
    if (it == argument.end()) {
      text.append(rueckstriche * 2, L'\\');
      break;
    }
    if (*it == L'"') {
      text.append(rueckstriche * 2 + 1, L'\\');
    } else {
      text.append(rueckstriche, L'\\');
    }
    text += *it;
  }
  return text + L"\"";
}

HANDLE Vererbbar(const std::string& pfad, DWORD zugriff, DWORD anlage) {
  SECURITY_ATTRIBUTES vererben{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  const HANDLE datei = CreateFileW(Breit(pfad).c_str(), zugriff, FILE_SHARE_READ | FILE_SHARE_WRITE, &vererben,
                                   anlage, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (datei == INVALID_HANDLE_VALUE) throw std::runtime_error("CreateFileW " + pfad);
  return datei;
}

// The test's environment with `umgebung` added or replacing entries of the same name, as a block.
std::wstring Umgebungsblock(const std::vector<std::string>& umgebung) {
  std::vector<std::wstring> eintraege;
  wchar_t* const block = GetEnvironmentStringsW();
  for (const wchar_t* e = block; *e != L'\0'; e += wcslen(e) + 1) {
    const std::wstring eintrag = e;
    // Entries such as "=C:=C:\" keep the current folders of the drives; their name starts after the "=".
    const std::wstring name = eintrag.substr(0, eintrag.find(L'=', 1) + 1);
    bool ersetzt = false;
    for (const std::string& neu : umgebung) ersetzt |= Breit(neu).starts_with(name);
    if (!ersetzt) eintraege.push_back(eintrag);
  }
  FreeEnvironmentStringsW(block);
  for (const std::string& neu : umgebung) eintraege.push_back(Breit(neu));
  std::wstring text;
  for (const std::wstring& e : eintraege) text += e + L'\0';
  return text + L'\0';
}

}  // namespace

TempVerzeichnis::TempVerzeichnis() {
  static std::atomic<unsigned> zaehler{0};
  const fs::path pfad = fs::temp_directory_path() / ("messreihe-auswerten-" + std::to_string(GetCurrentProcessId()) +
                                                     "-" + std::to_string(zaehler++));
  fs::create_directories(pfad);
  const std::u8string text = pfad.u8string();
  pfad_.assign(text.begin(), text.end());
}

TempVerzeichnis::~TempVerzeichnis() {
  std::error_code ignoriert;
  fs::remove_all(Pfad(pfad_), ignoriert);
}

std::string TempVerzeichnis::Datei(const std::string& name, const std::string& inhalt) const {
  const std::string datei = pfad_ + "/" + name;
  std::ofstream(Pfad(datei), std::ios::binary) << inhalt;
  return datei;
}

std::string DateiInhalt(const std::string& pfad) {
  std::ifstream datei(Pfad(pfad), std::ios::binary);
  std::ostringstream inhalt;
  inhalt << datei.rdbuf();
  return inhalt.str();
}

Lauf Ausfuehren(const std::string& programm, const std::vector<std::string>& argumente, const std::string& eingabe,
                const std::vector<std::string>& umgebung) {
  const TempVerzeichnis dir;
  const std::string ein = dir.Datei("ein", eingabe);
  const std::string aus = dir.pfad() + "/aus";
  const std::string fehler = dir.pfad() + "/fehler";

  std::wstring befehl = Gequotet(Breit(programm));
  for (const std::string& a : argumente) befehl += L" " + Gequotet(Breit(a));
  std::wstring block = Umgebungsblock(umgebung);

  STARTUPINFOW start{};
  start.cb = sizeof start;
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdInput = Vererbbar(ein, GENERIC_READ, OPEN_EXISTING);
  start.hStdOutput = Vererbbar(aus, GENERIC_WRITE, CREATE_ALWAYS);
  start.hStdError = Vererbbar(fehler, GENERIC_WRITE, CREATE_ALWAYS);
  PROCESS_INFORMATION prozess{};
  const bool gestartet = CreateProcessW(Breit(programm).c_str(), befehl.data(), nullptr, nullptr, TRUE,
                                        CREATE_UNICODE_ENVIRONMENT | CREATE_NO_WINDOW, block.data(), nullptr,
                                        &start, &prozess);
  CloseHandle(start.hStdInput);
  CloseHandle(start.hStdOutput);
  CloseHandle(start.hStdError);
  if (!gestartet) throw std::runtime_error("CreateProcessW " + programm);

  WaitForSingleObject(prozess.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(prozess.hProcess, &code);
  CloseHandle(prozess.hThread);
  CloseHandle(prozess.hProcess);
  Lauf lauf;
  // An exception that ended the process shows as its NTSTATUS code (0xC0000005 …), never as a status.
  lauf.status = code >= 0xC0000000 ? -1 : static_cast<int>(code);
  lauf.aus = DateiInhalt(aus);
  lauf.fehler = DateiInhalt(fehler);
  return lauf;
}

Lauf AusfuehrenNach(const std::string&, const std::string&, const std::vector<std::string>&, const std::string&) {
  throw std::runtime_error("AusfuehrenNach: Windows has no shell to set limits and redirections");
}

std::string Befehlsausgabe(const std::string& befehl) {
  // Wine tells the host's path of a Windows path; the temporary folder is the one the tests use.
  using UnixName = char*(CDECL*)(const wchar_t*);
  const auto unixName = reinterpret_cast<UnixName>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
  if (unixName == nullptr) throw std::runtime_error("Befehlsausgabe: the host's commands need wine");
  fs::path temp = fs::temp_directory_path();
  char* const hostTemp = unixName(temp.wstring().c_str());
  if (hostTemp == nullptr) throw std::runtime_error("Befehlsausgabe: wine_get_unix_file_name");
  const std::u8string u8 = temp.u8string();
  std::string windowsTemp(u8.begin(), u8.end());
  std::string host = hostTemp;
  HeapFree(GetProcessHeap(), 0, hostTemp);
  if (!windowsTemp.ends_with('\\')) windowsTemp += '\\';
  if (!host.ends_with('/')) host += '/';
  const auto hostPfad = [&](std::string text) {
    for (std::size_t stelle; (stelle = text.find(windowsTemp)) != std::string::npos;)
      text.replace(stelle, windowsTemp.size(), host);
    return text;
  };
  // A Unix program does not write to the files of Windows' standard handles, and wine does not wait
  // for its end: the shell writes the output beside and renames it into place when done. The host's
  // programs, not those of the Windows search path that the process inherits.
  const TempVerzeichnis dir;
  const std::string aus = dir.pfad() + "/befehl";
  Ausfuehren("/bin/sh", {"-c", "PATH=/usr/bin:/bin; { " + hostPfad(befehl) + "\n} > '" + hostPfad(aus) +
                                   ".teil'; mv '" + hostPfad(aus) + ".teil' '" + hostPfad(aus) + "'"});
  for (int versuch = 0; versuch < 1200 && !fs::exists(Pfad(aus)); ++versuch) Sleep(50);
  return DateiInhalt(aus);
}
