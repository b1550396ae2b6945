-- Work table of cancellation counts per employee and reason, rebuilt whole before use. The
-- rows are inserted without counts and the counts are then added to the stored value.
CREATE TABLE View01 (
    EmpNo TEXT CONSTRAINT "EmpNo:text(10)" CHECK (length(EmpNo) <= 10),
    BegDate TEXT CONSTRAINT "BegDate:date" CHECK (BegDate IS NULL OR (length(BegDate) = 10 AND date(BegDate, '+0 days') IS BegDate)),
    EndDate TEXT CONSTRAINT "EndDate:date" CHECK (EndDate IS NULL OR (length(EndDate) = 10 AND date(EndDate, '+0 days') IS EndDate)),
    CnlNo TEXT CONSTRAINT "CnlNo:text(3)" CHECK (length(CnlNo) <= 3),
    CnlTimes INTEGER NOT NULL DEFAULT 0 CONSTRAINT "CnlTimes:integer" CHECK (typeof(CnlTimes) IN ('integer','null')),
    AddUpTimes INTEGER NOT NULL DEFAULT 0 CONSTRAINT "AddUpTimes:integer" CHECK (typeof(AddUpTimes) IN ('integer','null'))
);
CREATE INDEX View01_EmpNo_CnlNo ON View01 (EmpNo, CnlNo);
