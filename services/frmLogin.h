#pragma once
// The login dialog: account name and password, checked against syst02 (LoginCheck). Enter in
// either box moves on, Esc cancels. Only a successful "確定" sets LoginSucceeded; every other way
// of closing it ends the program (start-up reads LoginSucceeded).
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmLogin : public QDialog {
    Q_OBJECT
public:
    static inline const QString kWrongLoginText = QStringLiteral("使用者名稱或密碼錯誤,請重新輸入");
    static inline const QString kTitle = QStringLiteral("登入");

    explicit frmLogin(QWidget* parent = nullptr);
    ~frmLogin() override;

    bool LoginSucceeded = false;

    void Form_Load();
    void CmdOk_Click();
    void CmdCancel_Click();

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* txtUserName = nullptr;
    QLineEdit* txtPassword = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCancel = nullptr;

    void Form_Unload();
    bool m_loaded = false;
};
