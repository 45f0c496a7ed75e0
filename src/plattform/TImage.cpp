#include "plattform/TImage.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include "plattform/QtBruecke.h"

namespace {

class ImageWidget : public QWidget {
 public:
  ImageWidget(QWidget* parent, const TImage& image) : QWidget(parent), image_(image) {}
  QImage bild;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), ZuQColor(image_.Parent()->Color()));
    painter.drawImage(0, 0, bild);
  }

 private:
  const TImage& image_;
};

ImageWidget* Bildflaeche(QWidget* widget) { return static_cast<ImageWidget*>(widget); }

}  // namespace

TImage::TImage(TWinControl* parent, std::string name) : TGraphicControl(parent, std::move(name)) {
  Attach(new ImageWidget(ParentWidget(), *this));
}

TImage::~TImage() = default;

bool TImage::LoadFromFile(std::string_view path) {
  QImage bild = BildLesen(path);
  Bildflaeche(Widget())->bild = bild;
  Widget()->update();
  return !bild.isNull();
}

int TImage::PictureWidth() const { return Bildflaeche(Widget())->bild.width(); }
int TImage::PictureHeight() const { return Bildflaeche(Widget())->bild.height(); }
