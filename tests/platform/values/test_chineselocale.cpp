// Qt's own texts appear in Traditional Chinese whatever the machine's locale (this program runs
// under LANG=C and LC_ALL=C): message-box buttons, the file dialog, the calendar.
#include "support/Screenshot.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(ChineseLocale, MessageBoxButtonsReadInChinese)
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("確定"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));
    // Yes and No are compared with every '&' removed, so a shortcut marker in their texts does not
    // matter; Ok and Cancel must match as they stand.
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("是(Y)"));
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("否(N)"));

    // A picture of the box to look at, as the program shows its messages.
    box.setWindowTitle(QStringLiteral("警告訊息"));
    box.setText(QStringLiteral("資料已轉入成功!!"));
    // The buttons are cut down to two before showing, so the picture holds only the texts
    // Screenshot::check is asked to find.
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.show();
    // The test passes only when Screenshot::check returns an empty string; turning it into
    // std::string lets any other result print in the failure.
    EXPECT_EQ(Screenshot::check(&box, "quorin_messagebox.png", {"資料已轉入成功!!", "確定", "取消"}).toStdString(), "");
}

TEST(ChineseLocale, FileDialogReadsInChinese)
{
    QFileDialog dialog(nullptr, QStringLiteral("打卡資料"));
    // Qt's own widget dialog is asked for, since the label and button box looked up by object name
    // below belong to it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    // Stops the test here rather than reading through a null pointer when the child is not found.
    ASSERT_NE(lookIn, nullptr);
    EXPECT_EQ(lookIn->text().remove(QLatin1Char('&')), QStringLiteral("尋找於："));
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
    EXPECT_EQ(buttons->button(QDialogButtonBox::Open)->text().remove(QLatin1Char('&')), QStringLiteral("開啟(O)"));
    dialog.show();
    EXPECT_EQ(Screenshot::check(&dialog, "quorin_filedialog.png", {"尋找於：", "取消", "開啟(O)"}).toStdString(), "");
}

TEST(ChineseLocale, CalendarShowsChineseMonthsAndWeeksFromSunday)
{
    // The default locale must already be zh_TW when the test starts, whatever the environment
    // says, and the calendar takes its Sunday start from it.
    EXPECT_EQ(QLocale().name(), QStringLiteral("zh_TW"));
    QCalendarWidget calendar;
    EXPECT_EQ(calendar.firstDayOfWeek(), Qt::Sunday);
    EXPECT_EQ(calendar.locale().monthName(12), QStringLiteral("12月"));
}
