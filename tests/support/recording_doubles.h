#pragma once
// Doubles for the program's outward interfaces that only note what they were
// asked to do: message boxes (recording, or answering questions as told) and
// the main window's hexagram choice. (The store's type-error sink is in
// fixture_database.h.)

#include <QString>
#include <QStringList>

#include <cstdint>
#include <variant>
#include <vector>

#include "platform/message_boxes.h"
#include "ui/common/hexagram_choice.h"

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

// Shows nothing; answers every question as told, and notes texts and titles.
class AnsweringBoxes final : public MessageBoxes {
 public:
  void show(const QString& text, const QString& title, MessageStyle) override {
    shown << text;
    titles << title;
  }
  bool ask(const QString& text, const QString& title) override {
    asked << text;
    titles << title;
    return answer;
  }
  QStringList shown;
  QStringList asked;
  QStringList titles;  // of every box shown or asked, in order
  bool answer = false;
};

class RecordingChoice final : public HexagramChoice {
 public:
  void choose(const Choice& choice) override {
    choices.push_back(choice);
    if (const std::optional<std::int32_t> code = hexagramCodeOf(choice)) chosen.push_back(*code);
    if (const auto* cast = std::get_if<ChosenCast>(&choice)) movingLines.push_back(cast->cast.moving());
  }
  std::vector<Choice> choices;           // every choice, in order
  std::vector<std::int32_t> chosen;      // the hexagrams they open
  std::vector<MovingLines> movingLines;  // the casts' moving lines
};

}  // namespace orlenta::test
