/*
 * Builds a screen reader's strings for a line, a cast throw and a cast's progress.
 */
#include "ui/common/spoken_lines.h"

#include "model/casting.h"
#include "model/chinese_number.h"
#include "model/hexagram_code.h"

namespace orlenta {

QString spokenLine(int position, bool yang) {
  return QStringLiteral("%1 %2").arg(QString::fromStdString(linePositionName(position, yang)),
                                     yang ? QStringLiteral("阳爻") : QStringLiteral("阴爻"));
}

QString spokenThrow(int position, int line) {
  const bool yang = isYangLine(line);
  // A still throw is spoken like any line of its kind.
  if (!isMovingLine(line)) return spokenLine(position, yang);
  return QStringLiteral("%1 %2").arg(QString::fromStdString(linePositionName(position, yang)),
                                     yang ? QStringLiteral("老阳 动") : QStringLiteral("老阴 动"));
}

QString spokenCastProgress(int lineCount) {
  // Counts outside one to five get fixed phrases, so chineseNumber only ever sees 1..5.
  if (lineCount <= 0) return QStringLiteral("尚无一爻");
  if (lineCount >= 6) return QStringLiteral("六爻已成");
  return QStringLiteral("已得%1爻").arg(QString::fromStdString(chineseNumber(lineCount)));
}

}  // namespace orlenta
