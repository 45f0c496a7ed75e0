#include "Dynamisch/Hauptfenster/TForm_Haupt.h"

TForm_Haupt* Form_Haupt = nullptr;

TForm_Haupt::TForm_Haupt() : TForm("Form_Haupt") {
  Form_Haupt = this;  // set before the controls are read
  LayoutLesen();
  EreignisseBinden();
  ListeBinden();
}

TForm_Haupt::~TForm_Haupt() {
  while (!begleiter_.empty()) begleiter_.pop_back();
  if (Form_Haupt == this) Form_Haupt = nullptr;
}

void TForm_Haupt::AlsEreignis(TObject* sender, const std::function<void()>& was) {
  Application.HandleEvent([&was](TObject*) { was(); }, sender);
}

void TForm_Haupt::NachJedemEreignis(const void* besitzer, std::function<void()> beobachter) {
  Application.AddEventDoneWatcher(besitzer, std::move(beobachter));
}

void TForm_Haupt::BeobachterEntfernen(const void* besitzer) { Application.RemoveEventDoneWatchers(besitzer); }
