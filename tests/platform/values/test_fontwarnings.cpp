// Qt's "OpenType support missing for …" warnings stay out of the program's error output; every
// other message reaches the handler that was in place before. The test programs start as the
// program does: the filter is in place before each test begins.
#include "platform/values/FontWarnings.h"

#include <QApplication>
#include <QLabel>
#include <QList>
#include <QString>
#include <gtest/gtest.h>

namespace {

struct Message {
    QtMsgType type;
    QString text;
    bool operator==(const Message&) const = default;
};

QList<Message> received;

void receive(QtMsgType type, const QMessageLogContext&, const QString& text) { received.append({type, text}); }

// A handler of the test's own stands where the program's error output would: the filter is
// installed again in front of it, and afterwards in front of Qt's own handler, as it was.
class FontWarningsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        received.clear();
        qInstallMessageHandler(receive);
        FontWarnings::install();
    }
    void TearDown() override
    {
        qInstallMessageHandler(nullptr);
        FontWarnings::install();
    }
};

// A label of each of `names`, drawn in the program's font.
void draw(const QStringList& names)
{
    for (const QString& name : names) {
        QLabel label(QStringLiteral("1000000001  ") + name);
        label.grab();
    }
}

const QStringList kNamesOfOtherScripts{QStringLiteral("राम"), QStringLiteral("முருகன்"), QStringLiteral("සුනිල්"),
                                       QStringLiteral("សុខា")};

}  // namespace

TEST(FontWarnings, TellsQtsWarningOfAFaceWithoutTheTablesOfAScript)
{
    EXPECT_TRUE(FontWarnings::isOpenTypeSupportMissing(QtWarningMsg, "  OpenType support missing for \"Noto Sans CJK TC\", script 11"));
    EXPECT_TRUE(FontWarnings::isOpenTypeSupportMissing(QtWarningMsg, "OpenType support missing for \"DejaVu Sans\", script 32"));
    // The same words as another kind of message, or within another message, are not the warning.
    EXPECT_FALSE(FontWarnings::isOpenTypeSupportMissing(QtDebugMsg, "  OpenType support missing for \"Noto Sans\", script 11"));
    EXPECT_FALSE(FontWarnings::isOpenTypeSupportMissing(QtCriticalMsg, "  OpenType support missing for \"Noto Sans\", script 11"));
    EXPECT_FALSE(FontWarnings::isOpenTypeSupportMissing(QtWarningMsg, "匯出失敗: OpenType support missing for \"Noto Sans\", script 11"));
    EXPECT_FALSE(FontWarnings::isOpenTypeSupportMissing(QtWarningMsg, "OpenType support missing"));
    EXPECT_FALSE(FontWarnings::isOpenTypeSupportMissing(QtWarningMsg, "QFont::setPointSize: Point size <= 0 (0), must be greater than 0"));
}

// Without the filter, drawing names in these scripts in the program's font makes Qt write the
// warning (the face of the ideographs lacks their tables): the filter has real messages to drop.
TEST(FontWarnings, QtWritesThemWhenTheProgramDrawsNamesInOtherScripts)
{
    received.clear();
    const QtMessageHandler filter = qInstallMessageHandler(receive);
    draw(kNamesOfOtherScripts);
    qInstallMessageHandler(filter);
    ASSERT_FALSE(received.isEmpty());
    for (const Message& message : received)
        EXPECT_TRUE(FontWarnings::isOpenTypeSupportMissing(message.type, message.text)) << message.text.toStdString();
}

TEST_F(FontWarningsTest, DropsThemAndPassesEveryOtherMessageOnToTheHandlerBefore)
{
    draw(kNamesOfOtherScripts);
    qWarning("  OpenType support missing for \"%s\", script %d", "Noto Sans CJK TC", 16);
    qWarning("QPainter::begin: Paint device returned engine == 0, type: 1");
    qDebug("  OpenType support missing for \"Noto Sans\", script 11");
    qInfo("資料已轉入成功");
    qCritical("database locked");
    EXPECT_EQ(received, (QList<Message>{{QtWarningMsg, "QPainter::begin: Paint device returned engine == 0, type: 1"},
                                        {QtDebugMsg, "  OpenType support missing for \"Noto Sans\", script 11"},
                                        {QtInfoMsg, "資料已轉入成功"},
                                        {QtCriticalMsg, "database locked"}}));
}

TEST_F(FontWarningsTest, InstalledAgainItStandsOnceInFront)
{
    FontWarnings::install();
    qWarning("one warning");
    EXPECT_EQ(received, (QList<Message>{{QtWarningMsg, "one warning"}}));
}
