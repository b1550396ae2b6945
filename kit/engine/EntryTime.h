#pragma once
// How the cancellation and overtime windows show when a row was entered: "yyyy/MM/dd HH:mm:ss"
// for a batch's stamp, "yyyy/MM/dd" alone for an entry time that holds only the day.
#include <QString>
#include <QVariant>

namespace EntryTime {

QString text(const QVariant& stored);

}  // namespace EntryTime
