#pragma once
// The accounts window: the login accounts of syst02 with their rights to the eight working
// windows, kept with a reduced record command bar of ten commands.
// Passwords are stored only as salted one-way hashes, a fresh salt at every store, and never
// shown: the password field is empty whenever a row is shown. A separate window beside the
// system-management window; a row still pending when it closes is discarded.
#include <QWidget>
#include <array>

class DataControl;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QToolButton;

class FrmPsw : public QWidget {
    Q_OBJECT
public:
    static inline const QString kEmptyNameText = QStringLiteral("使用者名稱不可空白。");
    static inline const QString kEmptyPasswordText = QStringLiteral("新帳號的密碼不可空白。");

    explicit FrmPsw(QWidget* owner);

    DataControl* Data1 = nullptr;
    std::array<QLineEdit*, 2> Text1{};  // account, password
    QGroupBox* Frame1 = nullptr;
    std::array<QCheckBox*, 8> Check1{};
    // 新增資料, 修改, 刪除, 取消, 存檔, 首筆, 上一筆, 下一筆, 末筆, 離開
    std::array<QToolButton*, 10> CtrlCmd{};

    void Form_Load();
    void CtrlCmd_Click(int index);
    void UpdateCommandState();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Save();
    void Delete();
    void Form_Unload();
    bool m_placed = false;
};
