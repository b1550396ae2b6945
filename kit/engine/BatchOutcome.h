#pragma once
// What a batch over the employee table reports back to the page that ran it: success with the
// number of employees done, or the message that says which employee or rule stopped it.
#include "platform/values/Outcome.h"

struct BatchOutcome : Outcome {
    int employees = 0;  // rows of Base06 the batch went through

    static BatchOutcome failure(const QString& message) { return Outcome::failure<BatchOutcome>(message); }
    static BatchOutcome done(int employees)
    {
        BatchOutcome outcome;
        outcome.employees = employees;
        return outcome;
    }
};
