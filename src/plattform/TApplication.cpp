#include "plattform/TApplication.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>
#include <cstdio>
#include <filesystem>

#include "Unit_fuer_ALLE/Fehler.h"
#include "plattform/DeutscheDialoge.h"
#include "plattform/ErstesBild.h"
#include "plattform/Meldungsfenster.h"
#include "plattform/QtBruecke.h"

TApplication Application;

namespace {

std::string ProgrammPfad() {
  if (QCoreApplication::instance()) return ZuUtf8(QCoreApplication::applicationFilePath());
  std::error_code fehler;
  return std::filesystem::read_symlink("/proc/self/exe", fehler).string();
}

// Everything Qt draws itself (menus, message boxes, its dialogs) and the controls' default font
// "MS Sans Serif" come in the package's sans-serif font, in the size the desktop asks for.
// fontconfig's own sans-serif choice is whatever the system has: DejaVu on a workstation, Liberation
// Mono where only the package's fonts are installed.
void OberflaechenschriftSetzen() {
  const QString liberationSans = QStringLiteral("Liberation Sans");
  QFont::insertSubstitution(ZuQString(TFont{}.Name), liberationSans);
  QFont schrift = QApplication::font();
  schrift.setFamilies({liberationSans});
  QApplication::setFont(schrift);
}

}  // namespace

std::optional<std::string> OhneAnzeige() {
  const auto gesetzt = [](const char* name) { return !qEnvironmentVariableIsEmpty(name); };
  if (gesetzt("DISPLAY") || gesetzt("WAYLAND_DISPLAY")) return std::nullopt;
  // A list ("wayland;xcb") is tried in its order; a platform without a display needs none.
  const QString plattformen = qEnvironmentVariable("QT_QPA_PLATFORM");
  for (const QString& plattform : plattformen.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString name = plattform.section(QLatin1Char(':'), 0, 0);
    if (name != QLatin1String("xcb") && !name.startsWith(QLatin1String("wayland"))) return std::nullopt;
  }
  return "keine Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).\n"
         "Das Fenster braucht eine grafische Sitzung: dort starten, aus dem Startmenü oder einem ihrer\n"
         "Terminals. Ohne Bildschirm, etwa für Tests, mit der Umgebung QT_QPA_PLATFORM=offscreen.";
}

std::string TitleFromExecutablePath(std::string_view path) {
  const std::size_t schraegstrich = path.find_last_of('/');
  std::string_view name = schraegstrich == std::string_view::npos ? path : path.substr(schraegstrich + 1);
  name = name.substr(0, name.find('.'));
  const QString text = ZuQString(name);
  if (text.isEmpty()) return {};
  return ZuUtf8(text.left(1) + text.mid(1).toLower());
}

TApplication::TApplication() {
  Anwendung() = {[this](const TNotifyEvent& event, TObject* sender) { HandleEvent(event, sender); },
                 [this] { return Title(); }, [this] { return DialogParent(); },
                 [this](const TForm& form) { FormClosed(form); }};
}

TApplication::~TApplication() { Anwendung() = {}; }

void TApplication::Initialize() {
  if (!QCoreApplication::instance()) {
    // The program reads no command line: Qt sees only the program's own path.
    static std::string programm = ProgrammPfad();
    static char* argv[] = {programm.data(), nullptr};
    static int argc = 1;
    ownQt_ = std::make_unique<QApplication>(argc, argv);
  }
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  OberflaechenschriftSetzen();
  if (!qtTexte_) {
    qtTexte_ = std::make_unique<QTranslator>();
    if (qtTexte_->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(qtTexte_.get());
  }
  DialogeAufDeutsch();
  QCoreApplication::setApplicationName(ZuQString(Title()));
  QGuiApplication::setDesktopFileName(QStringLiteral(WAEGEN_APP_ID));
  // The program's icon, when the program carries one.
  if (QFile::exists(":/MAINICON.png"))
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(BildLesen(":/MAINICON.png"))));
}

void TApplication::AdoptForm(std::unique_ptr<TForm> form) {
  if (!mainForm_) mainForm_ = form.get();
  forms_.push_back(std::move(form));
}

void TApplication::Run() {
  if (mainForm_ && !terminated_) {
    ErstesBildMelden();
    mainForm_->Show();
    QApplication::exec();
  }
  // The end of the program: the forms and their controls go first, then Qt.
  mainForm_ = nullptr;
  forms_.clear();
  ownQt_.reset();
}

void TApplication::Terminate() {
  terminated_ = true;
  QCoreApplication::quit();
}

void TApplication::FormClosed(const TForm& form) {
  if (&form == mainForm_) Terminate();
}

QWidget* TApplication::DialogParent() const {
  return mainForm_ && mainForm_->Visible() ? mainForm_->Widget() : nullptr;
}

std::string TApplication::Title() const { return title_ ? *title_ : TitleFromExecutablePath(ProgrammPfad()); }

void TApplication::SetTitle(std::string_view title) { title_ = std::string(title); }

void TApplication::ShowException(const std::exception& error) {
  ShowException(std::string_view(error.what()));
}

void TApplication::ShowException(std::string_view message) {
  const std::string text = FehlerberichtText(message);
  if (!QCoreApplication::instance()) {
    std::fprintf(stderr, "%s\n", text.c_str());
    return;
  }
  ZeigeMeldung(DialogParent(), Title(), text, QMessageBox::Critical, {{QStringLiteral("OK"), 1}}, 1, 1);
}

namespace {

template <class Handler>
void Bewacht(TApplication& application, Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    application.ShowException(error);
  } catch (...) {
    application.ShowException(std::string_view("Unbekannter Fehler"));
  }
}

}  // namespace

void TApplication::HandleEvent(const TNotifyEvent& event, TObject* sender) {
  ++depth_;
  Bewacht(*this, [&] { event(sender); });
  if (--depth_ > 0) return;
  // A watcher may add or remove watchers while it runs.
  const auto watchers = watchers_;
  for (const auto& [owner, watcher] : watchers) Bewacht(*this, watcher);
}

void TApplication::AddEventDoneWatcher(const void* owner, std::function<void()> watcher) {
  watchers_.emplace_back(owner, std::move(watcher));
}

void TApplication::RemoveEventDoneWatchers(const void* owner) {
  std::erase_if(watchers_, [owner](const auto& w) { return w.first == owner; });
}
