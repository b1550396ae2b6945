#include "platform/values/FontWarnings.h"

#include <QRegularExpression>
#include <QString>

namespace FontWarnings {

namespace {

QtMessageHandler previousHandler = nullptr;

void filter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (isOpenTypeSupportMissing(type, message)) return;
    previousHandler(type, context, message);
}

}  // namespace

bool isOpenTypeSupportMissing(QtMsgType type, const QString& message)
{
    // Qt's text: "  OpenType support missing for \"%s\", script %d".
    static const QRegularExpression warning(QStringLiteral(R"(^\s*OpenType support missing for ".*", script \d+\s*$)"));
    return type == QtWarningMsg && warning.match(message).hasMatch();
}

void install()
{
    // Qt hands back its own default handler when none was installed before.
    const QtMessageHandler current = qInstallMessageHandler(filter);
    if (current != filter) previousHandler = current;
}

}  // namespace FontWarnings
