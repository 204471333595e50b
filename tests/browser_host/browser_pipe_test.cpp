// The line protocol's words and lines: any text survives as one word, and
// lines come out whole however the bytes arrive.
#include <gtest/gtest.h>

#include <QString>

#include "browser_host/browser_pipe.h"

namespace orlenta::browserpipe {
namespace {

TEST(BrowserPipe, AnyTextTravelsAsOneWord) {
  // The texts cover the empty text, a trailing blank, embedded newlines with protocol words, a
  // lone "-" and URL punctuation, all of which would break a line if sent raw.
  const QString texts[] = {QString(),
                           QStringLiteral("广告"),
                           QStringLiteral("广告 "),
                           QStringLiteral("a b\nquit\n"),
                           QStringLiteral("-"),
                           QStringLiteral("http://127.0.0.1:8080/gg?a=1&b=%20")};
  for (const QString& original : texts) {
    const QByteArray encoded = word(original);
    // Even the empty text encodes to a non-empty word, so it still takes up its own word position
    // on a line.
    EXPECT_FALSE(encoded.isEmpty()) << original.toStdString();
    EXPECT_FALSE(encoded.contains(' ') || encoded.contains('\n')) << original.toStdString();
    EXPECT_EQ(text(encoded), original);
  }
}

// A word that is not valid base64 decodes to the empty text instead of failing.
TEST(BrowserPipe, AWordThatIsNotBase64IsTheEmptyText) { EXPECT_EQ(text("not*base64"), QString()); }

TEST(BrowserPipe, LinesComeOutWholeHoweverTheBytesArrive) {
  const QByteArray bytes = line("page", {word(QStringLiteral("http://x/gg")), word(QStringLiteral("广告"))}) +
                           line("navigated", {"1"}) + line("quit");
  // Chunks of 1, 3 and 7 bytes cut lines and multi-byte UTF-8 at varying points, and the last size
  // hands over all the bytes at once.
  for (qsizetype chunk : {qsizetype(1), qsizetype(3), qsizetype(7), bytes.size()}) {
    LineReader reader;
    QList<QList<QByteArray>> lines;
    for (qsizetype at = 0; at < bytes.size(); at += chunk) {
      reader.append(bytes.mid(at, chunk));
      QList<QByteArray> words;
      while (reader.next(words)) lines.append(words);
    }
    ASSERT_EQ(lines.size(), 3) << "chunk " << chunk;
    EXPECT_EQ(lines[0].size(), 3);
    EXPECT_EQ(text(lines[0][2]), QStringLiteral("广告"));
    EXPECT_EQ(lines[1], (QList<QByteArray>{"navigated", "1"}));
    EXPECT_EQ(lines[2], QList<QByteArray>{"quit"});
  }
}

TEST(BrowserPipe, AnOverLongLineIsDroppedWholeAndTheNextOneKept) {
  LineReader reader;
  QList<QByteArray> words;
  // One byte more than kLongestLine, with no newline yet, so no line can be returned.
  reader.append(QByteArray(LineReader::kLongestLine + 1, 'x'));
  EXPECT_FALSE(reader.next(words));
  // The rest of the long line, up to its newline, is thrown away with it, and only the following
  // line comes out.
  reader.append(QByteArray("still the long line\nquit\n"));
  ASSERT_TRUE(reader.next(words));
  EXPECT_EQ(words, QList<QByteArray>{"quit"});
  // Once the one complete line has been returned, the reader holds nothing more to give.
  EXPECT_FALSE(reader.next(words));
}

}  // namespace
}  // namespace orlenta::browserpipe
