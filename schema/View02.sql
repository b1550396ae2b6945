-- All ordinary card punches of an evaluated employee and day in time order.
CREATE TABLE View02 (
    EmpNo TEXT CONSTRAINT "EmpNo:text(10)" CHECK (length(EmpNo) <= 10),
    UseDate TEXT CONSTRAINT "UseDate:date" CHECK (UseDate IS NULL OR (length(UseDate) = 10 AND date(UseDate, '+0 days') IS UseDate)),
    T1 TEXT CONSTRAINT "T1:time" CHECK (T1 IS NULL OR (length(T1) = 8 AND time(T1, '+0 seconds') IS T1)),
    T2 TEXT CONSTRAINT "T2:time" CHECK (T2 IS NULL OR (length(T2) = 8 AND time(T2, '+0 seconds') IS T2)),
    T3 TEXT CONSTRAINT "T3:time" CHECK (T3 IS NULL OR (length(T3) = 8 AND time(T3, '+0 seconds') IS T3)),
    T4 TEXT CONSTRAINT "T4:time" CHECK (T4 IS NULL OR (length(T4) = 8 AND time(T4, '+0 seconds') IS T4)),
    T5 TEXT CONSTRAINT "T5:time" CHECK (T5 IS NULL OR (length(T5) = 8 AND time(T5, '+0 seconds') IS T5)),
    T6 TEXT CONSTRAINT "T6:time" CHECK (T6 IS NULL OR (length(T6) = 8 AND time(T6, '+0 seconds') IS T6)),
    T7 TEXT CONSTRAINT "T7:time" CHECK (T7 IS NULL OR (length(T7) = 8 AND time(T7, '+0 seconds') IS T7)),
    T8 TEXT CONSTRAINT "T8:time" CHECK (T8 IS NULL OR (length(T8) = 8 AND time(T8, '+0 seconds') IS T8)),
    T9 TEXT CONSTRAINT "T9:time" CHECK (T9 IS NULL OR (length(T9) = 8 AND time(T9, '+0 seconds') IS T9)),
    T10 TEXT CONSTRAINT "T10:time" CHECK (T10 IS NULL OR (length(T10) = 8 AND time(T10, '+0 seconds') IS T10)),
    T11 TEXT CONSTRAINT "T11:time" CHECK (T11 IS NULL OR (length(T11) = 8 AND time(T11, '+0 seconds') IS T11)),
    T12 TEXT CONSTRAINT "T12:time" CHECK (T12 IS NULL OR (length(T12) = 8 AND time(T12, '+0 seconds') IS T12))
);
CREATE INDEX View02_UseDate_EmpNo ON View02 (UseDate, EmpNo);
