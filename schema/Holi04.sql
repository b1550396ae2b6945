-- Leave days, one row per calendar day of an application. An empty TimeNo means no schedule
-- that day.
CREATE TABLE Holi04 (
    BusNo TEXT CONSTRAINT "BusNo:text(12)" CHECK (length(BusNo) <= 12),
    EmpNo TEXT CONSTRAINT "EmpNo:text(10)" CHECK (length(EmpNo) <= 10),
    HoliNo TEXT CONSTRAINT "HoliNo:text(2)" CHECK (length(HoliNo) <= 2),
    HoliDate TEXT CONSTRAINT "HoliDate:date" CHECK (HoliDate IS NULL OR (length(HoliDate) = 10 AND date(HoliDate, '+0 days') IS HoliDate)),
    BegTime TEXT CONSTRAINT "BegTime:time" CHECK (BegTime IS NULL OR (length(BegTime) = 8 AND time(BegTime, '+0 seconds') IS BegTime)),
    EndTime TEXT CONSTRAINT "EndTime:time" CHECK (EndTime IS NULL OR (length(EndTime) = 8 AND time(EndTime, '+0 seconds') IS EndTime)),
    HoliHours INTEGER CONSTRAINT "HoliHours:integer" CHECK (typeof(HoliHours) IN ('integer','null')),
    TimeNo TEXT CONSTRAINT "TimeNo:text(1)" CHECK (length(TimeNo) <= 1)
);
CREATE INDEX Holi04_HoliDate_EmpNo ON Holi04 (HoliDate, EmpNo);
CREATE INDEX Holi04_BusNo ON Holi04 (BusNo);
