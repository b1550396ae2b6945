-- The punch records, one row per card punch read from a punch file. Same columns in the
-- same order as AtteTemp: the import appends the staging rows whole.
CREATE TABLE Atte01 (
    EmpNo TEXT,
    UseDate TEXT CONSTRAINT "UseDate:date" CHECK (UseDate IS NULL OR (length(UseDate) = 10 AND date(UseDate, '+0 days') IS UseDate)),
    UseTime TEXT CONSTRAINT "UseTime:time" CHECK (UseTime IS NULL OR (length(UseTime) = 8 AND time(UseTime, '+0 seconds') IS UseTime)),
    class TEXT CONSTRAINT "class:text(3)" CHECK (length(class) <= 3),
    ReaderID TEXT CONSTRAINT "ReaderID:text(3)" CHECK (length(ReaderID) <= 3)
);
CREATE INDEX Atte01_UseDate_EmpNo ON Atte01 (UseDate, EmpNo);
-- One employee's punches are found through the (UseDate, EmpNo) index by skipping from day to
-- day. An index on EmpNo alone would make each day's import touch thousands of scattered pages
-- of a large punch table. The planner skips only when it knows that a day holds many rows, so
-- the file starts with the statistics of a typical punch table.
ANALYZE Atte01;
DELETE FROM sqlite_stat1 WHERE tbl = 'Atte01';
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('Atte01', 'Atte01_UseDate_EmpNo', '1000000 5000 4');
