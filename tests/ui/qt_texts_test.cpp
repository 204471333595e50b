// Qt's own texts in the main window read Chinese, as the program sets Qt up:
// the OK button of the About box and of the warning box, and the search box's
// context menu. The boxes are the real ones, shown by the real handlers.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/message_boxes.h"
#include "platform/open_window.h"
#include "ui/main_window.h"

namespace orlenta {
namespace {

class NoChoice final : public HexagramChoice {
 public:
  void chooseHexagram(std::int32_t) override {}
};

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
  QtTextsTest() {
    openWindow(window, [this] {
      auto* made = new MainWindow(
          gate, [this](const std::string&) { return searchResult; }, boxes, choice);
      QObject::connect(made, &MainWindow::created, made, [made] { made->setUpSearchControls(); });
      return made;
    });
    QCoreApplication::processEvents();
  }
  ~QtTextsTest() override { delete window.data(); }

  QLineEdit* searchBox() { return window->findChild<QLineEdit*>(QStringLiteral("编辑框1")); }

  HandlerGate gate;
  QtMessageBoxes boxes;
  NoChoice choice;
  NameSearchResult searchResult;
  QPointer<MainWindow> window;
};

TEST_F(QtTextsTest, AboutBoxAndWarningBoxHaveAChineseOkButton) {
  auto* picture = window->findChild<QLabel*>(QStringLiteral("图片框1"));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(buttonsOfBoxShownBy([&] { QTest::mousePress(picture, Qt::LeftButton); }),
            QStringList{QStringLiteral("确定")})
      << "About box";

  searchResult.connectionFailed = true;  // the next search cannot connect
  EXPECT_EQ(buttonsOfBoxShownBy([&] {
              QInputMethodEvent commit;
              commit.setCommitString(QStringLiteral("乾"));
              QApplication::sendEvent(searchBox(), &commit);
            }),
            QStringList{QStringLiteral("确定")})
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
}  // namespace orlenta
