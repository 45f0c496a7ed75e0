/*
 * Moves each step between two stacks with the newest at the back, so a step is held in one of them
 * at a time.
 */
#include "messreihe/Aenderungsverlauf.h"

#include <utility>

void Aenderungsverlauf::Aufnehmen(Reihenaenderung aenderung) {
  rueckgaengig_.push_back(std::move(aenderung));
  wiederholen_.clear();
}

const Reihenaenderung& Aenderungsverlauf::Rueckgaengig() {
  wiederholen_.push_back(std::move(rueckgaengig_.back()));
  rueckgaengig_.pop_back();
  // The reference points into the vector and is good only until the history next changes.
  return wiederholen_.back();
}

const Reihenaenderung& Aenderungsverlauf::Wiederholen() {
  rueckgaengig_.push_back(std::move(wiederholen_.back()));
  wiederholen_.pop_back();
  return rueckgaengig_.back();
}
