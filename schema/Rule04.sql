-- Shift-change records, delivered with the file and read by one report only.
CREATE TABLE Rule04 (
    EmpNo TEXT CONSTRAINT "EmpNo:text(10)" CHECK (length(EmpNo) <= 10),
    Ymd TEXT CONSTRAINT "Ymd:date" CHECK (Ymd IS NULL OR (length(Ymd) = 10 AND date(Ymd, '+0 days') IS Ymd))
);
