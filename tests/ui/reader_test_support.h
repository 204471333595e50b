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
#include "ui/common/reader_settings.h"
#include "ui/reader/reader_page.h"
#include "ui/reader/reader_text_view.h"
#include "ui/reader/reader_window.h"
#include "ui/view/shared_reader.h"

namespace orlenta::test {

// The user's configuration directory lies in a fresh temporary directory
// while this lives: XDG_CONFIG_HOME, and HOME, under which Qt's test mode
// (set by the widget tests' main) puts it.
class TemporaryConfiguration {
 public:
  TemporaryConfiguration() : previousConfig_(qgetenv("XDG_CONFIG_HOME")), previousHome_(qgetenv("HOME")) {
    const QByteArray path = QByteArray::fromStdString(directory_.path().string());
    qputenv("XDG_CONFIG_HOME", path + "/config");
    qputenv("HOME", path);
  }
  ~TemporaryConfiguration() {
    restore("XDG_CONFIG_HOME", previousConfig_);
    restore("HOME", previousHome_);
  }

 private:
  static void restore(const char* name, const QByteArray& value) {
    if (value.isEmpty()) qunsetenv(name);
    else qputenv(name, value);
  }
  TemporaryDirectory directory_;
  QByteArray previousConfig_;
  QByteArray previousHome_;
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

// The seq of a hexagram's passage in the built database.
inline int seqOf(const SharedReader& sharedReader, int hexagram, PassageKind kind, int position = 0) {
  for (const Passage& passage : sharedReader.store().hexagram(hexagram).passages)
    if (passage.kind == kind && (position == 0 || passage.position == position)) return passage.seq;
  return 0;
}

}  // namespace orlenta::test
