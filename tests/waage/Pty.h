#pragma once
// A pseudo-terminal pair standing in for an instrument: the link opens Geraet(), the test writes the
// instrument's lines into the far end and reads what the link sends.

#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <string>
#include <string_view>

class Pty {
 public:
  Pty() {
    char name[256] = {};
    if (openpty(&fern_, &nah_, name, nullptr, nullptr) == 0) {
      geraet_ = name;
      fcntl(fern_, F_SETFL, fcntl(fern_, F_GETFL) | O_NONBLOCK);
    }
  }
  ~Pty() {
    Ziehen();
    if (nah_ >= 0) close(nah_);
  }
  Pty(const Pty&) = delete;
  Pty& operator=(const Pty&) = delete;

  const std::string& Geraet() const { return geraet_; }

  // Writes everything. The terminal holds a few kilobytes; while it is full the event loop runs, so
  // that the link can read.
  void Sende(std::string_view text) {
    while (!text.empty() && fern_ >= 0) {
      const ssize_t n = write(fern_, text.data(), text.size());
      if (n > 0)
        text.remove_prefix(static_cast<std::size_t>(n));
      else
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
  }

  // What the link has sent so far.
  std::string Empfangen() {
    std::string text;
    char puffer[256];
    ssize_t n;
    while (fern_ >= 0 && (n = read(fern_, puffer, sizeof puffer)) > 0)
      text.append(puffer, static_cast<std::size_t>(n));
    return text;
  }

  // Whether the link has read everything sent so far.
  bool AllesGelesen() const {
    int wartend = 0;
    return ioctl(nah_, FIONREAD, &wartend) == 0 && wartend == 0;
  }

  // Closes the far end, as when a USB adapter is pulled.
  void Ziehen() {
    if (fern_ >= 0) close(fern_);
    fern_ = -1;
  }

 private:
  int fern_ = -1;
  int nah_ = -1;  // kept open so that the terminal's settings stay while the link is closed
  std::string geraet_;
};
