#pragma once
// A small organisation for the leave tests: the delivered time slot "1" made 08:00 / 12:00 /
// 13:00 / 17:00, a second slot "2" from 09:00 to 18:00, leave types "01" (this year's vacation,
// a balance code of the settings row), "03" (personal leave, also a balance code), "05" (deducts
// days off) and "09" (no balance), and helpers for employees, schedules and leave rows.
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

#include "platform/data/SqlValue.h"

#include <QDate>
#include <gtest/gtest.h>

class LeaveFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
        ASSERT_TRUE(tdb.exec("UPDATE Base04 SET StdT1 = '08:00:00', StdT2 = '12:00:00', StdT3 = '13:00:00', "
                             "StdT4 = '17:00:00' WHERE TimeNo = '1'"));
        ASSERT_TRUE(tdb.exec("INSERT INTO Base04 (TimeNo, StdT1, StdT2, StdT3, StdT4) "
                             "VALUES ('2', '09:00:00', '12:30:00', '13:30:00', '18:00:00')"));
        ASSERT_TRUE(tdb.exec("INSERT INTO Holi01 (HoliNo, HoliType, HoliDeduct) VALUES "
                             "('01', '特休', 0), ('03', '事假', 0), ('05', '婚假', 1), ('09', '公假', 0)"));
    }

    void addEmployee(const QString& empNo)
    {
        ASSERT_TRUE(tdb.exec("INSERT INTO Base06 (EmpNo, EmpName) VALUES (?, ?)", {empNo, "員工" + empNo}));
    }
    // Schedule rows of consecutive days from `first`: one code per day, "" for a day off.
    void schedule(const QString& empNo, const QDate& first, const QStringList& timeNos)
    {
        for (int i = 0; i < timeNos.size(); ++i)
            ASSERT_TRUE(tdb.exec("INSERT INTO Rule03 (EmpNo, YMD, TimeNo) VALUES (?, ?, ?)",
                                 {empNo, SqlValue::fromDate(first.addDays(i)), timeNos[i]}));
    }
    void addLeaveDay(const QString& busNo, const QString& empNo, const QDate& day)
    {
        ASSERT_TRUE(tdb.exec("INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate, BegTime, EndTime, HoliHours, TimeNo) "
                             "VALUES (?, ?, '09', ?, '08:00:00', '17:00:00', 8, '1')",
                             {busNo, empNo, SqlValue::fromDate(day)}));
    }
    // Everything a leave command may write, for comparing before and after.
    QStringList leaveTables()
    {
        QStringList all;
        for (const char* table : {"Holi03", "Holi04", "Base06"}) all += table + (":" + tdb.dump(table).join('\n'));
        return all;
    }

    static inline const QDate kMonday{2026, 12, 14};
    static inline const QDate kToday{2026, 12, 10};  // the day of entry
    TestDatabase tdb;
};
