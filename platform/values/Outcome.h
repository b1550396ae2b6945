#pragma once
// What a command reports to the window that ran it: done, or the failure's message the user is
// shown. A command with more to report (counts, the rows written, a value) derives its outcome
// from this one and adds those fields, so every window reads a failure the same way.
#include <QString>

#include <utility>

struct Outcome {
    bool ok = true;
    QString message;  // the failure's description, shown to the user; empty when ok

    explicit operator bool() const { return ok; }

    // A failed outcome of any kind derived from this one, its other fields as they start.
    template <typename Kind = Outcome>
    static Kind failure(const QString& message)
    {
        Kind outcome;
        outcome.ok = false;
        outcome.message = message;
        return outcome;
    }
    // Another outcome's failure carried on as this kind.
    template <typename Kind = Outcome>
    static Kind failure(const Outcome& failed)
    {
        return failure<Kind>(failed.message);
    }
};

// The outcome of a command or a read that reports one value: the value when ok, else as it starts.
template <typename T>
struct ValueOutcome : Outcome {
    T value{};

    static ValueOutcome of(T value)
    {
        ValueOutcome outcome;
        outcome.value = std::move(value);
        return outcome;
    }
    // The failure of another outcome carried on as this kind.
    static ValueOutcome failedAs(const Outcome& failed) { return Outcome::failure<ValueOutcome>(failed); }

    const T& operator*() const { return value; }
    const T* operator->() const { return &value; }
};
