/*
 * Builds one lookup dialog from the kSpecs row chosen by the Lookup value, with a DataControl
 * bound to that row's table feeding both the grid and the two labels that show the current row's
 * code and name. Show builds the dialog, calls Form_Load to open the shared connection and read
 * the whole table, then runs it modal. "確定", Enter or a double-click on a row records the current
 * row's code, and "取消" clears the confirmation. Only the employee lookup adds two search fields,
 * and typing in them moves the current row through SearchPrefix.
 */
#include "services/LookupDialog.h"

#include "platform/controls/DataControl.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/EnterToTab.h"
#include "platform/controls/FormBuilder.h"
#include "platform/controls/Grid.h"
#include "platform/data/SqlValue.h"
#include "services/Module1.h"
#include "services/OkCancelButtons.h"
#include "services/WholeTable.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using namespace Qt::StringLiterals;

// Rows are indexed by the Lookup enum's value, so their order must follow the enum from HoliNo to
// CnlNo. Only the employee row fills the extra leaving-date column.
const LookupSpec kSpecs[] = {
    {"QFrmHoliNo", u"假別查詢"_s, u"Holi01"_s, u"HoliNo"_s, u"HoliType"_s, u"假別代碼"_s, u"假別名稱"_s,
     u"假別代碼："_s, u"假別名稱："_s},
    {"QFrmTimeNo", u"時段代碼查詢"_s, u"Base04"_s, u"TimeNo"_s, u"TimeName"_s, u"時段代碼"_s, u"時段名稱"_s,
     u"時段代碼："_s, u"時段名稱："_s},
    {"QFrmUnitNo", u"單位代碼查詢"_s, u"Base02"_s, u"UnitNo"_s, u"Unit"_s, u"單位代碼"_s, u"單位名稱"_s,
     u"單位代碼："_s, u"單位名稱："_s},
    {"QFrmClsNo", u"班別代碼查詢"_s, u"Base05"_s, u"ClsNo"_s, u"ClassName"_s, u"班別代碼"_s, u"班別名稱"_s,
     u"班別代碼："_s, u"班別名稱："_s},
    {"QFrmTitleNo", u"職稱代碼查詢"_s, u"Base01"_s, u"TitleNo"_s, u"Title"_s, u"職稱代碼"_s, u"職稱"_s,
     u"職稱代碼："_s, u"職務名稱："_s},
    {"QFrmWorkNo", u"聘僱類別查詢"_s, u"Base03"_s, u"WorkNo"_s, u"WorkType"_s, u"聘雇代碼"_s, u"聘雇類別"_s,
     u"聘僱別碼："_s, u"聘僱類別："_s},
    {"QFrmSuitNo", u"適用辦法查詢"_s, u"Syst03"_s, u"SuitNo"_s, u"SuitRule"_s, u"適用代碼"_s, u"適用辦法"_s,
     u"適用代碼："_s, u"適用辦法："_s},
    {"QFrmEmpNO", u"員工代碼查詢"_s, u"Base06"_s, u"EmpNo"_s, u"EmpName"_s, u"員工代碼"_s, u"姓名"_s,
     u"員工代碼："_s, u"姓       名："_s, u"LeaveDate"_s, u"離職"_s},
    {"QFrmCnlNo", u"註銷原因查詢"_s, u"Canc01"_s, u"CnlNo"_s, u"CnlName"_s, u"註銷代碼"_s, u"註銷原因"_s,
     u"註銷代碼："_s, u"註銷原因："_s},
};

}  // namespace

// There is no range check: the cast value indexes kSpecs directly, so only the nine enumerators
// may be passed.
const LookupSpec& lookupSpec(Lookup lookup) { return kSpecs[static_cast<int>(lookup)]; }

