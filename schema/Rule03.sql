-- The daily schedule, one row per employee and day. An empty TimeNo is a day off, no row
-- is no schedule.
CREATE TABLE Rule03 (
    EmpNo TEXT CONSTRAINT "EmpNo:text(10)" CHECK (length(EmpNo) <= 10),
    YMD TEXT CONSTRAINT "YMD:date" CHECK (YMD IS NULL OR (length(YMD) = 10 AND date(YMD, '+0 days') IS YMD)),
    TimeNo TEXT CONSTRAINT "TimeNo:text(1)" CHECK (length(TimeNo) <= 1)
);
CREATE INDEX Rule03_YMD_EmpNo ON Rule03 (YMD, EmpNo);
CREATE INDEX Rule03_EmpNo_YMD ON Rule03 (EmpNo, YMD);
