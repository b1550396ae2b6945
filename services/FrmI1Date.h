#pragma once
// The date dialog: one ROC date pair under a label the caller may set ("截止日期：" by design).
// What callers may rely on:
// - Show() builds the dialog anew and runs it through Dialogs::ExecModal. "確定" with a valid
//   date returns it; without one it warns and stays open.
// - "取消", Esc or the close box return nullopt.
#include <QDate>
#include <QDialog>
#include <optional>

class DatePicker;
class MaskedField;
class QLabel;
class QPushButton;
class RocDatePairs;

class FrmI1Date : public QDialog {
    Q_OBJECT
public:
    static inline const QString kDesignLabel = QStringLiteral("截止日期：");

    explicit FrmI1Date(QWidget* parent = nullptr);

    // label: the text before the date field; empty keeps the design text.
    static std::optional<QDate> Show(QWidget* parent = nullptr, const QString& label = QString());

    int CheckCode = 0;
    RocDatePairs* Pairs = nullptr;

    void CmdOk_Click();
    void CmdCancel_Click();

    bool confirmed() const { return m_confirmed; }
    QDate chosenDate() const { return m_date; }

private:
    QLabel* Label1 = nullptr;
    MaskedField* TDBMask1 = nullptr;
    DatePicker* TDBDate1 = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCancel = nullptr;

    bool m_confirmed = false;
    QDate m_date;
};