LookupDialog::LookupDialog(Lookup lookup, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_spec(lookupSpec(lookup))
{
    setObjectName(QString::fromLatin1(m_spec.name));
    setWindowTitle(m_spec.caption);
    const bool searchable = lookup == Lookup::EmpNo;

    Data1 = new DataControl(this);
    CodeShown = new QLabel(this);
    CodeShown->setObjectName(u"CodeShown"_s);
    NameShown = FormBuilder::valueLabel(this, u"NameShown"_s);
    Data1->bindDisplay(CodeShown, m_spec.codeColumn);
    Data1->bindDisplay(NameShown, m_spec.nameColumn);

    auto* heading = new QGridLayout;
    heading->addWidget(new QLabel(m_spec.codeLabel, this), 0, 0);
    heading->addWidget(new QLabel(m_spec.nameLabel, this), 1, 0);
    // The shown code and name go in column 1, or in column 2 when the search fields take column 1,
    // and that column takes any spare width.
    int shownColumn = 1;
    if (searchable) {
        CodeSearch = new QLineEdit(this);
        CodeSearch->setObjectName(u"CodeSearch"_s);
        // Codes of up to ten characters (an employee's), shown whole in the widest letters.
        FormBuilder::fitToCode(CodeSearch, 10);
        NameSearch = new QLineEdit(this);
        NameSearch->setObjectName(u"NameSearch"_s);
        heading->addWidget(CodeSearch, 0, 1);
        heading->addWidget(NameSearch, 1, 1);
        // Each keystroke searches again from the first row, so deleting characters can move the
        // current row back up.
        connect(CodeSearch, &QLineEdit::textChanged, this,
                [this](const QString& text) { SearchPrefix(m_spec.codeColumn, text); });
        connect(NameSearch, &QLineEdit::textChanged, this,
                [this](const QString& text) { SearchPrefix(m_spec.nameColumn, text); });
        shownColumn = 2;
    }
    heading->addWidget(CodeShown, 0, shownColumn);
    heading->addWidget(NameShown, 1, shownColumn);
    heading->setColumnStretch(shownColumn, 1);

    const OkCancelButtons okCancel = makeOkCancelButtons(this);
    CmdOk = okCancel.ok;
    CmdCancel = okCancel.cancel;
    QVBoxLayout* buttons = okCancel.column();

    auto* top = new QHBoxLayout;
    top->addLayout(heading, 1);
    top->addLayout(buttons);

    DBGrid1 = new Grid(this);
    DBGrid1->setObjectName(u"DBGrid1"_s);
    DBGrid1->addColumn(m_spec.codeGridCaption, m_spec.codeColumn);
    DBGrid1->addColumn(m_spec.nameGridCaption, m_spec.nameColumn);
    // Only a spec with an extra column, the employee's leaving date, gets a third grid column,
    // shown as a short date.
    if (!m_spec.extraColumn.isEmpty())
        DBGrid1->addColumn(m_spec.extraGridCaption, m_spec.extraColumn).setNumberFormat(u"Short Date"_s);
    DBGrid1->setDataSource(Data1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    resize(420, 320);

    // Enter moves on from the search fields only where they exist, and the buttons' own filter
    // still presses a focused button.
    if (searchable) {
        for (QWidget* w : std::initializer_list<QWidget*>{CodeSearch, NameSearch, CmdOk, CmdCancel})
            EnterToTab::install(w);
        setTabOrder(CodeSearch, NameSearch);
        setTabOrder(NameSearch, CmdOk);
        setTabOrder(CmdOk, CmdCancel);
    }
    // The keys start on the rows (on the code search where there is one), so that the arrows move
    // through the rows and Enter chooses one, rather than on "確定" with the first row.
    (searchable ? static_cast<QWidget*>(CodeSearch) : DBGrid1)->setFocus();
    connect(CmdOk, &QPushButton::clicked, this, &LookupDialog::CmdOk_Click);
    // Enter on a row, or a double-click on it, chooses it as "確定" does.
    connect(DBGrid1, &QAbstractItemView::activated, this, &LookupDialog::CmdOk_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &LookupDialog::CmdCancel_Click);
}

LookupDialog::~LookupDialog() = default;

QToolButton* LookupDialog::makeButton(QWidget* parent, int index, const QString& toolTip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("Search_%1").arg(index));
    button->setIcon(button->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    button->setToolTip(toolTip);
    button->setFixedSize(22, 22);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

std::optional<QString> LookupDialog::Show(Lookup lookup, QWidget* parent)
{
    LookupDialog dialog(lookup, parent);
    // Form_Load runs before the modal loop so the grid has rows when first shown. A load failure
    // shows its message and the dialog still runs, and "確定" then returns the empty code.
    dialog.Form_Load();
    Dialogs::ExecModal(dialog);
    // The close box never sets m_confirmed, which starts false, so closing counts as a cancel.
    if (!dialog.confirmed()) return std::nullopt;
    return dialog.chosenCode();
}

void LookupDialog::Form_Load()
{
    // OpenDb opens the connection only when it is not already open, and nothing here closes it, so
    // it stays open for the caller.
    if (!Module1::OpenDb()) {
        Module1::ShowDbLoadFailure();
        return;
    }
    // The default move goes to the last row and back, so the first row is current when the dialog
    // appears.
    if (!BindWholeTable(*Data1, m_spec.table)) Module1::ShowDbLoadFailure();
}

void LookupDialog::CmdOk_Click()
{
    // An empty or unreadable table has no current row: the choice is the empty code.
    m_chosen = Data1->isOpen() && Data1->AbsolutePosition() >= 0 ? Data1->Text(m_spec.codeColumn) : QString();
    m_confirmed = true;
    accept();
}

void LookupDialog::CmdCancel_Click()
{
    m_confirmed = false;
    reject();
}

void LookupDialog::SearchPrefix(const QString& column, const QString& text)
{
    // A column missing from the source gives -1, and the search then does nothing.
    const int index = Data1->columnIndex(column);
    if (index < 0) return;
    // Compared as text, so quotes, '*' and '%' are ordinary characters of the prefix.
    for (int position = 0; position < Data1->RecordCount(); ++position) {
        if (SqlValue::toText(Data1->valueAt(position, index)).startsWith(text, Qt::CaseInsensitive)) {
            if (position != Data1->AbsolutePosition()) Data1->SetAbsolutePosition(position);
            return;
        }
    }
}
