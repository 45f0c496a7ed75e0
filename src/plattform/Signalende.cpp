#include "plattform/Signalende.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace {

constexpr int kSignale[] = {SIGTERM, SIGHUP};
int paar[2] = {-1, -1};  // [0] written by the handler, [1] read by the event loop

extern "C" void Gemeldet(int) {
  const int alt = errno;  // the interrupted code may be about to read it
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(paar[0], &byte, 1);
  errno = alt;
}

}  // namespace

Signalende::Signalende(std::function<void()> beenden) : beenden_(std::move(beenden)) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, paar) != 0) return;
  melder_ = std::make_unique<QSocketNotifier>(paar[1], QSocketNotifier::Read);
  QObject::connect(melder_.get(), &QSocketNotifier::activated, [this] {
    char puffer[16];
    while (::read(paar[1], puffer, sizeof puffer) > 0) {
    }
    if (beenden_) beenden_();
  });
  struct sigaction aktion {};
  aktion.sa_handler = Gemeldet;
  sigemptyset(&aktion.sa_mask);
  aktion.sa_flags = SA_RESTART;
  for (const int signal : kSignale) ::sigaction(signal, &aktion, nullptr);
}

Signalende::~Signalende() {
  if (!melder_) return;
  for (const int signal : kSignale) std::signal(signal, SIG_DFL);
  melder_.reset();
  ::close(paar[0]);
  ::close(paar[1]);
  paar[0] = paar[1] = -1;
}
