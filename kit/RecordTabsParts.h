#pragma once
// What the cancellation and overtime windows build alike: one record source per tab
// (Data1(0..3)), the tab control SSTab1 above the status bar StbTool, whose counter follows the
// current tab's source, the ROC date pairs TDBMask1(k) / TDBDate1(k), the loading of the four
// sources and the state refresh of the current tab. The window holds the parts privately and
// reaches them through the accessors below; each widget carries its designer name.
#include <QString>
#include <array>
#include <functional>

class DataControl;
class DatePicker;
class MaskedField;
class RecordStatusBar;
struct RecordTab;
class RocDatePairs;
class TabControl;
class QWidget;
class WorkingWindow;

class RecordTabsParts {
public:
    // The date pairs, by what they hold in both windows.
    static constexpr int kBatchDate = 0;
    static constexpr int kRecordDate = 1;
    static constexpr int kPeriodStart = 2;
    static constexpr int kPeriodEnd = 3;

    // The batch tab's buttons CmdBat(0..).
    enum BatchButton { kStartBatch = 0, kConfirmBatch = 1, kLeaveWindow = 2, kBackToExceptions = 3 };

    // The window's handlers of a date field's change and key: (k) and (k, key).
    using DateChange = std::function<void(int)>;
    using DateKey = std::function<void(int, int)>;
    RecordTabsParts(WorkingWindow* window, int* checkCode, DateChange changed, DateKey keyDown);

    TabControl* SSTab1() const { return m_tabs; }
    RecordStatusBar* StbTool() const { return m_status; }
    DataControl* Data1(int k) const { return m_data[k]; }
    const std::array<DataControl*, 4>& sources() const { return m_data; }
    MaskedField* TDBMask1(int k) const { return m_dateFields[k]; }
    DatePicker* TDBDate1(int k) const { return m_datePickers[k]; }
    RocDatePairs* DatePairs() const { return m_datePairs; }

    // Date pair k inside parent, its field's changes and keys passed to the window.
    void addDatePair(int k, QWidget* parent);
    // Once the tabs are added: the tab control over the window, the status bar under it.
    void layOut(QWidget* window);
    // Binds Data1(k) to tables[k] and reads it; on a failure the load-failure message and the
    // toolbar given back. Returns whether every source was read.
    bool load(const std::array<QString, 4>& tables);
    // Closes the sources; a row still pending is dropped with its source.
    void closeSources();

    // The state refresh (ShowRecordState) of the current tab, whose record source is Data1(k):
    // the tab's data need not be given.
    void showState(RecordTab tab);

private:
    WorkingWindow* m_window;
    DateChange m_changed;
    DateKey m_keyDown;
    std::array<DataControl*, 4> m_data{};
    TabControl* m_tabs = nullptr;
    RecordStatusBar* m_status = nullptr;
    RocDatePairs* m_datePairs = nullptr;
    std::array<MaskedField*, 4> m_dateFields{};
    std::array<DatePicker*, 4> m_datePickers{};
};
