#pragma once
// Inside the layer only: the one place where the system's UTF-8 text, colours and fonts meet Qt.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <string>
#include <string_view>

#include "plattform/TColor.h"
#include "plattform/TFont.h"

inline QString ZuQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ZuUtf8(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// System colours follow the application's palette.
QColor ZuQColor(TColor farbe);

// Pixel size from the negative height; "Arial" and "Courier New" resolve through fontconfig
// to the metric-compatible Liberation fonts.
QFont ZuQFont(const TFont& font);

// A picture read in the format its file name ends with, so that no image plugin is loaded to guess
// it; a name without an ending is guessed from the content.
QImage BildLesen(std::string_view pfad);
