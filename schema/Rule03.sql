-- The daily schedule, one row per employee and day. An empty TimeNo is a day off, no row
-- is no schedule.
CREATE TABLE Rule03 (
    EmpNo TEXT CONSTRAINT "EmpNo:text(10)" CHECK (length(EmpNo) <= 10),
    YMD TEXT CONSTRAINT "YMD:date" CHECK (YMD IS NULL OR (length(YMD) = 10 AND date(YMD, '+0 days') IS YMD)),
    TimeNo TEXT CONSTRAINT "TimeNo:text(1)" CHECK (length(TimeNo) <= 1)
);
CREATE INDEX Rule03_YMD_EmpNo ON Rule03 (YMD, EmpNo);
-- No index leads with EmpNo: a year's generation would spend most of its time keeping it.
-- Lookups of one employee skip through the day index, which the planner does once it knows a
-- day holds many rows; the file starts with the statistics of a typical schedule.
ANALYZE Rule03;
DELETE FROM sqlite_stat1 WHERE tbl = 'Rule03';
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('Rule03', 'Rule03_YMD_EmpNo', '400000 1000 1');
