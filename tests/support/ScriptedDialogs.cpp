/*
 * Plays the program's dialogs from queues. Each call records what would have been shown in
 * `shown`, then takes the front of its own queue, or falls back to a default when that queue is
 * empty. The seam is installed for this object's lifetime, and the destructor reports any answers
 * still queued as a test failure.
 */
#include "ScriptedDialogs.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

ScriptedDialogs::ScriptedDialogs() { Dialogs::setSeam(this); }
ScriptedDialogs::~ScriptedDialogs()
{
    // Uninstalled before the check, so no dialog reaches an object that is being destroyed.
    Dialogs::setSeam(nullptr);
    const QString unused = unusedAnswers();
    if (!unused.isEmpty()) ADD_FAILURE() << "scripted dialogs: answers never asked for: " << unused.toStdString();
}

QString ScriptedDialogs::unusedAnswers() const
{
    QStringList unused;
    auto count = [&unused](size_t n, const char* what) {
        // Lists only the queues that still hold something, for example "2 message answers, 1
        // folders".
        if (n > 0) unused.append(QStringLiteral("%1 %2").arg(n).arg(QLatin1String(what)));
    };
    count(answers.size(), "message answers");
    count(inputs.size(), "input texts");
    count(files.size(), "file names");
    count(folders.size(), "folders");
    count(modal.size(), "modal scripts");
    return unused.join(QStringLiteral(", "));
}

std::vector<Dialogs::Message> ScriptedDialogs::messages() const
{
    std::vector<Dialogs::Message> result;
    for (const Shown& s : shown)
        if (s.kind == "message") result.push_back(s.message);
    return result;
}

QString ScriptedDialogs::lastMessageText() const
{
    const auto all = messages();
    return all.empty() ? QString() : all.back().text;
}

Dialogs::Answer ScriptedDialogs::message(const Dialogs::Message& message, QWidget*)
{
    shown.push_back({QStringLiteral("message"), message, {}, {}});
    if (!answers.empty()) {
        const Dialogs::Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // With no queued answer, YesNo and YesNoCancel are answered Yes, RetryCancel is answered
    // Retry, and every other set of buttons gets Ok.
    switch (message.buttons) {
    case Dialogs::Buttons::YesNo:
    case Dialogs::Buttons::YesNoCancel: return Dialogs::Answer::Yes;
    case Dialogs::Buttons::RetryCancel: return Dialogs::Answer::Retry;
    default: return Dialogs::Answer::Ok;
    }
}

std::optional<QString> ScriptedDialogs::inputBox(const QString& prompt, const QString& title, const QString&, QWidget*)
{
    shown.push_back({QStringLiteral("input"), Dialogs::Message{prompt, title}, {}, {}});
    // A queued std::nullopt is a scripted cancel, the same as an empty queue. The default text is
    // never used.
    if (inputs.empty()) return std::nullopt;
    auto answer = inputs.front();
    inputs.pop_front();
    return answer;
}

std::optional<QString> ScriptedDialogs::fileAnswer(const QString& kind, const Dialogs::FileRequest& request)
{
    // The caption goes into both the text and the title of the recorded message. Open and save
    // share `files`, so their answers are taken in the order of the calls.
    shown.push_back({kind, Dialogs::Message{request.caption, request.caption}, request, {}});
    if (files.empty()) return std::nullopt;
    auto answer = files.front();
    files.pop_front();
    return answer;
}

std::optional<QString> ScriptedDialogs::openFile(const Dialogs::FileRequest& request, QWidget*)
{
    return fileAnswer(QStringLiteral("file"), request);
}

std::optional<QString> ScriptedDialogs::saveFile(const Dialogs::FileRequest& request, QWidget*)
{
    return fileAnswer(QStringLiteral("save"), request);
}

std::optional<QString> ScriptedDialogs::chooseFolder(const QString& caption, const QString& startFolder, QWidget*)
{
    // The start folder is recorded in the message's text field.
    shown.push_back({QStringLiteral("folder"), Dialogs::Message{startFolder, caption}, {}, {}});
    if (folders.empty()) return std::nullopt;
    auto answer = folders.front();
    folders.pop_front();
    return answer;
}

int ScriptedDialogs::execModal(QDialog& dialog)
{
    shown.push_back({QStringLiteral("modal"), Dialogs::Message{QString(), dialog.windowTitle()}, {},
                     QString::fromLatin1(dialog.metaObject()->className())});
    // With no script, the dialog is rejected without ever being shown.
    if (modal.empty()) return QDialog::Rejected;
    auto script = modal.front();
    modal.pop_front();
    // The window is shown (not modally) so that the script can drive its real widgets.
    dialog.show();
    // Lets the newly shown window handle its pending events before the script drives it. The
    // script's return value becomes the result of exec.
    QCoreApplication::processEvents();
    const int result = script(dialog);
    dialog.hide();
    return result;
}
