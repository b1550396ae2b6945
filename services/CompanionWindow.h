#pragma once
// The common frame of the settings and accounts windows: a separate window beside the
// system-management window that keeps one table through its own record source. It takes the
// shared connection at its load and gives it back at its close, and a row still pending when it
// closes is given up with it.
#include <QWidget>

class DataControl;

class CompanionWindow : public QWidget {
    Q_OBJECT
public:
    enum class Placement { OnOwner, OnScreen };

    CompanionWindow(QWidget* owner, const QString& table, Placement placement);

    DataControl* Data1 = nullptr;

    // Reads the table with its first row current; a failure shows the load-failure message and
    // leaves the window open without data. Ends with the window's state refresh.
    void Form_Load();

protected:
    virtual void UpdateCommandState() = 0;
    // Whether Data1 holds a current row that commands can act on.
    bool hasCurrentRow() const;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Form_Unload();
    QString m_table;
    Placement m_placement;
    bool m_placed = false;
};
