#pragma once
// The line protocol between the program and its browser host program
// (orlenta-browser): one message per line, words separated by one blank, the
// first word the message's name. Texts (addresses, titles, scripts, script
// results) travel base64-encoded UTF-8, so no text can break a line; "-"
// stands for the empty text.
//
// Program to host:
//   load <url>            navigate to the address
//   script <id> <text>    run the script in the page; answered by "result"
//   quit                  end now (the end of the input means the same)
// Host to program:
//   window <id>           the native window (an X window id) showing the page
//   page <url> <title>    the page's address and title now (at every change)
//   navigated <0|1>       a navigation completed, loaded or failed
//   result <id> [<text>]  a script's text result; none when it gave no text

#include <QByteArray>
#include <QList>
#include <QString>

namespace orlenta::browserpipe {

// A text as one word of a line.
QByteArray word(const QString& text);
// The text of a word; a word that is not base64 gives the empty text.
QString text(const QByteArray& word);

// One line: the name and its words, and the line's end.
QByteArray line(const QByteArray& name, const QList<QByteArray>& words = {});

// Collects bytes as they arrive and hands out whole lines, each split into
// words (the name first). A line longer than kLongestLine is dropped whole.
class LineReader {
 public:
  static constexpr qsizetype kLongestLine = 8 * 1024 * 1024;

  void append(const QByteArray& bytes);
  // The next whole line's words; false when no whole line is there yet.
  bool next(QList<QByteArray>& words);

 private:
  QByteArray buffer_;
  bool dropping_ = false;  // inside a line that is too long
};

}  // namespace orlenta::browserpipe
