#pragma once
// The six roles of a hexagram view window: one layout, one fill routine; they
// differ in caption prefix, in the source of their code and in their buttons.

#include <array>

#include <QString>

namespace orlenta {

enum class ViewRole { Ben, Zong, Cuo, Bian, BianZong, BianCuo };

inline constexpr std::array<ViewRole, 6> kAllViewRoles = {ViewRole::Ben,  ViewRole::Zong,     ViewRole::Cuo,
                                                          ViewRole::Bian, ViewRole::BianZong, ViewRole::BianCuo};

// Written before the hexagram's name in the title by every fill: "本卦：" ...
QString captionPrefix(ViewRole role);

// The title a freshly made window carries until its first fill: " 本卦" ...
QString layoutTitle(ViewRole role);

}  // namespace orlenta
