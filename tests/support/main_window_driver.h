#pragma once
// The user at the main window: opens it as the program does (the created step
// sets up the search controls before it shows), types through an input
// method, picks matches with the mouse or Enter, presses OK. Deletes the
// window when it goes.
//
//   MainWindowDriver main(gate, search, boxes, choice);
//   main.type("天");                  // replaces the selected text
//   main.doubleClickMatch(6);         // or clickMatch(6) + clickOk(), or pressEnter()
//   EXPECT_EQ(main.listed(), QStringList{"天地否"});

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStringList>

#include "ui/main/main_window.h"

namespace orlenta::test {

class MainWindowDriver {
 public:
  MainWindowDriver(HandlerGate& gate, NameSearch search, MessageBoxes& boxes, HexagramChoice& choice);
  ~MainWindowDriver();
  MainWindowDriver(const MainWindowDriver&) = delete;
  MainWindowDriver& operator=(const MainWindowDriver&) = delete;

  MainWindow& window() const { return *window_; }
  // False once the window has been deleted.
  bool isOpen() const { return !window_.isNull(); }

  // A control by its layout name (a test failure when there is none).
  template <class Control>
  Control* control(const char* name) const {
    auto* found = window_->findChild<Control*>(QString::fromUtf8(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  QLineEdit* searchBox() const { return control<QLineEdit>("编辑框1"); }
  QListWidget* matchList() const { return control<QListWidget>("列表框1"); }
  QPushButton* okButton() const { return control<QPushButton>("按钮_确定"); }

  // Types as a user with an input method: replaces the selection.
  void type(const QString& text);
  // Selects the whole search text, then types.
  void replaceSearchText(const QString& text);
  // Replaces the search text, then OK on the first match (which must be selected).
  void choose(const QString& text);

  QStringList listed() const;
  // The selected row of the match list; -1 when none.
  int selectedRow() const;
  QPoint centreOf(int row) const;

  void clickMatch(int row);
  void doubleClickMatch(int row);
  void clickOk();
  // Return in the search box.
  void pressEnter();

 private:
  QPointer<MainWindow> window_;
};

}  // namespace orlenta::test
