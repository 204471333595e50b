#pragma once
// 打印…, 导出 PDF… and 导出图片… in the journal window, for the selected
// readings (several: one after another in one document), in the reader's script.

#include <string>

#include "ui/common/reader_settings.h"

namespace orlenta {

class JournalWindow;
class MessageBoxes;
class ReadingOutput;

// The output belongs to the window; `messageBoxes` must outlive it. The
// script is the one the reader keeps in `readerSettings` at the time of output.
ReadingOutput& attachReadingOutput(JournalWindow& window, const std::string& databasePath,
                                   ReaderSettingsFile readerSettings, MessageBoxes& messageBoxes);

}  // namespace orlenta
