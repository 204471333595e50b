/*
 * Encodes texts as base64 words and joins words into lines. LineReader buffers the incoming bytes
 * and cuts them into whole lines split at blanks.
 */
#include "browser_host/browser_pipe.h"

#include <utility>

namespace orlenta::browserpipe {

QByteArray word(const QString& text) {
  // The empty text becomes "-", which base64 output never contains, so it cannot clash with an
  // encoded text.
  if (text.isEmpty()) return QByteArrayLiteral("-");
  return text.toUtf8().toBase64();
}

QString text(const QByteArray& word) {
  if (word == "-") return {};
  const auto decoded = QByteArray::fromBase64Encoding(word, QByteArray::AbortOnBase64DecodingErrors);
  return decoded ? QString::fromUtf8(*decoded) : QString();
}

QByteArray line(const QByteArray& name, const QList<QByteArray>& words) {
  QByteArray result = name;
  for (const QByteArray& each : words) result += ' ' + each;
  return result + '\n';
}

void LineReader::append(const QByteArray& bytes) { buffer_ += bytes; }

bool LineReader::next(QList<QByteArray>& words) {
  while (true) {
    const qsizetype end = buffer_.indexOf('\n');
    if (end < 0) {
      // Nothing of an over-long line is kept.
      if (buffer_.size() > kLongestLine) {
        buffer_.clear();
        dropping_ = true;
      }
      return false;
    }
    const QByteArray lineBytes = buffer_.left(end);
    buffer_.remove(0, end + 1);
    // The tail of a dropped over-long line ends at the next newline and is skipped too. exchange
    // clears the flag, so the line after it is read normally.
    if (std::exchange(dropping_, false) || lineBytes.size() > kLongestLine) continue;
    words = lineBytes.split(' ');
    return true;
  }
}

}  // namespace orlenta::browserpipe
