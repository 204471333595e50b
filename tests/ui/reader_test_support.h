#pragma once
// The 经传 reader's tests: a temporary configuration directory for its
// settings, and small readers of what the window shows.

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <string>

#include "tests/support/temporary_directory.h"
#include "ui/reader_page.h"
#include "ui/reader_settings.h"
#include "ui/reader_text_view.h"
#include "ui/reader_window.h"

namespace orlenta::test {

// XDG_CONFIG_HOME points into a fresh temporary directory while it lives.
class TemporaryConfiguration {
 public:
  TemporaryConfiguration() : previous_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(directory_.path().string()));
  }
  ~TemporaryConfiguration() {
    if (previous_.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
    else qputenv("XDG_CONFIG_HOME", previous_);
  }
  std::string settingsFile() const { return ReaderSettings::filePath().toStdString(); }

 private:
  TemporaryDirectory directory_;
  QByteArray previous_;
};

inline QString pageText(const ReaderWindow& reader) { return reader.textView()->document()->toPlainText(); }

// The background of the block that holds the passage: none, marked or principal.
inline QColor passageBackground(const ReaderWindow& reader, int seq) {
  const QTextDocument& document = *reader.textView()->document();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      if (fragment.fragment().charFormat().anchorNames().contains(passageAnchor(seq))) {
        const QBrush brush = block.blockFormat().background();
        return brush.style() == Qt::NoBrush ? QColor() : brush.color();
      }
    }
  }
  return QColor(Qt::magenta);  // no such passage on the page
}

// A key pressed while the reader's text has the focus, as the user does.
inline void pressInReader(ReaderWindow& reader, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  reader.activateWindow();
  reader.textView()->setFocus(Qt::OtherFocusReason);
  QCoreApplication::processEvents();
  QTest::keyClick(reader.textView(), static_cast<Qt::Key>(key), modifiers);
  QCoreApplication::processEvents();
}

}  // namespace orlenta::test
