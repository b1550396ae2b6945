#pragma once
// A stand-in for every dialog of the program: answers come from queues the test fills, and
// everything shown is recorded for the test to read back. Installed for its own lifetime.
//   ScriptedDialogs dialogs;
//   dialogs.answers.push_back(Dialogs::Answer::Yes);
//   dialogs.files.push_back("/tmp/20261214.txt");
//   dialogs.modal.push_back([](QDialog& d) { ...fill fields...; return QDialog::Accepted; });
// An unexpected message is answered with its first button (Ok or Yes); an unexpected file
// dialog, input box or folder chooser is cancelled; an unexpected modal window is rejected.
// An answer still queued when the stand-in goes away fails the test: the dialog it was meant for
// never came.
#include "platform/controls/Dialogs.h"

#include <QDialog>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class ScriptedDialogs : public Dialogs::Seam {
public:
    struct Shown {
        QString kind;  // "message", "input", "file", "save", "folder", "modal"
        Dialogs::Message message;  // for "message"; title/text of the others
        Dialogs::FileRequest file;  // for "file"
        QString dialogClass;        // for "modal": the window's class name
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;

    std::deque<Dialogs::Answer> answers;
    std::deque<std::optional<QString>> inputs;
    std::deque<std::optional<QString>> files;
    std::deque<std::optional<QString>> folders;
    std::deque<std::function<int(QDialog&)>> modal;
    std::vector<Shown> shown;

    // The messages shown, in order.
    std::vector<Dialogs::Message> messages() const;
    // The text of the last message, or "" when none was shown.
    QString lastMessageText() const;
    void clear() { shown.clear(); }
    // The queued answers not yet asked for, described ("" when every one was used).
    QString unusedAnswers() const;

    Dialogs::Answer message(const Dialogs::Message& message, QWidget* parent) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& defaultText,
                                    QWidget* parent) override;
    std::optional<QString> openFile(const Dialogs::FileRequest& request, QWidget* parent) override;
    std::optional<QString> chooseFolder(const QString& caption, const QString& startFolder, QWidget* parent) override;
    int execModal(QDialog& dialog) override;
    // Answered from `files`, like the open-file dialog.
    std::optional<QString> saveFile(const Dialogs::FileRequest& request, QWidget* parent) override;

private:
    std::optional<QString> fileAnswer(const QString& kind, const Dialogs::FileRequest& request);
};
