/*
 * Maps the layouts' font family to Noto Serif CJK candidates and builds fonts of that family at
 * pixel sizes.
 */
#include "platform/fonts.h"

#include <QStringList>

namespace orlenta {

void registerFontSubstitutions() {
  QFont::insertSubstitutions(QStringLiteral("宋体"),
                             {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Serif CJK")});
}

QFont songTiFont(int pixelSize, bool bold) {
  QFont font(QStringLiteral("宋体"));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

}  // namespace orlenta
