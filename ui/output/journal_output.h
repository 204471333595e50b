#pragma once
// 打印…, 导出 PDF… and 导出图片… in the journal window, for the selected
// readings (several: one after another in one document), in the reader's script.

#include <string>

namespace orlenta {

class JournalWindow;
class MessageBoxes;
class ReadingOutput;

// The output belongs to the window; `messageBoxes` must outlive it.
ReadingOutput& attachReadingOutput(JournalWindow& window, const std::string& databasePath,
                                   MessageBoxes& messageBoxes);

}  // namespace orlenta
