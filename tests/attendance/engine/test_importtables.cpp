// The import and evaluation of a day, compared table by table (every column with its stored type,
// rowids included) with the rows an earlier statement-by-statement build wrote for the same day.
#include "attendance/engine/PunchImport.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// The record is the card zero-padded to 12 digits, then date, time, class, code, "001" and CRLF.
// For example, line("1", "20261214", "180000", "000", "42") gives
// "0000000000012026121418000000042001\r\n".
QByteArray line(const QString& card, const char* date, const char* time, const char* cls, const char* code)
{
    return card.rightJustified(12, '0').toLatin1() + date + time + cls + code + "001\r\n";
}

class ImportTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Slot B checks two punches a day, with a 5-minute grace, 10 late minutes and 15 early
        // minutes.
        ASSERT_TRUE(t.ok()) << qPrintable(t.error());
        // a second slot, 09:00-13:00 and 14:00-18:00, checking two punches
        exec("INSERT INTO Base04 (TimeNo, CardType, StrIn1, StdT1, StdT2, EndOut2, StrIn3, StdT3, StdT4, EndOut4, "
             "ElstMin, ElstType, Cushion, Delay, Earlier, Cushion1, Delay1, Earlier1, StdC1, StdC2, StdC3, StdC4) "
             "VALUES ('B', 2, '07:00:00', '09:00:00', '13:00:00', '13:40:00', '13:41:00', '14:00:00', '18:00:00', "
             "'23:00:00', 0, 0, 5, 10, 15, 5, 10, 15, 1, 1, 1, 1)");
        for (int i = 0; i < 12; ++i) {
            const QString empNo = QString::number(11111 + i);
            exec("INSERT INTO Base06 (EmpNo, EmpName, ArriveDate) VALUES (?, '員工', '2020-01-01')", {empNo});
            // 11113, 11116 and 11119 go on slot B, and 11122 gets no schedule for the 14th.
            if (i != 11) exec("INSERT INTO Rule03 (EmpNo, YMD, TimeNo) VALUES (?, '2026-12-14', ?)", {empNo, i % 3 == 2 ? "B" : "1"});
            exec("INSERT INTO Rule03 (EmpNo, YMD, TimeNo) VALUES (?, '2026-12-13', '1')", {empNo});
        }
        // an earlier day and hand-entered overtime stay as they are
        exec("INSERT INTO Atte01 (EmpNo, UseDate, UseTime, class, ReaderID) VALUES ('11111', '2026-12-13', '07:50:00', '255', '001')");
        exec("INSERT INTO Atte02 (EmpNo, TimeNo, UseDate, Time1, FT1) VALUES ('11111', '1', '2026-12-13', '07:50:00', 1)");
        exec("INSERT INTO Over01 (EmpNo, OverDate, BegTime, EndTime, OverHours, Account) "
             "VALUES ('11112', '2026-12-13', '18:00:00', '20:00:00', 2, 'admin')");
        // leave and a cancellation of the day
        exec("INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate, BegTime, EndTime, HoliHours, TimeNo) "
             "VALUES ('202612140001', '11114', '03', '2026-12-14', '08:00:00', '12:00:00', 4, '1')");
        // CnlNo3 is NULL beside empty strings, so the dump shows each as stored.
        exec("INSERT INTO Canc02 (EmpNo, CnlDate, CnlNo1, CnlNo2, CnlNo3, CnlNo4) VALUES ('11115', '2026-12-14', '01', '', NULL, '')");
    }

    // Parameters default to none for the literal inserts.
    void exec(const QString& sql, const QVariantList& params = {}) { ASSERT_TRUE(t.exec(sql, params)) << qPrintable(t.error()); }

    // Late, early, missing and extra punches, repeated presses, overtime keys and a stray day.
    QByteArray dayFile() const
    {
        QByteArray file;
        const char* arrivals[] = {"075500", "080700", "081900", "085800", "090400", "091600"};
        // Arrivals rotate through six times from 07:55 to 09:16, and the class alternates between
        // 255 and 000 by index.
        for (int i = 0; i < 12; ++i) file += line(QString::number(11111 + i), "20261214", arrivals[i % 6], i % 2 ? "000" : "255", "07");
        for (int i = 0; i < 12; i += 2) file += line(QString::number(11111 + i), "20261214", "120130", "255", "07");
        // 11111 and 11117 press twice around noon, 15 seconds apart.
        for (int i = 0; i < 12; i += 3) file += line(QString::number(11111 + i), "20261214", "120145", "255", "07");
        // 11111 has no afternoon arrival, and 11115 and 11119 arrive at 14:05.
        for (int i = 1; i < 12; ++i) file += line(QString::number(11111 + i), "20261214", i % 4 ? "132010" : "140500", "000", "07");
        for (int i = 0; i < 12; ++i)
            if (i % 5 != 4) file += line(QString::number(11111 + i), "20261214", i % 3 ? "173500" : "164000", "255", "07");
        file += line("1", "20261214", "180000", "000", "42");
        file += line("11111", "20261214", "180004", "255", "07");
        file += line("1", "20261214", "210000", "000", "42");
        file += line("11111", "20261214", "210002", "255", "07");
        file += line("11113", "20261214", "190000", "255", "99");
        // A line dated the 13th inside the file for the 14th.
        file += line("11116", "20261213", "235900", "255", "07");
        // 11117 presses thirteen times, once a minute from 18:00 to 18:12.
        for (int i = 0; i < 13; ++i) file += line("11117", "20261214", qPrintable(QTime(18, 0).addSecs(i * 60).toString("HHmmss")), "255", "07");
        return file;
    }

    // Every table but the kept row counts, each value quoted as stored so that a type change shows too.
    QStringList tables()
    {
        QStringList all;
        for (const QVariantList& table : t.db().query("SELECT name FROM sqlite_master WHERE type = 'table' "
                                                       "AND name NOT LIKE 'sqlite%' AND name <> 'RowCount' ORDER BY name")) {
            const QString name = table.first().toString();
            // rowid comes first and quote() wraps each column, so text, numbers and NULL print
            // differently. Tables are taken in name order and rows in rowid order, which keeps the
            // output stable.
            QStringList quoted{"rowid"};
            for (const QString& column : t.db().columnNames(name)) quoted << QStringLiteral("quote(\"%1\")").arg(column);
            all << "[" + name + "]";
            all << t.dump(QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY rowid").arg(quoted.join(", "), name));
        }
        return all;
    }

    TestDatabase t;
    QTemporaryDir dir;
};

