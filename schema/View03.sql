-- Work table of cancellations with reason names in place of the codes, rebuilt whole before
-- the cancellation list is printed.
CREATE TABLE View03 (
    EmpNo TEXT CONSTRAINT "EmpNo:text(10)" CHECK (length(EmpNo) <= 10),
    CnlDate TEXT CONSTRAINT "CnlDate:date" CHECK (CnlDate IS NULL OR (length(CnlDate) = 10 AND date(CnlDate, '+0 days') IS CnlDate)),
    CnlNo1 TEXT CONSTRAINT "CnlNo1:text(14)" CHECK (length(CnlNo1) <= 14),
    CnlNo2 TEXT CONSTRAINT "CnlNo2:text(14)" CHECK (length(CnlNo2) <= 14),
    CnlNo3 TEXT CONSTRAINT "CnlNo3:text(14)" CHECK (length(CnlNo3) <= 14),
    CnlNo4 TEXT CONSTRAINT "CnlNo4:text(14)" CHECK (length(CnlNo4) <= 14)
);
