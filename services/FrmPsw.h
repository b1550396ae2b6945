#pragma once
// The accounts window: the login accounts of syst02 with their rights to the eight working
// windows, kept with a reduced record command bar of ten commands.
// Passwords are stored only as salted one-way hashes, a fresh salt at every store, and never
// shown: the password field is empty whenever a row is shown.
#include "services/CompanionWindow.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QToolButton;

class FrmPsw : public CompanionWindow {
    Q_OBJECT
public:
    static inline const QString kEmptyNameText = QStringLiteral("使用者名稱不可空白。");
    static inline const QString kEmptyPasswordText = QStringLiteral("新帳號的密碼不可空白。");

    explicit FrmPsw(QWidget* owner);

    void CtrlCmd_Click(int index);
    void UpdateCommandState() override;

private:
    std::array<QLineEdit*, 2> Text1{};  // account, password
    QGroupBox* Frame1 = nullptr;
    std::array<QCheckBox*, 8> Check1{};
    // 新增資料, 修改, 刪除, 取消, 存檔, 首筆, 上一筆, 下一筆, 末筆, 離開
    std::array<QToolButton*, 10> CtrlCmd{};

    void Save();
    void Delete();
};
