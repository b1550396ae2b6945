-- Leave applications, one row per application.
CREATE TABLE Holi03 (
    BusNo TEXT CONSTRAINT "BusNo:text(12)" CHECK (length(BusNo) <= 12),
    EmpNo TEXT CONSTRAINT "EmpNo:text(10)" CHECK (length(EmpNo) <= 10),
    HoliNo TEXT CONSTRAINT "HoliNo:text(2)" CHECK (length(HoliNo) <= 2),
    HoliBegDate TEXT CONSTRAINT "HoliBegDate:date" CHECK (HoliBegDate IS NULL OR (length(HoliBegDate) = 10 AND date(HoliBegDate, '+0 days') IS HoliBegDate)),
    HoliBegTime TEXT CONSTRAINT "HoliBegTime:time" CHECK (HoliBegTime IS NULL OR (length(HoliBegTime) = 8 AND time(HoliBegTime, '+0 seconds') IS HoliBegTime)),
    HoliEndDate TEXT CONSTRAINT "HoliEndDate:date" CHECK (HoliEndDate IS NULL OR (length(HoliEndDate) = 10 AND date(HoliEndDate, '+0 days') IS HoliEndDate)),
    HoliEndTime TEXT CONSTRAINT "HoliEndTime:time" CHECK (HoliEndTime IS NULL OR (length(HoliEndTime) = 8 AND time(HoliEndTime, '+0 seconds') IS HoliEndTime)),
    HoliHours REAL CONSTRAINT "HoliHours:number" CHECK (typeof(HoliHours) IN ('integer','real','null')),
    Account TEXT,
    TransDate TEXT CONSTRAINT "TransDate:datetime" CHECK (TransDate IS NULL OR (length(TransDate) = 19 AND datetime(TransDate, '+0 seconds') IS TransDate)),
    TransType INTEGER NOT NULL DEFAULT 0 CONSTRAINT "TransType:yesno" CHECK (TransType IN (0, 1)),
    HoliDesc TEXT CONSTRAINT "HoliDesc:text(20)" CHECK (length(HoliDesc) <= 20),
    RepEmpNo TEXT CONSTRAINT "RepEmpNo:text(10)" CHECK (length(RepEmpNo) <= 10),
    money INTEGER NOT NULL DEFAULT 0 CONSTRAINT "money:yesno" CHECK (money IN (0, 1))
);
CREATE INDEX Holi03_BusNo ON Holi03 (BusNo);
CREATE INDEX Holi03_EmpNo ON Holi03 (EmpNo);
