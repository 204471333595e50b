#pragma once
// How a screen reader speaks one line of a figure: its position name and its
// kind ("初九 阳爻", "六二 阴爻"), a moving line by its throw ("初九 老阳 动",
// "六二 老阴 动").

#include <QString>

namespace orlenta {

// A line seen as yin or yang alone (a hexagram window's line).
QString spokenLine(int position, bool yang);
// A cast line, a throw 6..9.
QString spokenThrow(int position, int line);
// How far a cast is: "尚无一爻", "已得三爻", "六爻已成".
QString spokenCastProgress(int lineCount);

}  // namespace orlenta
