-- Staging copy of the punch lines of the import in progress. Same columns in the same
-- order as Atte01.
CREATE TABLE AtteTemp (
    EmpNo TEXT,
    UseDate TEXT CONSTRAINT "UseDate:date" CHECK (UseDate IS NULL OR (length(UseDate) = 10 AND date(UseDate, '+0 days') IS UseDate)),
    UseTime TEXT CONSTRAINT "UseTime:time" CHECK (UseTime IS NULL OR (length(UseTime) = 8 AND time(UseTime, '+0 seconds') IS UseTime)),
    class TEXT CONSTRAINT "class:text(3)" CHECK (length(class) <= 3),
    ReaderID TEXT CONSTRAINT "ReaderID:text(3)" CHECK (length(ReaderID) <= 3)
);
CREATE INDEX AtteTemp_EmpNo_UseDate ON AtteTemp (EmpNo, UseDate);
