-- Cancellations, one row per employee and day with a reason code per punch slot.
CREATE TABLE Canc02 (
    EmpNo TEXT CONSTRAINT "EmpNo:text(10)" CHECK (length(EmpNo) <= 10),
    CnlDate TEXT CONSTRAINT "CnlDate:date" CHECK (CnlDate IS NULL OR (length(CnlDate) = 10 AND date(CnlDate, '+0 days') IS CnlDate)),
    CnlNo1 TEXT CONSTRAINT "CnlNo1:text(3)" CHECK (length(CnlNo1) <= 3),
    CnlNo2 TEXT CONSTRAINT "CnlNo2:text(3)" CHECK (length(CnlNo2) <= 3),
    CnlNo3 TEXT CONSTRAINT "CnlNo3:text(3)" CHECK (length(CnlNo3) <= 3),
    CnlNo4 TEXT CONSTRAINT "CnlNo4:text(3)" CHECK (length(CnlNo4) <= 3),
    Account TEXT,
    TransDate TEXT CONSTRAINT "TransDate:datetime" CHECK (TransDate IS NULL OR (length(TransDate) = 19 AND datetime(TransDate, '+0 seconds') IS TransDate))
);
CREATE INDEX Canc02_CnlDate_EmpNo ON Canc02 (CnlDate, EmpNo);
-- One employee's cancellations over a period (the counts per reason).
CREATE INDEX Canc02_EmpNo_CnlDate ON Canc02 (EmpNo, CnlDate);
