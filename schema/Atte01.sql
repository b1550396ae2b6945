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
CREATE INDEX Atte01_EmpNo ON Atte01 (EmpNo);
