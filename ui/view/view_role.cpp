/*
 * Maps each of the six view roles to its two fixed texts: the prefix every fill writes before the
 * hexagram's name, and the title a new window shows until its first fill.
 */
#include "ui/view/view_role.h"

namespace orlenta {

QString captionPrefix(ViewRole role) {
  switch (role) {
    case ViewRole::Ben: return QStringLiteral("本卦：");
    case ViewRole::Zong: return QStringLiteral("综卦：");
    case ViewRole::Cuo: return QStringLiteral("错卦：");
    case ViewRole::Bian: return QStringLiteral("变卦：");
    case ViewRole::BianZong: return QStringLiteral("变卦的综卦：");
    case ViewRole::BianCuo: return QStringLiteral("变卦的错卦：");
  }
  // Reached only for a value outside the six enumerators, which gets an empty string.
  return {};
}

QString layoutTitle(ViewRole role) {
  switch (role) {
    case ViewRole::Ben: return QStringLiteral(" 本卦");
    case ViewRole::Zong: return QStringLiteral(" 综卦");
    case ViewRole::Cuo: return QStringLiteral(" 错卦");
    case ViewRole::Bian: return QStringLiteral(" 变卦");
    case ViewRole::BianZong: return QStringLiteral(" 变综");
    case ViewRole::BianCuo: return QStringLiteral(" 变错");
  }
  return {};
}

}  // namespace orlenta
