#include "fonts.h"

#include <QFont>
#include <QStringList>

namespace orlenta {

void registerFontSubstitutions() {
  QFont::insertSubstitutions(QStringLiteral("宋体"),
                             {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Serif CJK")});
}

}  // namespace orlenta
