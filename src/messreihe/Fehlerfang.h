#pragma once
// Runs the steps of a computation and hands back the arithmetic error that stopped it, if any.
// What the steps stored before the error stays stored.

#include <optional>

#include "Unit_fuer_ALLE/Fehler.h"

template <class Schritte>
std::optional<Gleitkommafehler> FehlerAbfangen(Schritte&& schritte) {
  try {
    schritte();
    return std::nullopt;
  } catch (const EInvalidOp& e) {
    return e;
  } catch (const EZeroDivide& e) {
    return e;
  } catch (const EOverflow& e) {
    return e;
  }
}
