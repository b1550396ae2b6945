-- Overtime records, entered by hand or derived from function-key punches.
CREATE TABLE Over01 (
    EmpNo TEXT CONSTRAINT "EmpNo:text(10)" CHECK (length(EmpNo) <= 10),
    OverDate TEXT CONSTRAINT "OverDate:date" CHECK (OverDate IS NULL OR (length(OverDate) = 10 AND date(OverDate, '+0 days') IS OverDate)),
    BegTime TEXT CONSTRAINT "BegTime:time" CHECK (BegTime IS NULL OR (length(BegTime) = 8 AND time(BegTime, '+0 seconds') IS BegTime)),
    EndTime TEXT CONSTRAINT "EndTime:time" CHECK (EndTime IS NULL OR (length(EndTime) = 8 AND time(EndTime, '+0 seconds') IS EndTime)),
    OverHours REAL CONSTRAINT "OverHours:number" CHECK (typeof(OverHours) IN ('integer','real','null')),
    Account TEXT,
    TransDate TEXT CONSTRAINT "TransDate:datetime" CHECK (TransDate IS NULL OR (length(TransDate) = 19 AND datetime(TransDate, '+0 seconds') IS TransDate)),
    Rest INTEGER NOT NULL DEFAULT 0 CONSTRAINT "Rest:yesno" CHECK (Rest IN (0, 1)),
    Draw INTEGER NOT NULL DEFAULT 0 CONSTRAINT "Draw:yesno" CHECK (Draw IN (0, 1)),
    memo TEXT
);
CREATE INDEX Over01_OverDate ON Over01 (OverDate);
CREATE INDEX Over01_EmpNo ON Over01 (EmpNo);
