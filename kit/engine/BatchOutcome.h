#pragma once
// What a batch over the employee table reports back to the page that ran it: success with the
// number of employees done, or the message that says which employee or rule stopped it.
#include <QString>

struct BatchOutcome {
    bool ok = true;
    int employees = 0;  // rows of Base06 the batch went through
    QString message;    // shown to the user when ok is false
    explicit operator bool() const { return ok; }

    static BatchOutcome failure(const QString& message) { return {false, 0, message}; }
};
