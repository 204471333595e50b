// The save flow every window saves through, on real files and a real save
// dialog offscreen: the suffix the chosen type adds, the question before
// replacing and the folder refused, a writer that fails leaving the disk as
// it was, and the folder suggested on an account with or without a
// documents folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QIODevice>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>

#include <cerrno>
#include <filesystem>

#include "platform/message_boxes.h"
#include "tests/support/failing_file_writes.h"
#include "tests/support/recording_doubles.h"
#include "tests/support/scoped_home.h"
#include "tests/support/temporary_directory.h"
#include "ui/common/save_flow.h"

// Failures show the texts, not their bytes.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace orlenta::test {
namespace {

const SaveFileType kMarkdown{QStringLiteral("Markdown (*.md)"), QStringLiteral("md")};
const SaveFileType kCsv{QStringLiteral("CSV (*.csv)"), QStringLiteral("csv")};

class SaveFlowTest : public testing::Test {
 protected:
  QString path(const char* name) const { return QString::fromStdString(dir.file(name)); }
  QString native(const char* name) const { return QDir::toNativeSeparators(path(name)); }
  // The flow answered with `chosen` and `filter`, asking with both types.
  SaveTarget choose(const QString& chosen, const QString& filter = {}) {
    flow.setChooser([&](QWidget*, const SaveRequest&) { return SaveChoice{chosen, filter}; });
    return flow.chooseTarget(nullptr, {QStringLiteral("导出"), path("suggested.md"), {kMarkdown, kCsv}});
  }
  static SaveFlow::Writer writing(std::string bytes) {
    return [bytes](QIODevice& out) { return out.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()); };
  }

  TemporaryDirectory dir;
  AnsweringBoxes boxes;
  SaveFlow flow{boxes, QStringLiteral("记录")};
};

// A name without a suffix gets the chosen type's; a name with a type's suffix
// is of that type; any other suffix is kept and written as the first type.
TEST_F(SaveFlowTest, TheSuffixFollowsTheChosenType) {
  const struct {
    const char* chosen;
    QString filter;
    const char* written;
    int type;
  } cases[] = {
      {"plain", kMarkdown.filter, "plain.md", 0},  {"plain", kCsv.filter, "plain.csv", 1},
      {"plain", QString(), "plain.md", 0},         {"out.csv", kMarkdown.filter, "out.csv", 1},
      {"OUT.CSV", kMarkdown.filter, "OUT.CSV", 1}, {"out.md", kCsv.filter, "out.md", 0},
      {"notes.txt", kCsv.filter, "notes.txt", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    const SaveTarget target = choose(path(c.chosen), c.filter);
    EXPECT_EQ(target.path, path(c.written));
    EXPECT_EQ(target.type, c.type);
  }
  EXPECT_TRUE(boxes.asked.isEmpty());
  // Cancelled: nothing asked, nothing to write.
  EXPECT_TRUE(choose(QString()).path.isEmpty());
  EXPECT_TRUE(boxes.asked.isEmpty() && boxes.shown.isEmpty());
}

// The question is about the file written (its suffix on); a refusal leaves the
// file byte for byte, and a folder by that name is refused without a question.
TEST_F(SaveFlowTest, AnExistingTargetIsReplacedOnlyWhenTheUserAgrees) {
  const std::string before("旧的\r\n\0内容", 15);
  writeBytes(dir.file("kept.md"), before);
  std::filesystem::create_directory(dir.path() / "folder.csv");

  boxes.answer = false;
  EXPECT_TRUE(choose(path("kept")).path.isEmpty());
  EXPECT_EQ(boxes.asked, QStringList{QStringLiteral("文件已存在：%1\n要替换它吗？").arg(native("kept.md"))});
  EXPECT_EQ(readBytes(dir.file("kept.md")), before);

  boxes.answer = true;
  const SaveTarget agreed = choose(path("kept"));
  EXPECT_EQ(agreed.path, path("kept.md"));
  ASSERT_TRUE(flow.write(agreed.path, writing("新的")));
  EXPECT_EQ(readBytes(dir.file("kept.md")), "新的");

  boxes.asked.clear();
  EXPECT_TRUE(choose(path("folder"), kCsv.filter).path.isEmpty());
  EXPECT_TRUE(boxes.asked.isEmpty());
  EXPECT_EQ(boxes.shown, QStringList{QStringLiteral("无法写入文件：%1\n这是一个文件夹。").arg(native("folder.csv"))});
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "folder.csv"));
  // The window's title is on every question and message.
  for (const QString& title : boxes.titles) EXPECT_EQ(title, QStringLiteral("记录"));
}

