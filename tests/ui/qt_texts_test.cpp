// Qt's own texts in the main window read Chinese, as the program sets Qt up:
// the OK button of the About box and of the warning box, and the search box's
// context menu. The boxes are the real ones, shown by the real handlers.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/message_boxes.h"
#include "tests/support/main_window_driver.h"
#include "tests/support/recording_doubles.h"

namespace orlenta::test {
namespace {

// The texts of the buttons of the modal box that `show` opens; the box is
// closed once read.
QStringList buttonsOfBoxShownBy(const std::function<void()>& show) {
  QStringList texts;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    poll.stop();
    for (const QAbstractButton* button : box->buttons()) texts << button->text();
    box->done(0);
  });
  poll.start();
  show();
  return texts;
}

class QtTextsTest : public ::testing::Test {
 protected:
  QLineEdit* searchBox() { return main.searchBox(); }

  HandlerGate gate;
  QtMessageBoxes boxes;
  RecordingChoice choice;
  NameSearchResult searchResult;
  MainWindowDriver main{gate, [this](const std::string&) { return searchResult; }, boxes, choice};
};

TEST_F(QtTextsTest, AboutBoxAndWarningBoxHaveAChineseOkButton) {
  auto* picture = main.control<QLabel>("图片框1");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(buttonsOfBoxShownBy([&] { QTest::mousePress(picture, Qt::LeftButton); }),
            QStringList{QStringLiteral("确定")})
      << "About box";

  searchResult.connectionFailed = true;  // the next search cannot connect
  EXPECT_EQ(buttonsOfBoxShownBy([&] { main.type(QStringLiteral("乾")); }), QStringList{QStringLiteral("确定")})
      << "warning box";
}

TEST_F(QtTextsTest, SearchBoxContextMenuIsChinese) {
  const std::unique_ptr<QMenu> menu(searchBox()->createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : menu->actions()) texts << action->text();
  EXPECT_TRUE(texts.filter(QStringLiteral("复制")).size() == 1) << texts.join(" | ").toStdString();
  EXPECT_TRUE(texts.filter(QStringLiteral("粘贴")).size() == 1) << texts.join(" | ").toStdString();
  EXPECT_TRUE(texts.filter(QStringLiteral("Copy")).isEmpty()) << texts.join(" | ").toStdString();
}

}  // namespace
}  // namespace orlenta::test
