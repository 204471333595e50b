#pragma once
// True while the view window of that role exists (set once it has been created
// and placed, cleared when it is about to be destroyed).

namespace orlenta {

struct WindowOpenFlags {
  bool zong = false;      // 综卦
  bool cuo = false;       // 错卦
  bool bian = false;      // 变卦
  bool bianZong = false;  // 综卦 of the 变卦
  bool bianCuo = false;   // 错卦 of the 变卦
  bool ben = false;       // 本卦; not cleared by the start-up

  void clearDerived() { zong = cuo = bian = bianZong = bianCuo = false; }
};

}  // namespace orlenta