TEST_F(ImportTablesTest, EveryTableHoldsTheRowsOfTheStatementByStatementImport)
{
    // The file name carries the day being imported.
    const QString path = dir.filePath("20261214.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(dayFile());
    file.close();
    // The account's password hash differs from run to run; it is no part of the import.
    exec("DELETE FROM Syst02");

    // The callback always returns true, and the outcome must be Imported.
    const PunchImportOutcome outcome = PunchImport(t.db()).Run(path, [] { return true; });
    ASSERT_EQ(outcome.result, PunchImportOutcome::Result::Imported) << outcome.message.toStdString();

    QFile expectedFile(QStringLiteral(QUORIN_TEST_DATA "/import_tables.txt"));
    ASSERT_TRUE(expectedFile.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList expected = QString::fromUtf8(expectedFile.readAll()).split('\n', Qt::SkipEmptyParts);
    const QStringList actual = tables();
    // When QUORIN_WRITE_EXPECTED is set, the dump is also written to that path, and the comparison
    // still runs.
    if (qEnvironmentVariableIsSet("QUORIN_WRITE_EXPECTED")) {
        QFile out(qEnvironmentVariable("QUORIN_WRITE_EXPECTED"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Text));
        out.write((actual.join('\n') + '\n').toUtf8());
    }
    // The count stored in RowCount for each punch table must match its actual row count after the
    // import.
    for (const char* table : {"Atte01", "Atte02", "Atte03"})
        EXPECT_EQ(t.scalar("SELECT Rows FROM RowCount WHERE TableName = ?", {table}),
                  t.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)))
            << table;
    // Sizes are checked first so the loop cannot index past the expected lines, and lines are
    // reported 1-based.
    ASSERT_EQ(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i) EXPECT_EQ(actual.at(i).toStdString(), expected.at(i).toStdString()) << "line " << i + 1;
}

}  // namespace
