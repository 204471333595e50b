#pragma once
// Where the main window's choice routine hands what the user chose: the view
// windows open the hexagram (for a cast with its moving lines ticked, for a
// full-text hit with the passage's page in front and, for a commentary or a
// book, the reader at the passage).

#include "journal/cast_reading.h"
#include "store/choice.h"

class QWidget;

namespace orlenta {

class HexagramChoice {
 public:
  virtual ~HexagramChoice() = default;
  virtual void choose(const Choice& choice) = 0;
  // The cast just chosen as it now stands (its question, way, lunar date
  // and, once saved, its time and journal id): what the reader and the
  // print-outs show of it; nothing by default.
  virtual void castReadingKnown(const CastReading& /*cast*/) {}
  // The main window, which windows opened for a choice keep clear of where
  // they can (the reader places itself off it); ignored by default.
  virtual void setMainWindow(const QWidget& /*window*/) {}
};

}  // namespace orlenta