// A writer that fails, or a file that cannot be made, leaves the disk as it
// was (no temporary file beside the target) and names the file and the reason.
TEST_F(SaveFlowTest, AFailedWriteLeavesNothingAndNamesTheFile) {
  const auto failing = [](QIODevice& out) {
    out.write("half");
    return false;
  };
  EXPECT_FALSE(flow.write(path("new.md"), failing));
  EXPECT_EQ(boxes.shown, QStringList{QStringLiteral("无法写入文件：%1\n内容无法生成").arg(native("new.md"))});

  writeBytes(dir.file("old.md"), "旧的");
  EXPECT_FALSE(flow.write(path("old.md"), failing));
  EXPECT_EQ(readBytes(dir.file("old.md")), "旧的");
  EXPECT_EQ(directoryEntries(dir.path()), std::vector<std::string>{"old.md"});

  // The system's reason follows the name.
  boxes.shown.clear();
  EXPECT_FALSE(flow.write(path("no/such/folder/x.md"), writing("x")));
  ASSERT_EQ(boxes.shown.size(), 1);
  const QString named = QStringLiteral("无法写入文件：%1\n").arg(native("no/such/folder/x.md"));
  EXPECT_TRUE(boxes.shown[0].startsWith(named)) << boxes.shown[0].toStdString();
  EXPECT_GT(boxes.shown[0].size(), named.size());
}

// A disk that fills while the file is written (here: no more than `room`
// bytes fit): the message names the file and gives the system's reason, and
// nothing is left behind, whether the writer writes all at once (Markdown,
// PDF) or in pieces (PNG), and whether it notices the failure or not.
TEST_F(SaveFlowTest, AFullDiskIsNamedWithTheSystemsReason) {
  const std::string megabyte(1 << 20, 'x');
  const SaveFlow::Writer inPieces = [&megabyte](QIODevice& out) {
    for (std::size_t at = 0; at < megabyte.size(); at += 8192)
      if (out.write(megabyte.data() + at, 8192) != 8192) return false;
    return true;
  };
  const SaveFlow::Writer heedless = [&megabyte](QIODevice& out) {
    out.write(megabyte.data(), qint64(megabyte.size()));
    return true;
  };
  const struct {
    const char* name;
    rlim_t room;
    SaveFlow::Writer writer;
  } cases[] = {
      {"all at once, no room", 0, writing(megabyte)},
      {"all at once, filled part way", 100000, writing(megabyte)},
      {"in pieces, filled part way", 100000, inPieces},
      {"the failure unheeded", 100000, heedless},
  };
  const QString reason = qt_error_string(EFBIG);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.shown.clear();
    bool written = true;
    {
      const FailingFileWrites full(c.room);
      written = flow.write(path("out.md"), c.writer);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(boxes.shown, QStringList{QStringLiteral("无法写入文件：%1\n%2").arg(native("out.md"), reason)});
    EXPECT_TRUE(directoryEntries(dir.path()).empty());
  }
}

// The dialog suggests the name in its folder, adds the chosen type's suffix
// to a typed name, and leaves the question about replacing to the flow.
TEST_F(SaveFlowTest, TheDialogAddsTheSuffixOfTheTypeChosenInIt) {
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  prepareSaveDialog(dialog, {QStringLiteral("导出记录"), path("suggested.md"), {kMarkdown, kCsv}});
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("导出记录"));
  EXPECT_EQ(dialog.directory().absolutePath(), QString::fromStdString(dir.path().string()));
  EXPECT_EQ(dialog.selectedFiles(), QStringList{path("suggested.md")});
  EXPECT_EQ(dialog.nameFilters(), (QStringList{kMarkdown.filter, kCsv.filter}));
  EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
  auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  ASSERT_NE(types, nullptr);
  for (const int chosen : {1, 0}) {
    types->setCurrentIndex(chosen);
    emit types->activated(chosen);  // as when the user picks it
    emit types->textActivated(types->itemText(chosen));
    dialog.selectFile(QStringLiteral("typed"));
    EXPECT_EQ(dialog.selectedFiles(), QStringList{path("typed.") + (chosen == 1 ? kCsv : kMarkdown).suffix});
  }
}

// The folder suggested: the documents folder where it exists, else the home
// folder. On a fresh account without one, Enter in the dialog saves at home.
TEST_F(SaveFlowTest, TheSuggestedFolderIsTheDocumentsFolderOrHome) {
  const QString home = QString::fromStdString(dir.path().string());
  const ScopedHome scoped(home);
  ASSERT_EQ(QDir::homePath(), home);
  EXPECT_EQ(defaultSaveFolder(), home);

  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  prepareSaveDialog(dialog, {QStringLiteral("导出 PDF"),
                             QDir(defaultSaveFolder()).filePath("reading.pdf"),
                             {{QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf")}}});
  dialog.show();
  auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(name, nullptr);
  QTest::keyClick(name, Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.selectedFiles(), QStringList{QDir(home).filePath("reading.pdf")});

  std::filesystem::create_directory(dir.path() / "Documents");
  EXPECT_EQ(defaultSaveFolder(), QDir(home).filePath("Documents"));
}

}  // namespace
}  // namespace orlenta::test
