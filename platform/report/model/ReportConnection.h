#pragma once
// The report engine's own read-only connection to the database file it is given; the file is
// never created and never written, and the connection closes when the object goes.
#include <QSqlDatabase>
#include <QString>

namespace Report {

class ReportConnection {
public:
    ReportConnection() = default;
    ~ReportConnection();
    ReportConnection(const ReportConnection&) = delete;
    ReportConnection& operator=(const ReportConnection&) = delete;

    // "" on success, otherwise the failure's description.
    QString open(const QString& databaseFile);
    QSqlDatabase& database() { return m_db; }

private:
    QString m_name;
    QSqlDatabase m_db;
};

}  // namespace Report
