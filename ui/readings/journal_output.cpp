/*
 * Builds a ReadingOutput on the journal window. Its sheets come from the window's selected
 * readings at the time of output, and its script comes from the reader's settings file, loaded at
 * that same time. Its bar button goes just after the export button.
 */
#include "ui/readings/journal_output.h"

#include <QBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include "ui/output/reading_output.h"
#include "ui/readings/journal_window.h"

namespace orlenta {

ReadingOutput& attachReadingOutput(JournalWindow& window, const std::string& databasePath,
                                   ReaderSettingsFile readerSettings, MessageBoxes& messageBoxes) {
  QPointer<JournalWindow> journal(&window);
  auto* output = new ReadingOutput(
      window, databasePath, &messageBoxes,
      [journal] {
        std::vector<ReadingSheet> sheets;
        // Once the window is gone, the guarded pointer is null and no sheets are given.
        if (!journal) return sheets;
        for (const Reading& reading : journal->selectedReadings()) sheets.push_back(sheetOf(reading));
        return sheets;
      },
      [readerSettings = std::move(readerSettings)] { return readerSettings.load().script; });
  // Beside the journal's own buttons (打开, 删除, 导出).
  auto* row = window.findChild<QBoxLayout*>(QStringLiteral("buttonLayout"));
  auto* exportButton = window.findChild<QPushButton*>(QStringLiteral("exportButton"));
  // If either the row or the export button is missing, no button is placed, but the output still
  // exists.
  if (row && exportButton) row->insertWidget(row->indexOf(exportButton) + 1, output->makeBarButton(&window));
  return *output;
}

}  // namespace orlenta
