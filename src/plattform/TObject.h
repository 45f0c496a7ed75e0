#pragma once
// The root of the layer's objects and the type of their bound events, apart from the controls, so
// that the application's services can name an event without knowing any control.

#include <functional>

class TObject {
 public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
