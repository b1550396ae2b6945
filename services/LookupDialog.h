#pragma once
// The nine lookup dialogs (QFrmHoliNo ... QFrmEmpNO): one code table shown in a grid, the chosen
// row's code returned.
// What callers may rely on:
// - Show() builds the dialog anew, runs it through Dialogs::ExecModal and returns the code chosen
//   by "確定" ("" for an empty table or a table that could not be read), or nullopt when it was
//   cancelled or closed.
// - The dialog writes nothing and leaves the shared connection open for its caller.
// - The employee lookup searches by prefix of the code or the name, taken literally.
// - Enter on a grid row or a double-click on it chooses that row, as "確定" does.
#include <QDialog>
#include <QString>
#include <optional>

class DataControl;
class Grid;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

enum class Lookup { HoliNo, TimeNo, UnitNo, ClsNo, TitleNo, WorkNo, SuitNo, EmpNo, CnlNo };

struct LookupSpec {
    const char* name;  // the dialog's own name, e.g. "QFrmUnitNo"
    QString caption;
    QString table;
    QString codeColumn;
    QString nameColumn;
    QString codeGridCaption;
    QString nameGridCaption;
    QString codeLabel;  // shown above the grid, before the current code
    QString nameLabel;
    QString extraColumn = {};  // the employee lookup's leaving date
    QString extraGridCaption = {};
};

const LookupSpec& lookupSpec(Lookup lookup);

class LookupDialog : public QDialog {
    Q_OBJECT
public:
    LookupDialog(Lookup lookup, QWidget* parent = nullptr);
    ~LookupDialog() override;

    static std::optional<QString> Show(Lookup lookup, QWidget* parent = nullptr);
    // The small picture button beside a code field that opens a lookup ("Search_<index>"). It
    // takes no focus, so Enter and Tab go from field to field past it.
    static QToolButton* makeButton(QWidget* parent, int index, const QString& toolTip);

    const LookupSpec& spec() const { return m_spec; }
    DataControl* Data1 = nullptr;

    void Form_Load();
    void CmdOk_Click();
    void CmdCancel_Click();
    // Makes current the first row whose column begins with the text; no match leaves the row.
    void SearchPrefix(const QString& column, const QString& text);

    bool confirmed() const { return m_confirmed; }
    QString chosenCode() const { return m_chosen; }

private:
    Grid* DBGrid1 = nullptr;
    QLabel* CodeShown = nullptr;
    QLabel* NameShown = nullptr;
    QLineEdit* CodeSearch = nullptr;  // employee lookup only
    QLineEdit* NameSearch = nullptr;  // employee lookup only
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCancel = nullptr;

    const LookupSpec& m_spec;
    bool m_confirmed = false;
    QString m_chosen;
};
