// The object names a working window gives its widgets, record sources and date pairs: tests and
// the window's own look-ups find a widget by its designer name, so no two of a window's objects
// share one.
#include "services/Module1.h"
#include "services/WorkingWindow.h"
#include "support/ShellHarness.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

class WindowObjectNames : public ::testing::TestWithParam<int> {};

TEST_P(WindowObjectNames, AreEachGivenOnce)
{
    ShellHarness shell;
    shell.clickButton(GetParam());
    WorkingWindow* window = Module1::OpenWindow(GetParam());
    ASSERT_NE(window, nullptr);
    QMap<QString, int> uses;
    for (const QObject* object : window->findChildren<QObject*>()) {
        const QString name = object->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) ++uses[name];
    }
    QStringList shared;
    for (auto it = uses.cbegin(); it != uses.cend(); ++it)
        if (it.value() > 1) shared << it.key() + " x" + QString::number(it.value());
    EXPECT_EQ(shared.join(", ").toStdString(), "");
    EXPECT_TRUE(shell.dialogs.messages().empty());
}

// The leave, cancellation, overtime and report windows.
INSTANTIATE_TEST_SUITE_P(Windows, WindowObjectNames, ::testing::Values(4, 5, 6, 7),
                         [](const ::testing::TestParamInfo<int>& info) { return "Form" + std::to_string(info.param); });

}  // namespace
