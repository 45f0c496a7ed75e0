#pragma once
// The readers of the families behind Waagenprotokoll.h, one file each. Each gets lines no longer than
// kMaxZeilenlaenge.

#include <memory>

#include "waage/Waagenprotokoll.h"

std::unique_ptr<Waagenprotokoll> BefehlssatzProtokoll();
std::unique_ptr<Waagenprotokoll> FesteBreiteProtokoll();
std::unique_ptr<Waagenprotokoll> KommagetrenntProtokoll();
std::unique_ptr<Waagenprotokoll> StxStatusProtokoll();
