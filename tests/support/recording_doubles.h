#pragma once
// Doubles for the program's outward interfaces that only note what they were
// asked to do: message boxes and the main window's hexagram choice. (The
// store's type-error sink is in fixture_database.h.)

#include <QString>

#include <cstdint>
#include <vector>

#include "platform/message_boxes.h"
#include "ui/hexagram_choice.h"

namespace orlenta::test {

class RecordingMessageBoxes final : public MessageBoxes {
 public:
  struct Box {
    QString text;
    QString title;
    MessageStyle style;
  };
  void show(const QString& text, const QString& title, MessageStyle style) override {
    shown.push_back({text, title, style});
  }
  std::vector<Box> shown;
};

class RecordingChoice final : public HexagramChoice {
 public:
  void chooseHexagram(std::int32_t codeNumber) override { chosen.push_back(codeNumber); }
  void chooseMovingLines(const MovingLines& moving) override { movingLines.push_back(moving); }
  std::vector<std::int32_t> chosen;
  std::vector<MovingLines> movingLines;
};

}  // namespace orlenta::test
