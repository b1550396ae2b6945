#pragma once
// Reads the 34-character fixed-width lines of a punch file one by one, carrying a pending
// function-key record over to the next card punch. Offsets are byte offsets.
#include "attendance/engine/PunchRow.h"

#include <QByteArrayView>
#include <QString>

class PunchLineParser {
public:
    static constexpr int kLineWidth = 34;

    enum class LineKind {
        CardPunch,    // record code "07": row holds the punch
        FunctionKey,  // record code "42" with a key digit 1 to 9: the key now waits for a punch
        Ignored,      // any other line
        Invalid,      // a date or time the import would use is not valid, or a field it stores is
                      // not UTF-8 text: error describes it
    };
    struct LineResult {
        LineKind kind = LineKind::Ignored;
        PunchRow row;
        QString error;
    };

    PunchLineParser(int lenEmpNo, int intervalSec);

    // One line without its line ending; lineNumber (from 1) names the line in an error.
    LineResult ReadLine(QByteArrayView line, int lineNumber);
    bool KeyPending() const { return m_keyPending; }

private:
    int m_lenEmpNo;
    int m_intervalSec;
    bool m_keyPending = false;
    QTime m_keyTime;
    QString m_keyClass;
};
