#include "app/fatal_type_error.h"

#include <utility>

namespace orlenta {

QString typeErrorText() {
  return QStringLiteral("运行时出错!\r\n\r\n") + QStringLiteral("错误代码：") + QStringLiteral("5") +
         QStringLiteral("\r\n\r\n") + QStringLiteral("错误信息：") + QStringLiteral("数据或数组类型不匹配") +
         QStringLiteral("\r\n");
}

FatalTypeErrorSink::FatalTypeErrorSink(MessageBoxes& messageBoxes, HandlerGate& gate,
                                       std::function<void(int)> endProcess)
    : messageBoxes_(messageBoxes), gate_(gate), endProcess_(std::move(endProcess)) {}

void FatalTypeErrorSink::reportTypeError() {
  // The program is ending: while the box is open, nothing else of it runs.
  gate_.beginEnding();
  messageBoxes_.show(typeErrorText(), QStringLiteral("错误"), MessageStyle::Error);
  endProcess_(-1);
}

}  // namespace orlenta
