#pragma once
// The folder chooser of the settings window: a folder tree and an editable path.
// What callers may rely on: Show() builds it anew and runs it through Dialogs::ExecModal; "確定"
// puts the path text, exactly as it stands, into Module1::HandPath and returns true; "取消" or
// the close box return false and leave HandPath as it was.
#include <QDialog>

class QFileSystemModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

class FrmBrower : public QDialog {
    Q_OBJECT
public:
    explicit FrmBrower(QWidget* parent = nullptr);

    // startPath: the folder shown first (the settings field's text), when it exists.
    static bool Show(QWidget* parent = nullptr, const QString& startPath = QString());

    void FolderView1_SelChange(const QString& fullPath);
    void CmdOk_Click();
    void CmdCancel_Click();
    void showFolder(const QString& path);

    bool confirmed() const { return m_confirmed; }

private:
    QTreeView* FolderView1 = nullptr;
    QLineEdit* FolderPath = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCancel = nullptr;

    QFileSystemModel* m_folders = nullptr;
    bool m_confirmed = false;
};
