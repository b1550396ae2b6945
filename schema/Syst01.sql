-- The settings: exactly one row, edited and never added or deleted.
CREATE TABLE Syst01 (
    HandPath TEXT,
    LenEmpNo INTEGER CONSTRAINT "LenEmpNo:integer" CHECK (typeof(LenEmpNo) IN ('integer','null')),
    IntervalSec INTEGER CONSTRAINT "IntervalSec:integer" CHECK (typeof(IntervalSec) IN ('integer','null')),
    holimin INTEGER CONSTRAINT "holimin:integer" CHECK (typeof(holimin) IN ('integer','null')),
    overtimemin INTEGER CONSTRAINT "overtimemin:integer" CHECK (typeof(overtimemin) IN ('integer','null')),
    ThisYearRest TEXT CONSTRAINT "ThisYearRest:text(2)" CHECK (length(ThisYearRest) <= 2),
    LastYearRest TEXT CONSTRAINT "LastYearRest:text(2)" CHECK (length(LastYearRest) <= 2),
    Leave TEXT CONSTRAINT "Leave:text(2)" CHECK (length(Leave) <= 2),
    Sick TEXT CONSTRAINT "Sick:text(2)" CHECK (length(Sick) <= 2),
    CmpName TEXT
);
