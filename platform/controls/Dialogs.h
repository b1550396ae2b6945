#pragma once
// Every message box, input box, file dialog, folder chooser and modal window of the program
// goes through this seam. The program installs nothing: the default seam shows real Qt dialogs.
// Tests install a scripted seam that answers from a queue and records what was shown.
#include "platform/values/MessageTexts.h"

#include <QString>
#include <QStringList>
#include <optional>

class QDialog;
class QWidget;

namespace Dialogs {

enum class Icon { None, Information, Warning, Critical, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
// Values of the original message-box answers, so code can compare with them by name.
enum class Answer { Ok = 1, Cancel = 2, Retry = 4, Yes = 6, No = 7 };

struct Message {
    QString text;
    QString title;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
};

struct FileRequest {
    QString caption;
    QString startFolder;
    QString filter;  // Qt filter text, e.g. "打卡資料 (*.txt)"
};

class Seam {
public:
    virtual ~Seam() = default;
    virtual Answer message(const Message& message, QWidget* parent) = 0;
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText, QWidget* parent) = 0;
    virtual std::optional<QString> openFile(const FileRequest& request, QWidget* parent) = 0;
    virtual std::optional<QString> chooseFolder(const QString& caption, const QString& startFolder,
                                                QWidget* parent) = 0;
    // Runs a modal window and returns its result code (QDialog::Accepted / Rejected).
    virtual int execModal(QDialog& dialog) = 0;
    // A file name to write to (startFolder may name the proposed file); the real dialog unless
    // a seam answers it.
    virtual std::optional<QString> saveFile(const FileRequest& request, QWidget* parent);
};

// The seam in use; never null. setSeam(nullptr) puts the real dialogs back.
Seam& seam();
void setSeam(Seam* replacement);

// The program's title, shown on message boxes that are given no title of their own.
inline const QString kAppTitle = QStringLiteral("Quorin");
// The title of the boxes that report a failure or refuse what was typed.
inline const QString kErrorTitle = MessageTexts::kErrorTitle;

Answer MsgBox(const QString& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
              const QString& title = kAppTitle, QWidget* parent = nullptr);
std::optional<QString> InputBox(const QString& prompt, const QString& title = kAppTitle,
                                const QString& defaultText = QString(), QWidget* parent = nullptr);
std::optional<QString> OpenFile(const FileRequest& request, QWidget* parent = nullptr);
std::optional<QString> SaveFile(const FileRequest& request, QWidget* parent = nullptr);
std::optional<QString> ChooseFolder(const QString& caption, const QString& startFolder,
                                    QWidget* parent = nullptr);
int ExecModal(QDialog& dialog);

// A message with only "OK", titled kErrorTitle, with the warning sign unless `icon` says otherwise.
void showError(QWidget* parent, const QString& text, Icon icon = Icon::Warning);

}  // namespace Dialogs
