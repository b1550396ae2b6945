/*
 * Implements the dialog seam with real Qt dialogs and routes the program's free dialog functions
 * through whichever seam is installed. QtSeam translates a Message's icon and buttons into a
 * QMessageBox and its answer back into Answer, and turns a cancelled input or file dialog into an
 * empty optional. seam() returns the installed replacement if there is one, else a single QtSeam
 * made on first use. Every free function asks seam() anew on each call, so a seam installed or
 * removed between calls takes effect from the next call.
 */
#include "platform/controls/Dialogs.h"

#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace Dialogs {

namespace {

class QtSeam : public Seam {
public:
    Answer message(const Message& m, QWidget* parent) override
    {
        QMessageBox box(parent);
        box.setWindowTitle(m.title);
        box.setText(m.text);
        switch (m.icon) {
        case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
        case Icon::Information: box.setIcon(QMessageBox::Information); break;
        case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
        case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
        case Icon::Question: box.setIcon(QMessageBox::Question); break;
        }
        switch (m.buttons) {
        case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case Buttons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        case Buttons::RetryCancel: box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel); break;
        }
        // exec() returns the standard button pressed, so each case maps one Qt button to the
        // Answer of the same name.
        switch (box.exec()) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        case QMessageBox::Cancel: return Answer::Cancel;
        case QMessageBox::Retry: return Answer::Retry;
        // Ok has no case above, so a box with Ok or OkCancel lands here and answers Ok; a result
        // no case matches for the other button sets answers Cancel.
        default: return m.buttons == Buttons::Ok ? Answer::Ok : (m.buttons == Buttons::OkCancel ? Answer::Ok : Answer::Cancel);
        }
    }

    std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& defaultText,
                                    QWidget* parent) override
    {
        bool ok = false;
        const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, defaultText, &ok);
        // ok is false only when the user cancels; an accepted empty text still comes back as an
        // empty string, not as nullopt.
        if (!ok) return std::nullopt;
        return text;
    }

    std::optional<QString> openFile(const FileRequest& r, QWidget* parent) override
    {
        const QString file = QFileDialog::getOpenFileName(parent, r.caption, r.startFolder, r.filter);
        // The dialog gives an empty name when the user cancels, and that becomes nullopt.
        if (file.isEmpty()) return std::nullopt;
        return file;
    }

    std::optional<QString> chooseFolder(const QString& caption, const QString& startFolder, QWidget* parent) override
    {
        const QString folder = QFileDialog::getExistingDirectory(parent, caption, startFolder);
        if (folder.isEmpty()) return std::nullopt;
        return folder;
    }

    int execModal(QDialog& dialog) override { return dialog.exec(); }
};

QtSeam& qtSeam()
{
    // Built on the first call and kept for the program's life, so seam() can hand out a reference
    // to it.
    static QtSeam instance;
    return instance;
}

Seam* g_seam = nullptr;

}  // namespace

// The base class gives saveFile a working body, so a scripted seam that never overrides it still
// shows the real save dialog.
std::optional<QString> Seam::saveFile(const FileRequest& r, QWidget* parent)
{
    const QString file = QFileDialog::getSaveFileName(parent, r.caption, r.startFolder, r.filter);
    if (file.isEmpty()) return std::nullopt;
    return file;
}

// With no replacement installed, or after setSeam(nullptr), the real Qt dialogs answer.
Seam& seam() { return g_seam ? *g_seam : qtSeam(); }
void setSeam(Seam* replacement) { g_seam = replacement; }

Answer MsgBox(const QString& text, Buttons buttons, Icon icon, const QString& title, QWidget* parent)
{
    return seam().message(Message{text, title, buttons, icon}, parent);
}

std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString& defaultText,
                                QWidget* parent)
{
    return seam().inputBox(prompt, title, defaultText, parent);
}

std::optional<QString> OpenFile(const FileRequest& request, QWidget* parent)
{
    return seam().openFile(request, parent);
}

std::optional<QString> ChooseFolder(const QString& caption, const QString& startFolder, QWidget* parent)
{
    return seam().chooseFolder(caption, startFolder, parent);
}

std::optional<QString> SaveFile(const FileRequest& request, QWidget* parent)
{
    return seam().saveFile(request, parent);
}

int ExecModal(QDialog& dialog) { return seam().execModal(dialog); }

void showError(QWidget* parent, const QString& text, Icon icon)
{
    // The answer is dropped: with only OK there is nothing for the caller to choose.
    MsgBox(text, Buttons::Ok, icon, kErrorTitle, parent);
}

}  // namespace Dialogs
